// The gem removal window: the preview of the gems returned and their cost, the gem filter, the
// request and the server's answer.
#include "features/crafting/TachNgocKhamWindow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/Caption.h"
#include "data/ItemOption.h"
#include "features/CraftResultFixture.h"
#include "features/crafting/CraftingMessageHandlers.h"
#include "features/items/ItemMoveRules.h"
#include "net/CommandTable.h"
#include "ui/ComboBox.h"
#include "ui/MessageDialog.h"
#include "ui/OptionList.h"
#include "ui/TabBar.h"
#include "ui/TouchRegion.h"
#include "world/CompositeEffect.h"

namespace Nuvero::Game::Testing::TachNgocKhamWindowTestFile {
namespace {

using Localization::Caption;

// Tests the gem removal window from the choice of a piece to the server's answer. Gems are written
// in a piece's option string, so most cases are a string put in and the stripped string, gem list
// and cost that come out after Update. The filter combo selects either all gems or one kind, and
// the same choice goes into the request. Answers come back as message -47 through the command
// table and change the player's bag whether or not the window is open. Option templates, gem
// templates and the upgrade table are set in SetUp and shared through DataCenter.
constexpr int32_t Red = static_cast<int32_t>(0xFFFF0000u);
constexpr int32_t White = static_cast<int32_t>(0xFFFFFFFFu);
constexpr int16_t FireGem = 406;
constexpr int16_t WaterGem = 407;

class TachNgocKhamWindowTest : public CraftResultFixture {
 protected:
  void SetUp() override {
    CraftResultFixture::SetUp();
    UseTestFonts();
    auto& data = DataCenter::GetInstance();
    // The gem ids go up to 411, so the template list must reach past them before they are filled.
    data.itemTemplates.resize(500);
    // Six gems named A to F, in the same order as the six gem options 199 to 204: option 199
    // stands for item 406, 200 for 407 and so on.
    for (int16_t gem = FireGem; gem < FireGem + 6; ++gem) {
      Template(gem, 32, 0, true);
      data.itemTemplates[static_cast<size_t>(gem)]->name =
          u"Ngọc " + std::u16string(1, u'A' + (gem - FireGem));
    }
    auto& options = data.itemOptionTemplates;
    // Ids without a template stay null. Just 199 to 204 get the gem type, which is what sets a gem
    // option apart from others in the string.
    options.assign(400, nullptr);
    for (int32_t id = 199; id <= 204; ++id) {
      options[static_cast<size_t>(id)] = std::make_shared<ItemOptionTemplate>(id);
      options[static_cast<size_t>(id)]->type = ItemOptionTemplate::TypeGem;
    }
    // Ordinary options without the gem type. Option 298 holds the count of gems in the piece,
    // which the window lowers as gems are removed.
    for (int32_t id : {0, 298}) options[static_cast<size_t>(id)] = std::make_shared<ItemOptionTemplate>(id);
    // Levels 0 to 3 need 1, 2, 3 and 4 gems; level 4 500.
    data.ngocKhamUpgrade = {1, 2, 3, 4, 500};
    CraftingMessageHandlers::Register(table);
  }

  // Clears whatever was queued on opening, so the request checks start from nothing.
  std::shared_ptr<TachNgocKhamWindow> Open() {
    auto window = MakeBagTabWindow<TachNgocKhamWindow>(screen.get(), u"Tách ngọc khảm");
    screen->OpenWindow(window);
    TakeQueued();
    return window;
  }

  // Chooses a bag item through the popup's "Chọn", then goes back to the work tab.
  static void Choose(TachNgocKhamWindow& window, const ItemPtr& item) {
    // Sets the tab index directly, without the handling that SelectTab runs, because the move is
    // made from the bag tab but must not count as a tab change.
    window.tabs->selectedIndex = window.GetLastTabIndex();
    ASSERT_TRUE(ItemMoves::RunMove(147, &window, item));
    window.tabs->selectedIndex = 0;
  }

  // The options string is the whole setup of a case: entries are split by semicolons, each
  // starting with its option id, and the fourth field of a gem entry is its level.
  ItemPtr Equipment(int32_t cell, const std::u16string& options) {
    auto item = Put(0, cell, Sword);
    item->strOptions = options;
    return item;
  }

  static void Click(TachNgocKhamWindow& window, int32_t action) {
    window.OnClick(TouchRegion(action, 0, 0, 0, 0, nullptr, &window), 0, 0);
  }

