// The identical-item combine window: eligibility, placing, piece counts, the preview, the
// confirmation and request, the result and its server messages.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "features/ServerPreviewFixture.h"
#include "features/crafting/DoiDoWindow.h"
#include "features/crafting/GhepDoWindow.h"
#include "ui/Button.h"
#include "ui/Popup.h"
#include "ui/ScreenNotices.h"

namespace Nuvero::Game::Testing::GhepDoWindowTestFile {
namespace {

constexpr int32_t Red = GhepDoWindow::MAU_DO;
constexpr int32_t White = GhepDoWindow::MAU_TRANG;
const std::u16string FailureNote = u"Thất bại có thể mất nguyên liệu.";
const std::u16string Note = u"Đồ sau khi ghép sẽ bị khóa.";

// The helpers place pieces through the window and play the server by dispatching raw sub-messages;
// the tests then compare slots, bag, queued bytes and toasts. A placed piece leaves its bag cell
// and must come back to that same cell when it is taken out, refused by the server or the window
// closes.
class GhepDoWindowTest : public ServerPreviewFixture {
 protected:
  // Types 0 and 1 up to level 10, combined fewer than 3 times; 2, 3 or 4 pieces.
  std::shared_ptr<GhepDoWindow> OpenCombine(
      std::vector<std::vector<int32_t>> rates = {{2, 100}, {3, 50}, {4, 30}}, int32_t soLanToiDa = 3) {
    // A rate pair is a piece count and its chance in percent: {3, 50} becomes the button "3 món
    // 50%" and the rate asked about when three pieces are placed.
    return Open<GhepDoWindow>(u"Hướng dẫn", std::vector<int32_t>{0, 1}, 10, soLanToiDa, std::move(rates),
                              FailureNote, Note);
  }

  // Places bag items through the window's choose, as the item popup does.
  static void Choose(GhepDoWindow& window, std::initializer_list<ItemPtr> items) {
    for (const auto& item : items) window.Chon(item);
  }

