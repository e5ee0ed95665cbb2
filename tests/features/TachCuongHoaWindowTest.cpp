// The enhancement removal window: the refund previewed from the upgrade tables, the request and
// the server's answer.
#include "features/crafting/TachCuongHoaWindow.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/Caption.h"
#include "features/CraftResultFixture.h"
#include "features/crafting/CraftingMessageHandlers.h"
#include "features/items/ItemMoveRules.h"
#include "net/CommandTable.h"
#include "ui/MessageDialog.h"
#include "ui/OptionList.h"
#include "ui/TouchRegion.h"
#include "world/CompositeEffect.h"

namespace Nuvero::Game::Testing::TachCuongHoaWindowTestFile {
namespace {

using Localization::Caption;
using Line = TachCuongHoaWindow::TextLine;

// Checks the enhancement removal window at two levels. One table of cases calls RefundOf directly
// with chosen upgrade tables, and one long scenario drives an open window from an empty slot to
// the server's answer. The scenario moves a piece from the bag into the window, reads the preview
// that Update leaves, confirms, and then feeds message 105 back through the command table. The
// tables live in the DataCenter singleton and the items in the shared player, so the steps of the
// scenario depend on their order.
constexpr int32_t Red = static_cast<int32_t>(0xFFFF0000u);
constexpr int32_t White = static_cast<int32_t>(0xFFFFFFFFu);
constexpr int32_t Hint = static_cast<int32_t>(0xFF5AB9B4u);
constexpr int32_t Cost = static_cast<int32_t>(0xFFFF8700u);
constexpr int16_t Rope = 24;  // type 3, an accessory

class TachCuongHoaWindowTest : public CraftResultFixture {
 protected:
  void SetUp() override {
    CraftResultFixture::SetUp();
    UseTestFonts();
    // Rope's type 3 has to be known here: it selects the accessory tables and, later, cell 3 of
    // the second worn set.
    Template(Rope, 3, 10, false);
    CraftingMessageHandlers::Register(table);
  }

  // Drops what opening the window queued, so that a later SentHex compares just the requests the
  // test itself causes.
  std::shared_ptr<TachCuongHoaWindow> Open() {
    auto window = MakeBagTabWindow<TachCuongHoaWindow>(screen.get(), u"Tách cường hóa");
    screen->OpenWindow(window);
    TakeQueued();
    return window;
  }

  // Runs the popup's move with the bag tab selected, then returns to the work tab. The index is
  // written directly instead of through SelectTab, which would also run the tab change handling
  // that clears a shown result. A failed ASSERT_TRUE leaves this helper alone and not the calling
  // test, and the bag tab then stays selected.
  static void Choose(TachCuongHoaWindow& window, const ItemPtr& item) {
    window.tabs->selectedIndex = window.GetLastTabIndex();
    ASSERT_TRUE(ItemMoves::RunMove(114, &window, item));
    window.tabs->selectedIndex = 0;
  }

  ItemPtr Piece(int32_t cell, int16_t id, int8_t level) {
    auto item = Put(0, cell, id);
    item->level = level;
    return item;
  }

  // Sends an action number straight to the window with an empty region, so no test depends on
  // where a button is laid out.
  static void Click(TachCuongHoaWindow& window, int32_t action) {
    window.OnClick(TouchRegion(action, 0, 0, 0, 0, nullptr, &window), 0, 0);
  }

  // Builds the answer as the handler reads it: the piece at level 0 with its cell, then the
  // container byte. The order of the writes is the message format.
  void Answer(int16_t id, int16_t cell, int8_t container) {
    DataWriter w;
    WriteEquipment(w, id, 0, cell);
    w.WriteByte(container);
    Message msg(105, w.ToByteArray());
    table.Dispatch(msg);
  }

