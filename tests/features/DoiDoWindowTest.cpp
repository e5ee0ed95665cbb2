// The item exchange window: the crystal cells, placing with automatic crystals, the preview, the
// checks, the confirmation and request, the result and its server messages.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "features/ServerPreviewFixture.h"
#include "features/crafting/DoiDoWindow.h"

namespace Nuvero::Game::Testing::DoiDoWindowTestFile {
namespace {

// The expected colours come from the window's own constants, so the line checks compare which
// state is chosen, not a particular colour value.
constexpr int32_t Red = DoiDoWindow::MAU_DO;
constexpr int32_t Green = DoiDoWindow::MAU_XANH;
constexpr int32_t White = DoiDoWindow::MAU_TRANG;
// Handed to the window on opening and expected word for word inside the confirmation question.
const std::u16string Note = u"Đồ 7x sẽ bị khóa.";
using Lines_ = std::vector<std::pair<std::u16string, int32_t>>;

// Opens the window with fixed prices and plays the server's side by hand: requests are read back
// as hex, and answers are dispatched as sub-messages -11 (preview) and -10 (result).
class DoiDoWindowTest : public ServerPreviewFixture {
 protected:
  // The helmet and the armour are 6x; 30 crystals and 500 silver.
  std::shared_ptr<DoiDoWindow> OpenExchange(int32_t cells = 9) {
    // The need of 30 and the price of 500 are the numbers behind the totals, colours and refusals
    // below. Only the cell count varies, and its default of nine is also the most the window
    // grants.
    return Open<DoiDoWindow>(u"Hướng dẫn", static_cast<int32_t>(Crystal), 30, int64_t{500}, cells,
                             std::vector<int32_t>{Helmet, Armor}, Note);
  }