  // The removal answer: the new piece in a bag cell.
  void Answer(int16_t cell, const std::u16string& options, int8_t container = 0) {
    // The container byte follows the piece. It defaults to the bag, and 6 serves as a container
    // the handler refuses.
    DataWriter w;
    WriteEquipment(w, Sword, 0, cell, options);
    w.WriteByte(container);
    Message msg(-47, w.ToByteArray());
    table.Dispatch(msg);
  }

  // {id, amount} of the gem cells that hold a gem.
  static std::vector<std::pair<int32_t, int32_t>> Gems(const TachNgocKhamWindow& window) {
    std::vector<std::pair<int32_t, int32_t>> gems;
    // Empty cells are skipped, so the list compares by order and content and not by cell number.
    // Each returned gem must also be locked.
    for (const auto& gem : window.gemItems) {
      if (!gem) continue;
      EXPECT_TRUE(gem->isLock);
      gems.emplace_back(gem->id, gem->amount);
    }
    return gems;
  }

  CommandTable table;
};

// The cost is the number of gems returned, times 1.3 when one kind is chosen, cut to a whole
// number and then held at 600. For the level 1 gem alone that is 3 * 1.3 = 3.9, so 3; for 510 gems
// it is 663, so 600. All gems of two level 4 options would be 1020, also 600. The cap touches the
// cost and not the gems.
TEST_F(TachNgocKhamWindowTest, ThePreviewReturnsTheChosenGemsForTheirCost) {
  using GemList = std::vector<std::pair<int32_t, int32_t>>;
  struct Case {
    const char* name;
    std::u16string options;
    // Index in the filter combo: 0 is all gems, 1 the first gem of the piece, 2 the second.
    int32_t filterEntry;
    std::u16string previewOptions;
    GemList gems;
    int32_t cost;
  };
  const std::vector<Case> cases = {
      {"every gem: the gems of each level, their total as the cost",
       u"0,5;199,3,-1,0;200,9,-1,3",
       0,
       u"0,5",
       {{FireGem, 1}, {WaterGem, 10}},
       11},
      {"one kind: its gems, the cost times 1.3 truncated",
       u"0,5;199,3,-1,0;200,9,-1,3",
       2,
       u"0,5;199,3,-1,0",
       {{WaterGem, 10}},
       13},
      {"every gem capped at 600", u"199,3,-1,4;200,9,-1,4", 0, u"", {{FireGem, 510}, {WaterGem, 510}}, 600},
      {"one kind capped at 600", u"199,3,-1,4;200,9,-1,0", 1, u"200,9,-1,0", {{FireGem, 510}}, 600},
      {"the gem count option counts the gem options left",
       u"298,3;199,1,-1,0;200,1,-1,0;201,1,-1,1",
       3,
       u"298,2;199,1,-1,0;200,1,-1,0",
       {{FireGem + 2, 3}},
       3},
      {"every gem leaves a count of none",
       u"298,3;199,1,-1,0;200,1,-1,0;201,1,-1,1",
       0,
       u"298,0",
       {{FireGem, 1}, {WaterGem, 1}, {FireGem + 2, 3}},
       5},
      {"a level past the table sums the entries there are", u"199,1,-1,9", 0, u"", {{FireGem, 510}}, 510},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts over, because the piece goes into the same bag cell 3 every time.
    Fresh();
    auto window = Open();
    Choose(*window, Equipment(3, c.options));
    // The filter is set after the choice, since choosing a piece fills the combo and puts it back
    // on entry 0, and before Update, whose results are read below.
    window->gemFilterCombo->SetSelectedIndex(c.filterEntry);
    window->Update();
    const auto& preview = window->equipItems[TachNgocKhamWindow::PreviewSlot];
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->strOptions, c.previewOptions);
    // The piece itself keeps its gems.
    EXPECT_EQ(window->equipItems[TachNgocKhamWindow::EquipSlot]->strOptions, c.options);
    EXPECT_EQ(Gems(*window), c.gems);
    EXPECT_EQ(window->GoldCost(), c.cost);
    // Closing must give the held piece back to the cell it was taken from.
    screen->CloseWindow(window.get());
    EXPECT_NE(Player()->arrItemBag[3], nullptr);
  }