  CommandTable table;
};

// RefundOf sums entries 1 to the piece's level, stopping at the table's end, and divides by 3,
// dropping the remainder. In the greedy case the points are 40 + 38 = 78, a third is 26, and
// worths {3, 4, 10} give 10, 10 and 4; the last 2 buy nothing, so the ids are 2, 2, 1.
TEST_F(TachCuongHoaWindowTest, TheRefundIsAThirdOfTheSpentSilverAndPointsAsGreedyStones) {
  struct Case {
    const char* name;
    int16_t id;
    int8_t level;
    std::vector<int32_t> silver;  // the locked silver of each level of the piece's kind
    std::vector<int64_t> points;  // the points of each level of the piece's kind
    // Indexed by stone level. The ids expected below equal the index for low levels, but indexes
    // 12 and 13 give 1005 and 1006.
    std::vector<int64_t> stoneWorth;
    std::vector<int32_t> stoneIds;
    int64_t lockedSilver;
  };
  // Entry 0 is not part of the sum, as the last case shows: fifteen entries of 3 give 14 * 3 / 3 =
  // 14, not 15.
  const std::vector<Case> cases = {
      {"+1 below three points: no stones, the silver remainder dropped",
       Sword,
       1,
       {0, 100},
       {0, 2},
       {1, 3},
       {},
       33},
      {"greedy stones, the points none buys dropped",
       Sword,
       2,
       {0, 100, 200},
       {0, 40, 38},
       {3, 4, 10},
       {2, 2, 1},
       100},
      {"clothing has its own tables", Headband, 1, {0, 9}, {0, 30}, {2, 4, 10}, {2}, 3},
      {"accessories have theirs", Rope, 1, {0, 12}, {0, 30}, {2, 5, 20}, {1, 1}, 4},
      {"sixteen stones at most", Sword, 1, {0, 0}, {0, 300}, {1}, std::vector<int32_t>(16, 0), 0},
      {"stone levels from 12 on",
       Sword,
       1,
       {0, 0},
       {0, 3300},
       {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 100, 1000},
       {1006, 1005},
       0},
      {"no stone table: no stones", Sword, 1, {0, 30}, {0, 300}, {}, {}, 10},
      {"+20 with fifteen-entry tables sums what there is",
       Sword,
       20,
       std::vector<int32_t>(15, 3),
       std::vector<int64_t>(15, 3),
       {14},
       {0},
       14},
  };
  auto& data = DataCenter::GetInstance();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Only the piece's own kind has values: the other kinds would give other numbers.
    data.bacKhoaUpgradeVuKhi.assign(30, 1000);
    data.bacKhoaUpgradeTrangBi.assign(30, 1000);
    data.bacKhoaUpgradePhuKien.assign(30, 1000);
    data.pointUpgradeVuKhi.assign(30, 1000);
    data.pointUpgradeTrangBi.assign(30, 1000);
    data.pointUpgradePhuKien.assign(30, 1000);
    // An id other than Sword and Rope falls through to the clothing tables, so a case with a new
    // weapon or accessory needs its own branch here and below.
    auto& silver = c.id == Sword  ? data.bacKhoaUpgradeVuKhi
                   : c.id == Rope ? data.bacKhoaUpgradePhuKien
                                  : data.bacKhoaUpgradeTrangBi;
    auto& points = c.id == Sword  ? data.pointUpgradeVuKhi
                   : c.id == Rope ? data.pointUpgradePhuKien
                                  : data.pointUpgradeTrangBi;
    // These are references into DataCenter, so the assignment replaces the table that RefundOf
    // reads.
    silver = c.silver;
    points = c.points;
    data.pointGhepDa = c.stoneWorth;
    Item piece(c.id);
    piece.level = c.level;
    const auto refund = TachCuongHoaWindow::RefundOf(piece);
    std::vector<int32_t> ids;
    for (const auto& stone : refund.stones) {
      ids.push_back(stone->id);
      EXPECT_TRUE(stone->isLock);
      EXPECT_EQ(stone->expiry, -1);
    }
    EXPECT_EQ(ids, c.stoneIds);
    EXPECT_EQ(refund.lockedSilver, c.lockedSilver);
  }
}

TEST_F(TachCuongHoaWindowTest, TheRemovalIsAskedSentAndItsAnswerShown) {
  auto& data = DataCenter::GetInstance();
  data.bacKhoaUpgradeVuKhi.assign(10, 1234567);
  data.pointUpgradeVuKhi.assign(10, 3);
  data.pointGhepDa = {1};
  auto window = Open();
  // Nothing held: no lines, a red refusal, and the empty slot sends the player to the bag.
  window->Update();
  EXPECT_TRUE(window->RefundLines().empty());
  Click(*window, TachCuongHoaWindow::SplitAction);
  EXPECT_EQ(Toasts(), std::vector<std::u16string>{u"Đặt vào trang bị đã cường hóa."});
  EXPECT_EQ(LastToastColor(), Red);
  // Slot presses are numbered from FirstSlotAction by slot index.
  Click(*window, TachCuongHoaWindow::FirstSlotAction + TachCuongHoaWindow::EquipSlot);
  EXPECT_EQ(window->GetSelectedTab(), window->GetLastTabIndex());
  EXPECT_EQ(Toasts().back(), u"Chọn vật phẩm cần tách cường hóa");
  EXPECT_EQ(LastToastColor(), White);
  window->SelectTab(0);

  auto sword = Piece(5, Sword, 5);
  Choose(*window, sword);
  // While the window holds the piece, its bag cell is empty.
  EXPECT_EQ(Player()->arrItemBag[5], nullptr);
  window->Update();
  const auto& preview = window->equipItems[TachCuongHoaWindow::PreviewSlot];
  ASSERT_NE(preview, nullptr);
  // The preview is a separate item: its level is reset while the held piece keeps +5.
  EXPECT_EQ(preview->level, 0);
  EXPECT_EQ(sword->level, 5);
  // Five levels of 3 points: 5 stones of worth 1.
  int32_t stones = 0;
  for (const auto& stone : window->stoneItems) stones += stone ? 1 : 0;
  EXPECT_EQ(stones, 5);
  // Five levels of 1234567 make 6172835, and a third of that without the remainder is 2057611.
  EXPECT_EQ(window->LockedSilverRefund(), 2057611);
  const int32_t top = window->GetContentTop();
  EXPECT_EQ(window->RefundLines(), (std::vector<Line>{
                                       {u"- Bạc khóa thu được: 2.057.611", 149, top + 108, Cost},
                                       {u"- Sau khi tách cường hóa trang bị", 149, top + 124, Hint},
                                       {u"sẽ trở về trạng thái ban đầu", 149, top + 140, Hint},
                                   }));
  Click(*window, TachCuongHoaWindow::SplitAction);
  auto* dialog = dynamic_cast<MessageDialog*>(screen->GetTopWindow());
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->message, u"Cấp cường hóa sẽ trở về +0 sau khi tách, bạn có muốn tiếp tục không?");
  EXPECT_EQ(SentHex(), "");
  // Pressed on the window itself, with the question still on top. The request is command 0x69
  // (105), length 3, container 0 and cell 5.
  Click(*window, TachCuongHoaWindow::ConfirmSplitAction);
  EXPECT_EQ(SentHex(), "690003000005");