  // Builds an accepting preview answer: the bag cell it is for, true, then the 7x record. The cell
  // must be the one the window last asked about, or the answer is dropped.
  void AnswerPreview(int16_t cell) {
    DataWriter w;
    w.WriteShort(cell);
    w.WriteBoolean(true);
    WriteEquipment(w, Helmet7x, cell);
    DispatchSub(-11, w.ToByteArray());
  }
};

// The cell count is held within 1 to 9: 0 and -3 become 1, 5 stays and 12 becomes 9.
TEST_F(DoiDoWindowTest, CrystalCellsAreClampedAndLimitedLifetimesAreNeitherListedNorTaken) {
  for (const auto& [asked, cells] :
       std::vector<std::pair<int32_t, int32_t>>{{0, 1}, {-3, 1}, {5, 5}, {12, 9}}) {
    auto window = OpenExchange(asked);
    EXPECT_EQ(window->soNguyenLieuToiDa, cells) << asked;
    screen->CloseWindow(window.get());
  }
  auto window = OpenExchange();
  // The helmet lies in a lower cell than the crystal, so finding the crystal first in the list
  // shows that the helmet was skipped because of its expiry.
  auto timed = Put(2, Helmet);
  timed->expiry = 1'800'000'000'000;
  auto crystal = Put(4, Crystal, 5);
  window->RefreshBagItems();
  EXPECT_EQ(window->bagItems[0], crystal);
  window->Chon(timed);
  EXPECT_EQ(window->mainItem, nullptr);
  EXPECT_EQ(Toasts(), std::vector<std::u16string>{DoiDoWindow::KHONG_DOI_DUOC});
  EXPECT_EQ(Bag()[2], timed);
}

TEST_F(DoiDoWindowTest, PlacingA6xItemTakesWholeCrystalStacksAndAsksForItsPreview) {
  auto window = OpenExchange();
  auto first = Put(5, Helmet), second = Put(6, Armor);
  auto c8 = Put(8, Crystal, 20), c9 = Put(9, Crystal, 15), c10 = Put(10, Crystal, 5);
  // Stacks are taken in cell order and never split: 20 is short of 30, adding 15 gives 35, so the
  // stack in cell 10 stays in the bag.
  window->Chon(first);
  // Whole stacks until the need is met: 35 of 30.
  EXPECT_EQ(window->crystalItems[0], c8);
  EXPECT_EQ(window->crystalItems[1], c9);
  EXPECT_EQ(window->crystalItems[2], nullptr);
  EXPECT_EQ(window->TongTinhThach(), 35);
  EXPECT_EQ(Bag()[10], c10);
  // After command 85 and length 4 comes F5, which is -11 as a signed byte, then container 0 and
  // cell 5.
  EXPECT_EQ(SentHex(), "850004F5000005");

  // A second 6x item sends the first home, keeps the crystals and asks again.
  window->Chon(second);
  EXPECT_EQ(Bag()[5], first);
  EXPECT_EQ(window->mainItem, second);
  EXPECT_EQ(window->TongTinhThach(), 35);
  // Only the cell differs from the first request; the crystals already placed are not part of it.
  EXPECT_EQ(SentHex(), "850004F5000006");
  // The answer for the first is stale.
  AnswerPreview(5);
  EXPECT_EQ(window->previewItem, nullptr);
  AnswerPreview(6);
  ASSERT_NE(window->previewItem, nullptr);
  EXPECT_EQ(window->previewItem->id, Helmet7x);

  // A refusal sends the item home and shows the server's text.
  window->XinXemTruoc();
  // The refusal has the same cell first, but false and a text instead of the item record.
  DataWriter refusal;
  refusal.WriteShort(6);
  refusal.WriteBoolean(false);
  refusal.WriteUTF(u"Không đổi được món này");
  DispatchSub(-11, refusal.ToByteArray());
  EXPECT_EQ(window->mainItem, nullptr);
  EXPECT_EQ(Bag()[6], second);
  // Only the main item leaves on a refusal; the crystals stay placed for the next item.
  EXPECT_EQ(window->TongTinhThach(), 35);
  EXPECT_EQ(Toasts().back(), u"Không đổi được món này");
  EXPECT_EQ(LastToastColor(), Red);

  // Sorting the bag first gives back everything and forgets the preview, as closing does.
  window->Chon(second);
  AnswerPreview(6);
  window->SelectTab(window->GetLastTabIndex());
  Click(*window, BagTabWindow::SortAction);
  EXPECT_EQ(window->mainItem, nullptr);
  EXPECT_EQ(window->TongTinhThach(), 0);
  EXPECT_EQ(window->previewItem, nullptr);
  EXPECT_EQ(window->indexDangXem, -1);
  // The search covers the whole bag because the sort only has to return these items, not keep them
  // in their old cells.
  for (const auto& item : {second, c8, c9})
    EXPECT_NE(std::find(Bag().begin(), Bag().end(), item), Bag().end());
}

TEST_F(DoiDoWindowTest, TheChecksComeInOrderThenTheQuestionThenTheRequest) {
  auto window = OpenExchange();
  // Silver is short from the start, yet it is reported last: first no item is placed, then
  // crystals stand at 20 of 30, and only with 30 of 30 does the price matter.
  Player()->bac = 100;
  Click(*window, DoiDoWindow::CMD_DOI);
  auto main = Put(5, Helmet);
  Put(8, Crystal, 20);
  window->Chon(main);
  Click(*window, DoiDoWindow::CMD_DOI);
  Put(9, Crystal, 10);
  // These crystals arrived after the automatic fill, so they have to be placed by hand.
  window->Chon(Bag()[9]);
  Click(*window, DoiDoWindow::CMD_DOI);
  EXPECT_EQ(Toasts(), (std::vector<std::u16string>{DoiDoWindow::HINT, u"Cần 30 Tinh thể", u"Cần 500 bạc"}));
  EXPECT_EQ(LastToastColor(), Red);

  Player()->bac = 1000;
  // The question names the 7x item, so the preview is answered before the button is pressed.
  AnswerPreview(5);
  Click(*window, DoiDoWindow::CMD_DOI);
  EXPECT_EQ(Question(),
            u"Đổi Mũ 6x lấy Mũ 7x, tốn 30 Tinh thể và 500 bạc. " + Note + u" Bạn có muốn tiếp tục không?");
  // Drops the preview request queued earlier, leaving only the exchange request to compare.
  TakeQueued();
  Click(*window, DoiDoWindow::CMD_XAC_NHAN);
  // The payload is 11 bytes: F6 (-10), a count of 3, then container and cell for the main item (5)
  // and the two crystal stacks (8 and 9).
  EXPECT_EQ(SentHex(), "85000BF603000005000008000009");
}

TEST_F(DoiDoWindowTest, AfterTheResultUnusedCrystalsGoBackOnlyToEmptyCells) {
  auto window = OpenExchange();
  auto main = Put(5, Helmet);
  Put(8, Crystal, 20);
  auto spare = Put(9, Crystal, 20);
  auto blocked = Put(10, Crystal, 5);
  // The automatic fill takes cells 8 and 9 (20 + 20 covers 30); the stack from cell 10 is then
  // added by hand, so three stacks are held.
  window->Chon(main);
  window->Chon(blocked);
  // The server filled cell 10 meanwhile.
  auto arrived = Put(10, Armor);
  DataWriter w;
  w.WriteBoolean(true);
  // Two entries follow: the new item with its full record for bag cell 5, then just container and
  // cell for the used up stack in cell 8.
  w.WriteByte(2);
  w.WriteByte(0);
  WriteEquipment(w, Helmet7x, 5);
  w.WriteByte(0);
  w.WriteShort(8);
  DispatchSub(-10, w.ToByteArray());
  ASSERT_NE(Bag()[5], nullptr);
  EXPECT_EQ(Bag()[5]->id, Helmet7x);
  EXPECT_EQ(Bag()[8], nullptr);
  // Cell 9 was not named by the answer and is still empty, so its stack returns there; cell 10 is
  // taken, and the item that arrived is not overwritten.
  EXPECT_EQ(Bag()[9], spare);
  EXPECT_EQ(Bag()[10], arrived);
  // All nine cells are emptied, but the vector keeps its size.
  EXPECT_EQ(window->crystalItems, std::vector<ItemPtr>(9));
  EXPECT_EQ(window->mainItem, nullptr);
  ASSERT_NE(window->previewItem, nullptr);
  // The window shows an object of its own, not the one lying in the bag.
  EXPECT_NE(window->previewItem, Bag()[5]);
  EXPECT_NE(window->resultEffect, nullptr);
  EXPECT_EQ(Lines(*window), (Lines_{{u"- Đổi đồ thành công!", DoiDoWindow::MAU_VANG},
                                    {u"- Bấm ô Đồ 7x để xem chỉ số.", White}}));
  // Any tab clears the success lines.
  window->SelectTab(0);
  EXPECT_FALSE(window->isExchangeDone);
}

// Each amount is coloured on its own, red below the need and green from it upwards, while the last
// lines follow the preview: no item, waiting, answered.
TEST_F(DoiDoWindowTest, InfoLinesShowCrystalsSilverAndThePreview) {
  auto window = OpenExchange();
  Player()->bac = 1000;
  EXPECT_EQ(
      Lines(*window),
      (Lines_{{u"- Tinh thể: 0/30", Red}, {u"- Bạc: 1.000/500", Green}, {u"- Chưa đặt trang bị 6x", White}}));
  auto main = Put(5, Helmet);
  Put(8, Crystal, 20);
  window->Chon(main);
  EXPECT_EQ(Lines(*window), (Lines_{{u"- Tinh thể: 20/30", Red},
                                    {u"- Bạc: 1.000/500", Green},
                                    {u"- Đang xem trước đồ 7x...", White}}));
  // 20 + 10 reaches exactly 30, which already counts as enough, while silver drops to 10 so that
  // the two colours swap.
  Put(9, Crystal, 10);
  window->Chon(Bag()[9]);
  AnswerPreview(5);
  Player()->bac = 10;
  EXPECT_EQ(Lines(*window), (Lines_{{u"- Tinh thể: 30/30", Green},
                                    {u"- Bạc: 10/500", Red},
                                    {u"- Đồ 7x: chỉ số thấp nhất, khi đổi", Green},
                                    {u"  sẽ ngẫu nhiên từ mức này trở lên", Green}}));
}

TEST_F(DoiDoWindowTest, ExchangeResultsWithFewEntriesAndABadContainer) {
  auto window = OpenExchange();
  // One entry: only the result item.
  DataWriter one;
  one.WriteBoolean(false);
  one.WriteByte(1);
  one.WriteByte(0);
  WriteEquipment(one, Helmet7x, 2);
  DispatchSub(-10, one.ToByteArray());
  ASSERT_NE(Bag()[2], nullptr);
  ASSERT_NE(window->previewItem, nullptr);
  // None: nothing read after the count, the window shows no item.
  DispatchSub(-10, {0, 0});
  // The item shown by the previous result is cleared too, and the exchange still counts as done.
  EXPECT_EQ(window->previewItem, nullptr);
  EXPECT_TRUE(window->isExchangeDone);
  // Container 5: the entries before it stay applied.
  Put(8, Crystal, 3);
  auto other = Put(9, Crystal, 3);
  DataWriter bad;
  bad.WriteBoolean(false);
  // The third entry names container 5. By then the item is stored in cell 3 and cell 8 is emptied;
  // cell 9 is filled beforehand to show that the bad entry leaves the bag alone.
  bad.WriteByte(3);
  bad.WriteByte(0);
  WriteEquipment(bad, Helmet7x, 3);
  bad.WriteByte(0);
  bad.WriteShort(8);
  bad.WriteByte(5);
  bad.WriteShort(9);
  // The earlier results left this true, so it is reset to show that a message breaking off midway
  // does not mark the exchange as done.
  window->isExchangeDone = false;
  DispatchSub(-10, bad.ToByteArray());
  EXPECT_NE(Bag()[3], nullptr);
  EXPECT_EQ(Bag()[8], nullptr);
  EXPECT_EQ(Bag()[9], other);
  EXPECT_FALSE(window->isExchangeDone);
  EXPECT_TRUE(Logged("GameScreen.BDoiDo"));
}

}  // namespace
}  // namespace Nuvero::Game::Testing::DoiDoWindowTestFile