  // A piece without options: the preview is a copy, nothing returns, nothing is charged.
  Fresh();
  auto window = Open();
  auto plain = Equipment(3, u"");
  Choose(*window, plain);
  window->Update();
  const auto& preview = window->equipItems[TachNgocKhamWindow::PreviewSlot];
  ASSERT_NE(preview, nullptr);
  // Even with nothing to strip, the preview must be its own item, so that changes to it cannot
  // reach the held piece.
  EXPECT_NE(preview, plain);
  EXPECT_EQ(preview->id, plain->id);
  EXPECT_EQ(preview->strOptions, u"");
  EXPECT_TRUE(Gems(*window).empty());
  EXPECT_EQ(window->GoldCost(), 0);
}

// The combo and gemFilterIds are parallel lists: entry 0 carries -1 for all gems, and the others
// carry the item id of the gem whose name is shown. Visible rows are the number of entries up to
// 5, so three entries show 3 rows and seven show 5.
TEST_F(TachNgocKhamWindowTest, TheFilterListsEveryGemOfThePieceInFiveRowsAtMost) {
  auto window = Open();
  EXPECT_TRUE(window->gemFilterCombo->isHidden);
  struct Case {
    std::u16string options;
    std::vector<std::u16string> labels;
    std::vector<int32_t> ids;
    int32_t rows;
  };
  const std::vector<Case> cases = {
      {u"0,1;199,1,-1,0;200,1,-1,0", {u"Tách tất cả", u"Ngọc A", u"Ngọc B"}, {-1, FireGem, WaterGem}, 3},
      {u"199,1;200,1;201,1;202,1;203,1;204,1",
       {u"Tách tất cả", u"Ngọc A", u"Ngọc B", u"Ngọc C", u"Ngọc D", u"Ngọc E", u"Ngọc F"},
       {-1, 406, 407, 408, 409, 410, 411},
       5},
  };
  // Each piece gets its own cell, so the first has a free cell 3 to go back to when the second
  // takes its slot.
  int16_t cell = 3;
  for (const auto& c : cases) {
    Choose(*window, Equipment(cell++, c.options));
    EXPECT_FALSE(window->gemFilterCombo->isHidden);
    EXPECT_EQ(window->gemFilterCombo->options->labels, c.labels);
    EXPECT_EQ(window->gemFilterCombo->options->selectedIndex, 0);
    EXPECT_EQ(window->gemFilterCombo->visibleRows, c.rows);
    EXPECT_EQ(window->gemFilterIds, c.ids);
  }
  // The piece chosen first went home when the second replaced it.
  EXPECT_NE(Player()->arrItemBag[3], nullptr);
  // The bag tab lists only pieces with gems, packed to the front.
  Equipment(0, u"0,1");
  // At this point the bag has a piece without gems in cell 0 and the returned one in cell 3, while
  // the other is still held. The list skips the first, so its entry 0 has index 3.
  window->SelectTab(window->GetLastTabIndex());
  window->RunFrameLogic();
  ASSERT_NE(window->bagItems[0], nullptr);
  EXPECT_EQ(window->bagItems[0]->index, 3);
  EXPECT_EQ(window->bagItems[1], nullptr);
}

TEST_F(TachNgocKhamWindowTest, TheRemovalIsAskedSentAndItsAnswerShown) {
  auto window = Open();
  // Nothing placed: a red refusal; the empty slot sends the player to the bag.
  Click(*window, TachNgocKhamWindow::SplitAction);
  EXPECT_EQ(Toasts(), std::vector<std::u16string>{Caption::placeEquipmentToRemoveGems});
  EXPECT_EQ(LastToastColor(), Red);
  Click(*window, TachNgocKhamWindow::FirstSlotAction + TachNgocKhamWindow::EquipSlot);
  EXPECT_EQ(window->GetSelectedTab(), window->GetLastTabIndex());
  EXPECT_EQ(Toasts().back(), Caption::chooseItemToRemoveGems);
  EXPECT_EQ(LastToastColor(), White);
  window->SelectTab(0);
  EXPECT_EQ(SentHex(), "");

  auto piece = Equipment(5, u"199,3,-1,0;200,9,-1,3");
  Choose(*window, piece);
  // The piece is held by the window and gone from its cell until it is closed, replaced or
  // answered.
  EXPECT_EQ(Player()->arrItemBag[5], nullptr);
  window->Update();
  Click(*window, TachNgocKhamWindow::SplitAction);
  auto* dialog = dynamic_cast<MessageDialog*>(screen->GetTopWindow());
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->message,
            u"Tách ngọc khảm sẽ tiêu hao vàng theo cấp ngọc, tối đa 600 vàng. Bạn có muốn tiếp tục không?");
  EXPECT_EQ(SentHex(), "");
  Click(*window, TachNgocKhamWindow::ConfirmSplitAction);
  // Command -47 (D1), length 5, container 0, cell 5, then FFFF, which is the -1 of the entry for
  // all gems.
  EXPECT_EQ(SentHex(), "D10005000005FFFF");
  // Entry 1 is the fire gem, so the last two bytes turn into 0196, which is 406.
  window->gemFilterCombo->SetSelectedIndex(1);
  Click(*window, TachNgocKhamWindow::ConfirmSplitAction);
  EXPECT_EQ(SentHex(),
            "D10005000005"
            "0196");