  // The answer names the cell the held piece came from, so the new piece takes that cell and the
  // old one is let go.
  Answer(Sword, 5, 0);
  const auto shown = Player()->arrItemBag[5];
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->level, 0);
  EXPECT_TRUE(window->isSplitDone);
  EXPECT_EQ(window->equipItems[TachCuongHoaWindow::EquipSlot], nullptr);
  // The preview slot and the bag cell share one object; the result is not a copy.
  EXPECT_EQ(window->equipItems[TachCuongHoaWindow::PreviewSlot], shown);
  for (const auto& stone : window->stoneItems) EXPECT_EQ(stone, nullptr);
  ASSERT_NE(window->resultEffect, nullptr);
  EXPECT_EQ(window->resultEffect->templateId, 114);
  // An Update after the answer must not rebuild the preview from the now empty equipment slot.
  window->Update();
  EXPECT_EQ(window->equipItems[TachCuongHoaWindow::PreviewSlot], shown);
  Click(*window, TachCuongHoaWindow::SplitAction);
  EXPECT_EQ(Toasts().back(), u"Trang bị đã được tách cường hóa.");
  EXPECT_EQ(LastToastColor(), White);
  EXPECT_EQ(SentHex(), "");
  // Leaving the work tab and coming back ends the result state, and the next Update finds the
  // preview slot empty.
  window->SelectTab(EquipBagTabWindow::EquipmentTab);
  window->SelectTab(0);
  window->Update();
  EXPECT_EQ(window->equipItems[TachCuongHoaWindow::PreviewSlot], nullptr);

  // A worn piece lands at its type's cell; a container without cells changes nothing.
  Answer(Gloves, 0, 2);
  // The message said cell 0, but for container 2 the piece's type picks the cell.
  ASSERT_NE(Player()->arrItemBody[4], nullptr);
  EXPECT_EQ(Player()->arrItemBody[4]->id, Gloves);
  EXPECT_EQ(BadCraftLines(), 0);
  // Selecting the work tab clears the earlier result, so a set isSplitDone below could come only
  // from the refused answer.
  window->SelectTab(0);
  Answer(Sword, 6, 6);
  EXPECT_EQ(BadCraftLines(), 1);
  EXPECT_FALSE(window->isSplitDone);
  EXPECT_EQ(Player()->arrItemBag[6], nullptr);

  // Closed, the window is left alone: only the container changes.
  screen->CloseWindow(window.get());
  // Container 3 is the second worn set, where Rope's type gives cell 3 although the message says
  // 0.
  Answer(Rope, 0, 3);
  ASSERT_NE(Player()->arrItemBody2[3], nullptr);
  EXPECT_FALSE(window->isSplitDone);
}

}  // namespace
}  // namespace Nuvero::Game::Testing::TachCuongHoaWindowTestFile
