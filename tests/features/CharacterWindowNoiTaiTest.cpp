// The inner-power tab of the character window: the own slots with their price bands, arrows
// and links, the confirmation and its request, and another player's list.
#include <memory>
#include <string>
#include <vector>

#include "core/Message.h"
#include "data/DanhHieu.h"
#include "data/Skill.h"
#include "features/CharacterSheetFixture.h"
#include "features/items/ItemMessageHandlers.h"
#include "features/items/NoiTaiListPopup.h"
#include "testserver/WorldEvents.h"
#include "ui/CheckBox.h"
#include "ui/GuidePopup.h"

namespace Nuvero::Game::Testing {
namespace {

using RegionList = std::vector<TouchRegion>;
using Tools::WorldMessages::NoiTaiSlotRecord;

// Drives the inner-power side tab of an open window. Slots are either put straight into
// screen->arrNoiTaiSlot or arrive through the message handler; the tests then read back regions,
// page index, toasts, the question and the queued bytes. The window reads the list on the screen,
// so replacing it changes what an already open window shows, and the page index may need clamping
// afterwards. Another player's list takes a different path: it comes from that character's
// arrNoiTai and has its own list region.
class CharacterWindowNoiTaiTest : public CharacterSheetFixture {
 protected:
  // Icon, name and detail are fixed, so slots differ in the opened flag and the prices alone. The
  // prices come as gold, locked silver, locked gold, which is not the order of the bands on the
  // page: Slot(false, 1, 2, 3) shows 2, then 1, then 3.
  static std::shared_ptr<NoiTaiSlot> Slot(bool opened, int64_t gold, int64_t lockedSilver,
                                          int64_t lockedGold) {
    return std::make_shared<NoiTaiSlot>(opened, 7, u"Nội tại Hỏa", u"Tăng sát thương hỏa", gold, lockedSilver,
                                        lockedGold);
  }
  // Bypasses the message handler, so the page index is not clamped by this call. A test that
  // shortens the list has to run the frame logic or clamp by hand before it reads the page.
  void UseSlots(GameScreen::List<NoiTaiSlot> slots) { screen->arrNoiTaiSlot = std::move(slots); }
  // The regions of the page, in the order the window builds them, past the side tab bar's.
  RegionList PageRegions() {
    RegionList page;
    // The filter is a range of ids. A page action numbered outside CMD_NT_PREV to CMD_NT_DANH_SACH
    // would go unnoticed by the tests that use this helper.
    for (const auto& r : Regions())
      if (r.actionId >= CharacterWindow::CMD_NT_PREV && r.actionId <= CharacterWindow::CMD_NT_DANH_SACH)
        page.push_back(r);
    return page;
  }
  // Keeps the build order, so a comparison with a list checks order as well as presence.
  std::vector<int32_t> PageIds() {
    std::vector<int32_t> ids;
    for (const auto& r : PageRegions()) ids.push_back(r.actionId);
    return ids;
  }
  // The tops of the band regions, by currency.
  std::vector<std::pair<int32_t, int32_t>> Bands() {
    std::vector<std::pair<int32_t, int32_t>> bands;
    // Subtracting CMD_NT_VANG turns an action id into a currency number, gold being 0. This holds
    // as long as the three band ids run in the same order as the currencies.
    for (const auto& r : PageRegions())
      if (r.actionId >= CharacterWindow::CMD_NT_VANG && r.actionId <= CharacterWindow::CMD_NT_VANG_KHOA)
        bands.emplace_back(r.actionId - CharacterWindow::CMD_NT_VANG, r.top);
    return bands;
  }
  int32_t Top() const { return window->GetContentTop(); }
  // The slot message as the dispatcher hands it over: past the frame head and the sub-command.
  static void ReceiveSlots(std::vector<uint8_t> payload) {
    // The handler is called directly, so the command given to the message does not choose it.
    Message msg(-125, std::move(payload));
    ItemMessageHandlers::ReadNoiTaiSlot(msg);
  }
  static std::vector<uint8_t> SlotPayload(const std::vector<NoiTaiSlotRecord>& slots, const std::u16string& guide) {
    const auto frame = Tools::WorldMessages::NoiTaiSlots(slots, guide);
    // Four bytes are dropped: one for the command, two for the length, one for the sub-command.
    // The first byte left is the slot count.
    return {frame.begin() + 4, frame.end()};
  }
};

TEST_F(CharacterWindowNoiTaiTest, TheOwnWindowAsksForItsInnerPowersWhenItOpens) {
  window = CharacterWindow::CreateForOwnCharacter(screen.get());
  // Taking the queue also empties it, so the second search below sees what the other player's
  // window queued and nothing older.
  const Bytes sent = TakeQueued();
  const Bytes ask{0x85, 0x00, 0x01, 0xF1};
  // A search rather than an equality, so other requests queued while the window opens do not
  // matter. The frame is command 0x85, length 1, sub-command 0xF1.
  EXPECT_NE(std::search(sent.begin(), sent.end(), ask.begin(), ask.end()), sent.end());
  // Another player's does not.
  window = MakeBagTabWindow<CharacterWindow>(screen.get(), Other(), std::vector<std::shared_ptr<Skill>>{});
  const Bytes viewed = TakeQueued();
  EXPECT_EQ(std::search(viewed.begin(), viewed.end(), ask.begin(), ask.end()), viewed.end());
}

TEST_F(CharacterWindowNoiTaiTest, RegionsFollowTheSlotsAndTheirPrices) {
  const int32_t link1 = CharacterWindow::CMD_NT_HUONG_DAN, link2 = CharacterWindow::CMD_NT_DANH_SACH;
  const int32_t prev = CharacterWindow::CMD_NT_PREV, next = CharacterWindow::CMD_NT_NEXT;
  const int32_t gold = CharacterWindow::CMD_NT_VANG, silver = CharacterWindow::CMD_NT_BAC_KHOA,
                lockedGold = CharacterWindow::CMD_NT_VANG_KHOA;
  struct Case {
    const char* name;
    GameScreen::List<NoiTaiSlot> slots;
    std::vector<int32_t> ids;
    std::vector<int32_t> bandTops;
  };
  // The first slot is on show in all cases, so the second slot's price of 5 adds no band. Zero
  // prices get none either, and the opened flag makes no difference. Tops lie 23 apart and the
  // group stays centred as it grows: 115 for one band, 103 and 126 for two, 92, 115 and 138 for
  // three.
  const std::vector<Case> cases = {
      {"no slot data", {}, {link1, link2}, {}},
      {"one slot, gold only", {Slot(false, 1000, 0, 0)}, {link1, link2, gold}, {115}},
      {"two slots, three prices",
       {Slot(false, 1, 2, 3), Slot(true, 5, 0, 0)},
       {prev, next, link1, link2, silver, gold, lockedGold},
       {92, 115, 138}},
      {"locked gold and silver", {Slot(true, 0, 4, 9)}, {link1, link2, silver, lockedGold}, {103, 126}},
  };
  // Opened once for all cases: the regions have to follow a list that is swapped under an open
  // window.
  Open(CharacterWindow::NoiTaiSideTab);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    UseSlots(c.slots);
    EXPECT_EQ(PageIds(), c.ids);
    std::vector<int32_t> tops;
    for (const auto& [currency, y] : Bands()) tops.push_back(y - Top());
    EXPECT_EQ(tops, c.bandTops);
    // GetNoiTaiBandY takes the number of bands and the position among them. It must agree with the
    // regions, so a layout change made in one place alone fails on this comparison.
    for (size_t i = 0; i < tops.size(); ++i)
      EXPECT_EQ(window->GetNoiTaiBandY(static_cast<int32_t>(tops.size()), static_cast<int32_t>(i)) - Top(),
                tops[i]);
  }
  // One slot: a press where the arrows would be does nothing.
  UseSlots({Slot(false, 1000, 0, 0)});
  Click(CharacterWindow::CMD_NT_NEXT);
  Click(CharacterWindow::CMD_NT_PREV);
  EXPECT_EQ(window->NoiTaiPage(), 0);
  // Without data the page has no slot to show.
  UseSlots({});
  // A null slot is the normal answer for an empty list, so callers have to test it before reading
  // a price.
  EXPECT_EQ(window->NoiTaiSlot(), nullptr);
}

TEST_F(CharacterWindowNoiTaiTest, TheArrowsWrapAndFewerSlotsClampThePage) {
  Open(CharacterWindow::NoiTaiSideTab);
  UseSlots({Slot(false, 1, 0, 0), Slot(false, 2, 0, 0), Slot(true, 3, 0, 0)});
  // From page 0 back goes to page 2, the last of three, and forward from there returns to 0. The
  // third click below leaves the page on 2 again, which the shorter list then makes invalid.
  Click(CharacterWindow::CMD_NT_PREV);
  EXPECT_EQ(window->NoiTaiPage(), 2);
  Click(CharacterWindow::CMD_NT_NEXT);
  EXPECT_EQ(window->NoiTaiPage(), 0);
  Click(CharacterWindow::CMD_NT_PREV);
  // The server sends two slots: the page goes to the last one.
  UseSlots({Slot(false, 1, 0, 0), Slot(false, 2, 0, 0)});
  // The list was replaced directly, so it is the frame logic that brings page 2 down to 1.
  window->RunFrameLogic();
  EXPECT_EQ(window->NoiTaiPage(), 1);
  ASSERT_NE(window->NoiTaiSlot(), nullptr);
  // The gold price identifies the slot: 2 belongs to the second one.
  EXPECT_EQ(window->NoiTaiSlot()->giaVang, 2);
  UseSlots({});
  // With no slots the last index would be -1; the clamp must stop at 0.
  window->ClampNoiTaiPage();
  EXPECT_EQ(window->NoiTaiPage(), 0);
}

TEST_F(CharacterWindowNoiTaiTest, ABandAsksFirstAndAgreeingOpensTheSlot) {
  Open(CharacterWindow::NoiTaiSideTab);
  UseSlots({Slot(false, 1000, 0, 0), Slot(true, 0, 25000, 0)});
  // A currency the slot is not priced in: the red notice, no question.
  window->ConfirmNoiTai(CharacterWindow::NT_TIEN_BAC_KHOA);
  ASSERT_NE(LastToast(), nullptr);
  EXPECT_EQ(LastToast()->text, u"Ô này không mở được bằng loại tiền đó.");
  // Opaque red as ARGB. The cast is needed because the unsigned value does not fit a positive
  // int32_t.
  EXPECT_EQ(LastToast()->color, static_cast<int32_t>(0xFFFF0000u));
  EXPECT_EQ(Question(), nullptr);

  ASSERT_TRUE(Press(CharacterWindow::CMD_NT_VANG));
  ASSERT_NE(Question(), nullptr);
  // The text counts slots from 1 and groups thousands with a dot, while the request below carries
  // the index counted from 0.
  EXPECT_EQ(Question()->message, u"Mở nội tại ô 1 với 1.000 Vàng?");
  // Asking must not send anything; the request belongs to the agreement.
  EXPECT_TRUE(TakeQueued().empty());
  Agree(CharacterWindow::CMD_NT_CONFIRM);
  // Command 0x85, length 3, sub-command 0xF2, then slot index 0 and currency 0 for gold.
  EXPECT_EQ(TakeQueued(), (Bytes{0x85, 0x00, 0x03, 0xF2, 0x00, 0x00}));

  // An opened slot is rerolled.
  Click(CharacterWindow::CMD_NT_NEXT);
  ASSERT_TRUE(Press(CharacterWindow::CMD_NT_BAC_KHOA));
  EXPECT_EQ(Question()->message, u"Đổi nội tại ô 2 với 25.000 Bạc Khóa?");
  Agree(CharacterWindow::CMD_NT_CONFIRM);
  // Rerolling uses the same sub-command as opening. Just the slot and the currency are sent, here
  // 1 and 1 for locked silver; the difference is in the wording of the question.
  EXPECT_EQ(TakeQueued(), (Bytes{0x85, 0x00, 0x03, 0xF2, 0x01, 0x01}));

  // The slots changed under the question: a price gone, or a slot gone, sends nothing.
  window->OpenNoiTai(1, CharacterWindow::NT_TIEN_VANG);
  // OpenNoiTai checks its arguments again by itself: slot 1 has no gold price, index 5 is past the
  // two slots, and 3 is past the last currency.
  window->OpenNoiTai(5, CharacterWindow::NT_TIEN_BAC_KHOA);
  window->OpenNoiTai(0, 3);
  EXPECT_TRUE(TakeQueued().empty());
}

TEST_F(CharacterWindowNoiTaiTest, TheGuideAndTheCatalogueLinks) {
  Open(CharacterWindow::NoiTaiSideTab);
  Click(CharacterWindow::CMD_NT_HUONG_DAN);
  ASSERT_NE(LastToast(), nullptr);
  EXPECT_EQ(LastToast()->text, u"Máy chủ chưa gửi nội dung hướng dẫn.");
  EXPECT_EQ(window->popup, nullptr);
  screen->guideNoiTai = u"Mỗi ô mở một nội tại.";
  Click(CharacterWindow::CMD_NT_HUONG_DAN);
  EXPECT_NE(dynamic_cast<GuidePopup*>(window->popup.get()), nullptr);
  // The guide popup is still open at this point; the catalogue takes its place in the window's one
  // popup member.
  Click(CharacterWindow::CMD_NT_DANH_SACH);
  EXPECT_NE(dynamic_cast<NoiTaiListPopup*>(window->popup.get()), nullptr);
}

TEST_F(CharacterWindowNoiTaiTest, TheTextsPricesAndWarning) {
  Open(CharacterWindow::NoiTaiSideTab);
  const NoiTaiSlot slot(false, 1, u"", u"", 0, 5, 0);
  // Counts the prices that are not zero: just the locked silver 5 here, and all three in the next
  // check.
  EXPECT_EQ(window->CountNoiTaiPrices(slot), 1);
  EXPECT_EQ(window->NoiTaiSoGia(NoiTaiSlot(false, 1, u"", u"", 1, 1, 1)), 3);
  EXPECT_EQ(slot.Gia(NoiTaiCurrency::LockedSilver), 5);
  // Position on the page and currency number differ: position 0 is locked silver, although gold is
  // currency 0.
  EXPECT_EQ(CharacterWindow::NoiTaiPriceOrder(0), CharacterWindow::NT_TIEN_BAC_KHOA);
  EXPECT_EQ(CharacterWindow::NoiTaiCurrencyName(2), u"Vàng Khóa");
  // A number past the last currency gives an empty name instead of failing.
  EXPECT_EQ(CharacterWindow::NoiTaiCurrencyName(3), u"");
  EXPECT_EQ(CharacterWindow::NT_CHUA_CO_DU_LIEU, u"Máy chủ chưa gửi dữ liệu nội tại.");
  EXPECT_EQ(CharacterWindow::NT_KHOA, u"???");
  const auto& lines = window->GetNoiTaiWarningLines();
  ASSERT_FALSE(lines.empty());
  std::u16string joined;
  for (const auto& line : lines) joined += line;
  EXPECT_EQ(joined.substr(0, 8), u"Nội tại ");
  // The same address on a second call shows that the lines are kept in the window and not returned
  // as a fresh copy.
  EXPECT_EQ(&window->GetNoiTaiWarningLines(), &lines);
}

TEST_F(CharacterWindowNoiTaiTest, TheSlotMessageStoresTheSlotsAndGuideAndClampsTheOpenPage) {
  Open(CharacterWindow::NoiTaiSideTab);
  UseSlots({Slot(false, 1, 0, 0), Slot(false, 2, 0, 0), Slot(false, 3, 0, 0)});
  Click(CharacterWindow::CMD_NT_PREV);
  ASSERT_EQ(window->NoiTaiPage(), 2);
  // No frame is run between this message and the page check at the end, so the page must already
  // be clamped from 2 to 1 when the handler returns. The record's prices come as gold, locked
  // silver, locked gold.
  ReceiveSlots(SlotPayload({{false, 0, u"", u"", 1000, 500000, 200},
                            {true, 14, u"Hỏa Tâm", u"Tăng 5% sát thương", 2000, 0, 0}},
                           u"Mở ô bằng vàng hoặc bạc khóa."));
  const auto& slots = screen->arrNoiTaiSlot;
  ASSERT_EQ(slots.size(), 2u);
  EXPECT_FALSE(slots[0]->opened);
  EXPECT_EQ(slots[0]->Gia(CharacterWindow::NT_TIEN_VANG), 1000);
  EXPECT_EQ(slots[0]->Gia(CharacterWindow::NT_TIEN_BAC_KHOA), 500000);
  EXPECT_EQ(slots[0]->Gia(CharacterWindow::NT_TIEN_VANG_KHOA), 200);
  EXPECT_TRUE(slots[1]->opened);
  EXPECT_EQ(slots[1]->idIcon, 14);
  EXPECT_EQ(slots[1]->name, u"Hỏa Tâm");
  EXPECT_EQ(slots[1]->detail, u"Tăng 5% sát thương");
  EXPECT_EQ(screen->guideNoiTai, u"Mở ô bằng vàng hoặc bạc khóa.");
  EXPECT_EQ(window->NoiTaiPage(), 1);
}

TEST_F(CharacterWindowNoiTaiTest, TheSlotCountIsUnsignedAndCheckedAgainstTheBytesLeft) {
  // 129 slots: a count byte of 0x81.
  std::vector<NoiTaiSlotRecord> records(129);
  // Checking the last record proves that the 128 before it were read at the right length. Its
  // price, 1048576, is too large for 16 bits.
  records.back() = {true, 7, u"Lôi", u"", 0, 1 << 20, 0};
  const auto many = SlotPayload(records, u"Hướng dẫn");
  ASSERT_EQ(many[0], 0x81);
  ReceiveSlots(many);
  ASSERT_EQ(screen->arrNoiTaiSlot.size(), 129u);
  EXPECT_EQ(screen->arrNoiTaiSlot[128]->idIcon, 7);
  EXPECT_EQ(screen->arrNoiTaiSlot[128]->giaBacKhoa, 1 << 20);
  EXPECT_EQ(screen->guideNoiTai, u"Hướng dẫn");

  // Messages the page cannot trust leave the slots and the guide as they were.
  auto cutInsidePrices = SlotPayload({{true, 1, u"A", u"B", 10, 20, 30}}, u"g");
  cutInsidePrices.resize(cutInsidePrices.size() - 6);
  const std::vector<std::pair<const char*, std::vector<uint8_t>>> refused = {
      {"no count", {}},
      {"count 255 over two bytes", {0xFF, 0x00, 0x00}},
      {"prices cut short", cutInsidePrices},
  };
  // A text unlike the one in the payloads, so an overwritten guide would show.
  screen->guideNoiTai = u"cũ";
  for (const auto& [name, payload] : refused) {
    EXPECT_ANY_THROW(ReceiveSlots(payload)) << name;
    // The 129 slots of the accepted message must survive, so the handler may store its results
    // only once the whole message has been read.
    EXPECT_EQ(screen->arrNoiTaiSlot.size(), 129u) << name;
    EXPECT_EQ(screen->guideNoiTai, u"cũ") << name;
  }
}

TEST_F(CharacterWindowNoiTaiTest, AnotherPlayersListUnlessHidden) {
  auto other = Other();
  other->arrNoiTai = {std::make_shared<NoiTai>(1, 3, u"Hỏa", u"+5%"),
                      std::make_shared<NoiTai>(2, 4, u"Thủy", u"")};
  OpenViewed(other, CharacterWindow::NoiTaiSideTab);
  EXPECT_TRUE(HasRegion(CharacterWindow::NoiTaiListAction));
  // Arrows, links and price bands belong to the own window; a viewed player gets the plain list.
  EXPECT_TRUE(PageIds().empty());
  EXPECT_EQ(window->GetListViews(CharacterWindow::NoiTaiSideTab)[0]->itemCount, 2);
  // The skills message brings a third one to an open window.
  other->arrNoiTai.push_back(std::make_shared<NoiTai>(3, 5, u"Lôi", u""));
  // Brings the list view's count in line with the longer vector, from 2 to 3.
  window->RefreshNoiTai();
  EXPECT_EQ(window->GetListViews(CharacterWindow::NoiTaiSideTab)[0]->itemCount, 3);
  window->hideInfoCheckBox->isChecked = true;
  // The ticked box removes the list region although the character still has three entries.
  EXPECT_FALSE(HasRegion(CharacterWindow::NoiTaiListAction));
}

}  // namespace
}  // namespace Nuvero::Game::Testing