  // The answer arrives under the dialog: the new piece stays in its cell and shows in the preview.
  Answer(5, u"200,9,-1,3");
  const auto& shown = Player()->arrItemBag[5];
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->strOptions, u"200,9,-1,3");
  EXPECT_TRUE(window->isSplitDone);
  // The answer names the held piece's own cell, so the new piece replaces it and the old one is
  // not put back.
  EXPECT_EQ(window->equipItems[TachNgocKhamWindow::EquipSlot], nullptr);
  EXPECT_EQ(window->equipItems[TachNgocKhamWindow::PreviewSlot], shown);
  EXPECT_TRUE(Gems(*window).empty());
  ASSERT_NE(window->resultEffect, nullptr);
  EXPECT_EQ(window->resultEffect->templateId, 114);
  // The result stays: "Tách" only says so.
  window->Update();
  // With the equipment slot empty, Update would normally have nothing to preview; the finished
  // state keeps the result in place.
  EXPECT_EQ(window->equipItems[TachNgocKhamWindow::PreviewSlot], shown);
  Click(*window, TachNgocKhamWindow::SplitAction);
  EXPECT_EQ(Toasts().back(), u"Trang bị đã được tách ngọc khảm.");
  EXPECT_EQ(LastToastColor(), White);
  EXPECT_EQ(SentHex(), "");
  // Another tab leaves it; back on the work tab the preview slot empties.
  window->SelectTab(EquipBagTabWindow::EquipmentTab);
  // The return to the work tab ends the finished state, so the preview is gone after the next
  // Update.
  window->SelectTab(0);
  window->Update();
  EXPECT_EQ(window->equipItems[TachNgocKhamWindow::PreviewSlot], nullptr);
  EXPECT_EQ(BadCraftLines(), 0);

  // Sorting the bag from the bag tab first sends a held piece home.
  Choose(*window, shown);
  window->SelectTab(window->GetLastTabIndex());
  Click(*window, BagTabWindow::SortAction);
  EXPECT_EQ(window->equipItems[TachNgocKhamWindow::EquipSlot], nullptr);
  EXPECT_NE(std::find(Player()->arrItemBag.begin(), Player()->arrItemBag.end(), shown),
            Player()->arrItemBag.end());

  // With the window closed an answer only changes the bag; one naming no container changes nothing.
  screen->CloseWindow(window.get());
  Answer(7, u"199,1,-1,0");
  ASSERT_NE(Player()->arrItemBag[7], nullptr);
  // The window object is still alive through the test's pointer, which makes it possible to see
  // that the answer did not reach it.
  EXPECT_EQ(window->equipItems[TachNgocKhamWindow::PreviewSlot], nullptr);
  EXPECT_FALSE(window->isSplitDone);
  Answer(8, u"", 6);
  EXPECT_EQ(Player()->arrItemBag[8], nullptr);
  // Counts the whole test, so this also shows that the earlier answers were accepted without a log
  // line.
  EXPECT_EQ(BadCraftLines(), 1);
}

// Here the answer does not replace the held piece. It still has to leave the window, and since its
// cell 5 is free it returns there as the same object, while the preview shows the new piece of
// cell 6.
TEST_F(TachNgocKhamWindowTest, AnAnswerForAnotherCellSendsTheHeldPieceHome) {
  auto window = Open();
  auto piece = Equipment(5, u"199,3,-1,0");
  Choose(*window, piece);
  Answer(6, u"");
  EXPECT_EQ(Player()->arrItemBag[5], piece);
  ASSERT_NE(Player()->arrItemBag[6], nullptr);
  EXPECT_EQ(window->equipItems[TachNgocKhamWindow::PreviewSlot], Player()->arrItemBag[6]);
  EXPECT_EQ(window->equipItems[TachNgocKhamWindow::EquipSlot], nullptr);
}

}  // namespace
}  // namespace Nuvero::Game::Testing::TachNgocKhamWindowTestFile