  // Builds the accepting answer of sub-command -12: the main piece's bag cell, true, the item as
  // it would be after combining, then the number of identical pieces. The cell ties the answer to
  // its request. A refusal has the same start but carries false and a text instead.
  void AnswerPreview(int16_t cell, int16_t same) {
    DataWriter w;
    w.WriteShort(cell);
    w.WriteBoolean(true);
    WriteEquipment(w, Helmet, cell, u"1,20");
    w.WriteShort(same);
    DispatchSub(-12, w.ToByteArray());
  }
};

TEST_F(GhepDoWindowTest, EligibilityFollowsTypeLevelLifetimeGemsAndCombineCount) {
  // The factor doubles with a combine, so the count is its base-2 logarithm rounded down: 4 gives
  // 2, and 5, lying between 4 and 8, gives 2 as well.
  EXPECT_EQ(GhepDoWindow::SoLanTuHeSo(1), 0);
  EXPECT_EQ(GhepDoWindow::SoLanTuHeSo(2), 1);
  EXPECT_EQ(GhepDoWindow::SoLanTuHeSo(4), 2);
  EXPECT_EQ(GhepDoWindow::SoLanTuHeSo(8), 3);
  EXPECT_EQ(GhepDoWindow::SoLanTuHeSo(5), 2);
  struct Case {
    const char* name;
    int16_t id;
    int32_t level;
    int64_t expiry;
    std::u16string options;
    int32_t soLanToiDa;
    bool eligible;
  };
  // Option 700 holds the factor, so "700,4" means combined twice: a limit of 2 refuses it and a
  // limit of 3 lets it through. The level bound is inclusive, as 10 passes and 11 fails. An expiry
  // of -1 means no limited lifetime.
  const Case cases[] = {
      {"combined twice, limit 2", Helmet, 0, -1, u"700,4", 2, false},
      {"combined twice, limit 3", Helmet, 0, -1, u"700,4", 3, true},
      {"an inlaid gem", Helmet, 0, -1, u"1,5;50,3", 3, false},
      {"no options", Armor, 10, -1, u"", 3, true},
      {"above the highest level", Helmet, 11, -1, u"", 3, false},
      {"a limited lifetime", Helmet, 0, 1'800'000'000'000, u"", 3, false},
      {"a type not listed", Crystal, 0, -1, u"", 3, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto item = Put(4, c.id, 1, c.options);
    item->level = static_cast<int8_t>(c.level);
    item->expiry = c.expiry;
    auto window = OpenCombine({{2, 100}}, c.soLanToiDa);
    EXPECT_EQ(window->DuDieuKien(item.get()), c.eligible);
    // The bag tab lists only what may be combined.
    window->RefreshBagItems();
    EXPECT_EQ(window->bagItems[0] == item, c.eligible);
    window->Chon(item);
    // Chon checks eligibility itself and does not rely on the filtered bag list: an item handed to
    // it directly is refused with a toast and slot 0 stays empty.
    EXPECT_EQ(window->slotItems[0] == item, c.eligible);
    EXPECT_EQ(Toasts(),
              c.eligible ? std::vector<std::u16string>{} : std::vector{GhepDoWindow::KHONG_GHEP_DUOC});
    // The toast queue is a singleton shared by the rounds; a refusal left in it would spoil the
    // next case's comparison.
    ToastMessage::GetInstance().Clear();
    screen->CloseWindow(window.get());
    // Holds on both paths: the closing window returns a placed item, and a refused one never left
    // cell 4.
    EXPECT_EQ(Bag()[4], item);
  }
}

TEST_F(GhepDoWindowTest, PlacingAnotherKindStartsOverAndTakingOutSlotZeroPreviewsTheNext) {
  auto window = OpenCombine();
  auto a = Put(3, Helmet), b = Put(7, Helmet), armor = Put(11, Armor);
  window->SelectTab(window->GetLastTabIndex());
  Choose(*window, {a});
  // Slot 0 asks for its preview and shows the combine tab.
  EXPECT_EQ(SentHex(), "850004F4000003");
  EXPECT_EQ(window->GetSelectedTab(), 0);
  EXPECT_EQ(Bag()[3], nullptr);
  Choose(*window, {b});
  EXPECT_EQ(window->slotItems[1], b);
  // The preview depends on slot 0, so a second identical piece queues nothing. SentHex empties the
  // queue, which makes this the traffic since the previous check.
  EXPECT_EQ(SentHex(), "");

  // Another kind: every piece goes back and the armour is the new main piece.
  Choose(*window, {armor});
  EXPECT_EQ(Bag()[3], a);
  EXPECT_EQ(Bag()[7], b);
  EXPECT_EQ(window->slotItems, (std::vector<ItemPtr>{armor, nullptr, nullptr, nullptr}));
  EXPECT_EQ(SentHex(), "850004F400000B");

  // Taking out slot 0 moves slot 1 there and asks again.
  window->LayRa(armor);
  Choose(*window, {a, b});
  TakeQueued();
  AnswerPreview(3, 2);
  ASSERT_NE(window->previewItem, nullptr);
  window->LayRa(a);
  EXPECT_EQ(window->slotItems[0], b);
  EXPECT_EQ(window->slotItems[1], nullptr);
  // The preview was built on a, so it is dropped together with a instead of being shown for b.
  EXPECT_EQ(window->previewItem, nullptr);
  EXPECT_EQ(SentHex(), "850004F4000007");
  EXPECT_EQ(Bag()[3], a);
}

TEST_F(GhepDoWindowTest, PieceCountButtonsRemoveOrFillAndReportAShortBag) {
  auto window = OpenCombine();
  ASSERT_EQ(window->btnSoMon.size(), 3u);
  EXPECT_EQ(window->btnSoMon[1]->text, u"3 món 50%");
  EXPECT_EQ(window->MoTaSoMon(), u"2, 3 hoặc 4");
  // Without a main piece the button points at the bag.
  Click(*window, GhepDoWindow::CMD_SO_MON + 1);
  EXPECT_EQ(window->GetSelectedTab(), window->GetLastTabIndex());
  EXPECT_EQ(Toasts(), std::vector<std::u16string>{GhepDoWindow::HINT});
  EXPECT_EQ(LastToastColor(), White);

  auto a = Put(3, Helmet), b = Put(7, Helmet), c = Put(9, Helmet);
  Put(10, Armor);
  Choose(*window, {a});
  // Index 2 is the pair {4, 30}, so four pieces are wanted. With a placed and b and c in the bag
  // there are only three; the armour does not count. The window fills what it can and reports the
  // shortage in red.
  Click(*window, GhepDoWindow::CMD_SO_MON + 2);
  EXPECT_EQ(window->slotItems, (std::vector<ItemPtr>{a, b, c, nullptr}));
  EXPECT_EQ(Toasts().back(), u"Trong túi chỉ có 3 vật phẩm giống nhau");
  EXPECT_EQ(LastToastColor(), Red);
  Click(*window, GhepDoWindow::CMD_SO_MON + 0);
  EXPECT_EQ(window->slotItems, (std::vector<ItemPtr>{a, b, nullptr, nullptr}));
  EXPECT_EQ(Bag()[9], c);
  // Slot 0 did not change: no new preview.
  EXPECT_EQ(SentHex(), "850004F4000003");

  screen->CloseWindow(window.get());
  // Closing has put a and b back in cells 3 and 7. Without c two helmets remain, and the toast's
  // count includes the one already in slot 0.
  Player()->arrItemBag[9].reset();
  auto again = OpenCombine();
  Choose(*again, {a});
  ToastMessage::GetInstance().Clear();
  Click(*again, GhepDoWindow::CMD_SO_MON + 1);
  EXPECT_EQ(Toasts(), std::vector<std::u16string>{u"Trong túi chỉ có 2 vật phẩm giống nhau"});
}

TEST_F(GhepDoWindowTest, TheCombineAsksWithTheRateAndNotesThenSendsThePiecesInSlotOrder) {
  auto window = OpenCombine();
  Click(*window, GhepDoWindow::CMD_GHEP);
  EXPECT_EQ(Toasts(), std::vector<std::u16string>{GhepDoWindow::HINT});
  EXPECT_EQ(LastToastColor(), Red);
  auto a = Put(3, Helmet), b = Put(7, Helmet), c = Put(9, Helmet);
  Choose(*window, {a, b, c});
  Click(*window, GhepDoWindow::CMD_GHEP);
  EXPECT_EQ(Question(), u"Ghép 3 món, tỉ lệ thành công 50%. " + FailureNote + u" " + Note +
                            u" Bạn có muốn tiếp tục không?");
  // At 100 % the failure note is left out.
  window->LayRa(c);
  Click(*window, GhepDoWindow::CMD_GHEP);
  EXPECT_EQ(Question(), u"Ghép 2 món, tỉ lệ thành công 100%. " + Note + u" Bạn có muốn tiếp tục không?");
  // Placing the main piece queued a preview request; left there, it would precede the combine
  // bytes checked below.
  TakeQueued();
  Click(*window, GhepDoWindow::CMD_XAC_NHAN);
  // F3 is sub-command -13 and 02 the number of pieces, followed by a container and cell for each:
  // 00 00 03, then 00 00 07.
  EXPECT_EQ(SentHex(), "850008F302000003000007");

  // With no rate pairs there are no count buttons and every combine is refused.
  screen->CloseWindow(window.get());
  auto bare = OpenCombine({});
  EXPECT_TRUE(bare->btnSoMon.empty());
  Choose(*bare, {a, b});
  ToastMessage::GetInstance().Clear();
  Click(*bare, GhepDoWindow::CMD_GHEP);
  EXPECT_EQ(Toasts(), std::vector<std::u16string>{u"Cần đặt  vật phẩm giống nhau"});
  EXPECT_EQ(Lines(*bare)[1], std::make_pair(std::u16string(u"- Cần đặt  món giống nhau"), Red));
}

TEST_F(GhepDoWindowTest, InfoLinesFollowTheState) {
  auto window = OpenCombine();
  using Lines_ = std::vector<std::pair<std::u16string, int32_t>>;
  EXPECT_EQ(Lines(*window), (Lines_{{u"- Đặt 2, 3 hoặc 4 vật phẩm giống nhau để ghép.", White},
                                    {u"- Thành công: chỉ số gốc x2.", GhepDoWindow::MAU_XANH}}));
  auto a = Put(3, Helmet), b = Put(7, Helmet), c = Put(9, Helmet);
  Choose(*window, {a, b});
  EXPECT_EQ(Lines(*window), (Lines_{{u"- Đã đặt 2/4 món", White},
                                    {u"- Tỉ lệ thành công: 100%", GhepDoWindow::MAU_VANG},
                                    {u"- Đang xem trước kết quả...", White}}));
  // The last argument is the count shown as "có 3 món giống nhau". It comes from the server and is
  // independent of the two pieces placed.
  AnswerPreview(3, 3);
  EXPECT_EQ(Lines(*window),
            (Lines_{{u"- Đã đặt 2/4 món (có 3 món giống nhau)", White},
                    {u"- Tỉ lệ thành công: 100%", GhepDoWindow::MAU_VANG},
                    {u"- Thành công: chỉ số gốc x2 (bấm ô Kết quả để xem).", GhepDoWindow::MAU_XANH}}));
  Choose(*window, {c});
  EXPECT_EQ(Lines(*window)[1],
            std::make_pair(std::u16string(u"- Tỉ lệ thành công: 50%"), GhepDoWindow::MAU_CAM));
}

TEST_F(GhepDoWindowTest, PreviewAnswersCountOnlyForTheAwaitedMainPiece) {
  auto window = OpenCombine();
  auto a = Put(3, Helmet), b = Put(7, Helmet);
  Choose(*window, {a, b});
  // Another index, and a combine preview under the exchange window's answer, change nothing.
  AnswerPreview(7, 2);
  EXPECT_EQ(window->previewItem, nullptr);
  DataWriter exchange;
  exchange.WriteShort(3);
  exchange.WriteBoolean(true);
  WriteEquipment(exchange, Helmet, 3);
  // This answer names the awaited cell 3, so the sub-command, -11 instead of -12, is what sets it
  // apart.
  DispatchSub(-11, exchange.ToByteArray());
  EXPECT_EQ(window->previewItem, nullptr);
  AnswerPreview(3, 4);
  EXPECT_EQ(window->soMonCo, 4);
  // A preview over a popup of the window still reaches it; a refusal returns every piece.
  window->SetPopup(std::make_shared<Popup>());
  // The answer above has already been taken, so a new request is made for the refusal to meet.
  window->XinXemTruoc();
  DataWriter refusal;
  refusal.WriteShort(3);
  refusal.WriteBoolean(false);
  refusal.WriteUTF(u"Đồ này đã ghép tối đa");
  DispatchSub(-12, refusal.ToByteArray());
  EXPECT_EQ(window->slotItems[0], nullptr);
  EXPECT_EQ(Bag()[3], a);
  EXPECT_EQ(Bag()[7], b);
  EXPECT_EQ(Toasts().back(), u"Đồ này đã ghép tối đa");
  EXPECT_EQ(LastToastColor(), Red);
}

TEST_F(GhepDoWindowTest, AFailedResultLosesTheListedPieceAndReturnsTheOther) {
  auto window = OpenCombine();
  auto a = Put(3, Helmet), b = Put(7, Helmet);
  Choose(*window, {a, b});
  // A result holds the success flag, a flag for whether a result item follows, that item with its
  // container if so, then the number of lost pieces with a container and cell for each. Here one
  // piece is lost, from container 0, cell 7.
  DataWriter w;
  w.WriteBoolean(false);
  w.WriteBoolean(false);
  w.WriteByte(1);
  w.WriteByte(0);
  w.WriteShort(7);
  DispatchSub(-13, w.ToByteArray());
  EXPECT_EQ(Bag()[3], a);
  EXPECT_EQ(Bag()[7], nullptr);
  EXPECT_EQ(window->slotItems, std::vector<ItemPtr>(4));
  EXPECT_NE(window->resultEffect, nullptr);
  using Lines_ = std::vector<std::pair<std::u16string, int32_t>>;
  EXPECT_EQ(Lines(*window), (Lines_{{u"- Ghép thất bại.", White}, {u"- Mất 1 món nguyên liệu.", White}}));

  // A success stores the result in its cell; the lines go with the next tab.
  Choose(*window, {a});
  auto c = Put(8, Helmet);
  Choose(*window, {c});
  DataWriter ok;
  ok.WriteBoolean(true);
  ok.WriteBoolean(true);
  ok.WriteByte(0);
  // "700,2" is a factor of 2, so combined once. The result is written for the main piece's cell 3
  // and takes the place of a, which is not listed among the lost pieces.
  WriteEquipment(ok, Helmet, 3, u"700,2");
  ok.WriteByte(1);
  ok.WriteByte(0);
  ok.WriteShort(8);
  DispatchSub(-13, ok.ToByteArray());
  ASSERT_NE(Bag()[3], nullptr);
  EXPECT_EQ(Bag()[3]->strOptions, u"700,2");
  EXPECT_EQ(Bag()[8], nullptr);
  ASSERT_NE(window->previewItem, nullptr);
  // The window shows an item object of its own, not the one stored in the bag.
  EXPECT_NE(window->previewItem, Bag()[3]);
  EXPECT_EQ(Lines(*window), (Lines_{{u"- Ghép thành công! Chỉ số gốc x2.", GhepDoWindow::MAU_VANG}}));
  window->SelectTab(0);
  EXPECT_FALSE(window->isCombineDone);
}

TEST_F(GhepDoWindowTest, ResultMessagesUpdateTheBagWithoutTheWindowAndStopAtABadEntry) {
  Put(5, Armor);
  Put(6, Armor);
  // The bad entry below names cell 9 under container 5. This armour shows that the cell number is
  // not applied to the bag by mistake.
  auto after = Put(9, Armor);
  // No result item, two pieces lost, no window open.
  DataWriter w;
  w.WriteBoolean(false);
  w.WriteBoolean(false);
  w.WriteByte(2);
  w.WriteByte(0);
  w.WriteShort(6);
  w.WriteByte(0);
  w.WriteShort(5);
  DispatchSub(-13, w.ToByteArray());
  EXPECT_EQ(Bag()[5], nullptr);
  EXPECT_EQ(Bag()[6], nullptr);
  // Container 5 has no cells: what came before stays applied, the rest is dropped and logged.
  Put(6, Armor);
  DataWriter bad;
  bad.WriteBoolean(false);
  bad.WriteBoolean(false);
  bad.WriteByte(2);
  bad.WriteByte(0);
  bad.WriteShort(6);
  bad.WriteByte(5);
  bad.WriteShort(9);
  DispatchSub(-13, bad.ToByteArray());
  EXPECT_EQ(Bag()[6], nullptr);
  EXPECT_EQ(Bag()[9], after);
  EXPECT_TRUE(Logged("GameScreen.BGhepDo"));
}

}  // namespace
}  // namespace Nuvero::Game::Testing::GhepDoWindowTestFile
