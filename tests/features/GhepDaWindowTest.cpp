// The stone combine window: its combine figures and lines, the request, the automatic choice
// and the server's answer.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "core/DataWriter.h"
#include "core/Message.h"
#include "data/Caption.h"
#include "data/DataCenter.h"
#include "data/GameSettings.h"
#include "data/Item.h"
#include "data/ItemTemplate.h"
#include "features/crafting/CraftingMessageHandlers.h"
#include "features/crafting/GhepDaWindow.h"
#include "features/crafting/Stones.h"
#include "game/GameWorldFixture.h"
#include "net/CommandTable.h"
#include "ui/ComboBox.h"
#include "ui/MessageDialog.h"
#include "ui/OptionList.h"
#include "ui/RadioButton.h"
#include "ui/ScreenNotices.h"
#include "ui/TouchRegion.h"
#include "world/Character.h"
#include "world/CompositeEffect.h"

namespace Nuvero::Game::Testing::GhepDaWindowTestFile {
namespace {

using Localization::Caption;
using ItemPtr = std::shared_ptr<Item>;
using Line = GhepDaWindow::InfoLine;

constexpr int32_t Orange = static_cast<int32_t>(0xFFFF8700u);
constexpr int32_t Red = static_cast<int32_t>(0xFFFF0000u);

// Runs the stone window on made-up stone tables small enough to work out by hand. Stones are
// either placed straight into the window's entries or put into the bag for the automatic choice;
// answers go through the command table. The tests read the figures, the info lines and the queued
// bytes.
class GhepDaWindowTest : public GameWorldFixture {
 protected:
  void SetUp() override {
    GameWorldFixture::SetUp();
    UseTestFonts();
    auto& data = DataCenter::GetInstance();
    // The table must reach id 1005, the stone of the top level, whose level index 12 follows
    // directly on that of id 11.
    data.itemTemplates.assign(1100, nullptr);
    for (int16_t id = 0; id <= 11; ++id) Template(id);
    Template(1005);
    data.pointGhepDa.clear();
    data.bacKhoaGhepDa.clear();
    // Thirteen levels, each worth four times the one below: 1, 4, 16 and so on. Four stones of a
    // level are therefore exactly worth one of the next. The silver table is filled in the same
    // pass, so both have one entry for each level index.
    for (int64_t p = 1, i = 0; i < 13; ++i, p *= 4) {
      data.pointGhepDa.push_back(p);
      data.bacKhoaGhepDa.push_back(static_cast<int32_t>(1000 * (i + 1)));
    }
    Player()->arrItemBag.assign(30, nullptr);
    CraftingMessageHandlers::Register(table);
  }

  static void Template(int16_t id) {
    auto templ = std::make_shared<ItemTemplate>(id);
    templ->type = 21;
    templ->isXepChong = true;
    // The name ends in a single digit, the level index modulo 10, so id 3 is called "Đá 3". Index
    // 12 shares its digit with index 2.
    templ->name = u"Đá " + std::u16string(1, static_cast<char16_t>(u'0' + Stones::LevelIndex(id) % 10));
    DataCenter::GetInstance().itemTemplates[static_cast<size_t>(id)] = templ;
  }

  // Makes a stone that remembers a bag cell without putting it there, as if the window had already
  // taken it. Stones are locked unless told otherwise, since an unlocked one brings up the
  // question about locking.
  static ItemPtr Stone(int16_t id, int32_t amount, int32_t cell, bool locked = true) {
    auto stone = std::make_shared<Item>(id);
    stone->amount = amount;
    stone->index = cell;
    stone->isLock = locked;
    return stone;
  }
  ItemPtr Put(int32_t cell, int16_t id, int32_t amount = 1, bool locked = true) {
    auto stone = Stone(id, amount, cell, locked);
    Player()->arrItemBag.at(static_cast<size_t>(cell)) = stone;
    return stone;
  }

  std::shared_ptr<GhepDaWindow> Open() {
    auto window = MakeBagTabWindow<GhepDaWindow>(screen.get(), Caption::blacksmithFunctions[0]);
    screen->OpenWindow(window);
    TakeQueued();
    return window;
  }

  template <class T>
  static void Click(T& target, int32_t action) {
    target.OnClick(TouchRegion(action, 0, 0, 0, 0, nullptr, &target), 0, 0);
  }

  // Clears the placed stones before the next case, and at the end of a test so that the window
  // holds nothing it could give back to the bag.
  static void Empty(GhepDaWindow& window) {
    for (auto& entry : window.stoneItems) entry.reset();
  }

  CommandTable table;
};

TEST_F(GhepDaWindowTest, TheFiguresOfTheStonesPlaced) {
  struct Case {
    const char* name;
    std::vector<std::pair<int16_t, int32_t>> entries;  // id, amount
    int32_t resultLevelIndex;
    int32_t resultCount;
    int64_t rate;
    int64_t cost;
    std::vector<std::u16string> lines;
  };
  // Points 1, 4, 16, 64, ...; the cost of level index i is 1000 × (i + 1).
  const Case cases[] = {
      {"four of one kind",
       {{2, 1}, {2, 1}, {2, 1}, {2, 1}},
       2,
       1,
       100,
       4000,
       {u"- Ghép thành đá cấp 4", u"- Tỉ lệ thành công: 100%", u"- Tốn bạc khóa: 4.000"}},
      {"nine of one kind", {{2, 5}, {2, 4}}, 2, 2, 100, 8000, {u"- Ghép thành đá cấp 4 (x2)"}},
      {"three of one kind", {{1, 3}}, 1, 1, 75, 3000, {u"- Ghép thành đá cấp 3", u"- Tỉ lệ thành công: 75%"}},
      {"one stack of two", {{1, 2}}, 1, 1, 50, 3000, {u"- Ghép thành đá cấp 3"}},
      {"mixed kinds", {{0, 2}, {1, 1}}, 1, 1, 37, 3000, {u"- Ghép thành đá cấp 3"}},
      {"mixed kinds worth the next level", {{0, 12}, {1, 1}}, 1, 1, 100, 3000, {}},
      {"a single stone", {{3, 1}}, 3, 1, 25, 5000, {}},
      {"the top level", {{1005, 4}}, 12, 1, 0, 0, {Caption::stoneExceedsMax}},
  };
  auto window = Open();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Empty(*window);
    for (size_t i = 0; i < c.entries.size(); ++i)
      window->stoneItems[i] = Stone(c.entries[i].first, c.entries[i].second, static_cast<int32_t>(i));
    window->UpdateCombine();
    EXPECT_EQ(window->ResultLevelIndex(), c.resultLevelIndex);
    EXPECT_EQ(window->ResultStoneCount(), c.resultCount);
    EXPECT_EQ(window->SuccessRate(), c.rate);
    EXPECT_EQ(window->SilverCost(), c.cost);
    const auto lines = window->InfoLines();
    // The figures are worked out for a single stone too, but no lines are shown until there are
    // two.
    if (window->StoneCount() < 2) {
      EXPECT_TRUE(lines.empty());
      continue;
    }
    // A case may list just the first lines it cares about; those after them are not compared.
    ASSERT_GE(lines.size(), c.lines.size());
    for (size_t i = 0; i < c.lines.size(); ++i) {
      EXPECT_EQ(lines[i].text, c.lines[i]);
      EXPECT_EQ(lines[i].color, Orange);
    }
  }

  // The top level: the press only makes the warning blink for 50 ticks.
  Click(*window, GhepDaWindow::CombineAction);
  EXPECT_EQ(window->MaxLevelWarning(), 50);
  EXPECT_EQ(SentHex(), "");
  // The counter is set by hand on both sides of one blink change: at 45 the line is hidden, at 46
  // it shows.
  window->maxLevelWarningTicks = 45;
  EXPECT_TRUE(window->InfoLines().empty());
  window->maxLevelWarningTicks = 46;
  EXPECT_EQ(window->InfoLines().size(), 1u);

  // The cost is worked out in 64 bits.
  DataCenter::GetInstance().bacKhoaGhepDa[3] = 1'500'000'000;
  Empty(*window);
  window->stoneItems[0] = Stone(2, 12, 0);
  window->UpdateCombine();
  EXPECT_EQ(window->InfoLines().back().text, u"- Tốn bạc khóa: 4.500.000.000");
  // Paying silver names the silver.
  window->silverTypeRadios[1]->isSelected = false;
  window->silverTypeRadios[0]->isSelected = true;
  EXPECT_EQ(window->InfoLines().back().text, u"- Tốn bạc: 4.500.000.000");
  Empty(*window);
}

TEST_F(GhepDaWindowTest, TheCombineAsksBeforeLockingAndSendsTheBagCells) {
  auto window = Open();
  window->stoneItems[0] = Stone(1, 1, 4);
  window->UpdateCombine();
  Click(*window, GhepDaWindow::CombineAction);
  EXPECT_EQ(Toasts(), std::vector<std::u16string>{Caption::needAtLeastTwoStonesToCombine});
  EXPECT_EQ(LastToastColor(), Red);

  // All locked, paid with locked silver: no question.
  window->stoneItems[3] = Stone(1, 1, 9);
  window->UpdateCombine();
  Click(*window, GhepDaWindow::CombineAction);
  EXPECT_EQ(SentHex(), "6C0006010200040009");
  // An unlocked stone is asked about; the agree sends without asking.
  window->stoneItems[3]->isLock = false;
  Click(*window, GhepDaWindow::CombineAction);
  auto* dialog = dynamic_cast<MessageDialog*>(screen->GetTopWindow());
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->message, Caption::confirmCombineStonesWillLock);
  screen->CloseWindow(dialog);
  EXPECT_EQ(SentHex(), "");
  // The agreement goes straight to the window and must send the same bytes as the combine without
  // a question, although one stone is still unlocked.
  Click(*window, GhepDaWindow::ConfirmAction);
  EXPECT_EQ(SentHex(), "6C0006010200040009");
  Empty(*window);
}

TEST_F(GhepDaWindowTest, TheAutomaticChoicePrefersTheLowestLevelOfTheWantedLock) {
  struct Case {
    const char* name;
    std::vector<std::tuple<int16_t, int32_t, bool>> bag;  // id, amount, locked; cell = position
    int32_t maxIndex;
    std::vector<int32_t> takenCells;
  };
  // Locked silver is the default, so locked stones are wanted first. In the first case the full
  // four of level index 2 win over the lower level's three. In the second, two locked stones are
  // enough to pass over four unlocked ones. In the third no level has two stones, so single stones
  // up to index 1 are taken together.
  const Case cases[] = {
      {"four locked of level 2 beat three of level 1", {{1, 3, true}, {2, 4, true}, {0, 1, false}}, 5, {1}},
      {"unlocked stones only when the locked ones are too few", {{1, 4, false}, {2, 2, true}}, 5, {1}},
      {"no level reaching two: every stone up to the combo's level",
       {{0, 1, true}, {1, 1, true}, {2, 1, true}, {3, 1, true}},
       1,
       {0, 1}},
      {"unlocked stones when no locked stone fits", {{0, 1, false}, {1, 1, false}}, 5, {0, 1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Player()->arrItemBag.assign(30, nullptr);
    for (size_t i = 0; i < c.bag.size(); ++i) {
      const auto& [id, amount, locked] = c.bag[i];
      Put(static_cast<int32_t>(i), id, amount, locked);
    }
    auto window = Open();
    window->maxStoneLevelCombo->SetSelectedIndex(c.maxIndex);
    Click(*window, GhepDaWindow::AutoSelectAction);
    std::vector<int32_t> taken;
    for (const auto& entry : window->stoneItems) {
      if (entry) taken.push_back(entry->index);
    }
    // The entries are read in order, so this checks which cells were taken and also the order they
    // were placed in.
    EXPECT_EQ(taken, c.takenCells);
    for (const int32_t cell : c.takenCells)
      EXPECT_EQ(Player()->arrItemBag[static_cast<size_t>(cell)], nullptr);
    // Closing must put the taken stones back into their own cells, so each cell filled at the
    // start is filled again.
    screen->CloseWindow(window.get());
    for (size_t i = 0; i < c.bag.size(); ++i)
      EXPECT_NE(Player()->arrItemBag[i], nullptr) << "closing gives back";
  }
}

TEST_F(GhepDaWindowTest, TheChosenLevelSurvivesAReopening) {
  auto window = Open();
  window->maxStoneLevelCombo->SetSelectedIndex(6);
  // The index was set directly, so the window is told of the choice through its action. The level
  // is kept in the game settings, which is where a new window finds it.
  window->OnAction(GhepDaWindow::MaxStoneLevelAction, {}, nullptr);
  screen->CloseWindow(window.get());
  EXPECT_EQ(GameSettings::GetInstance().ReadByte(GhepDaWindow::MaxStoneLevelSetting), 6);
  auto again = Open();
  EXPECT_EQ(again->maxStoneLevelCombo->options->selectedIndex, 6);
  EXPECT_EQ(again->SilverTypeIndex(), 1) << "locked silver by default";
}

TEST_F(GhepDaWindowTest, TheAnswerShowsTheNewStoneOrToastsItWithoutTheWindow) {
  // The answer carries the silver 700 and the locked silver 600, then the two used cells 4 and 9,
  // and last the new stone with its cell. The order is the wire format.
  const auto answer = [](int16_t cell) {
    DataWriter w;
    w.WriteLong(700);
    w.WriteLong(600);
    w.WriteByte(2);
    w.WriteShort(4);
    w.WriteShort(9);
    w.WriteShort(3);  // the new stone: id 3, two of them, in bag cell `cell`
    w.WriteBoolean(true);
    w.WriteLong(-1);
    w.WriteInt(2);
    w.WriteShort(cell);
    return w.ToByteArray();
  };
  auto window = Open();
  Put(9, 2, 1);
  // One used stone is still in the bag and the other is held by the window, so the answer has to
  // clear both places.
  window->stoneItems[0] = Stone(2, 4, 4);
  Message msg(108, answer(12));
  table.Dispatch(msg);
  EXPECT_EQ(Player()->bac, 700);
  EXPECT_EQ(Player()->bacKhoa, 600);
  EXPECT_EQ(Player()->arrItemBag[9], nullptr);
  ASSERT_NE(Player()->arrItemBag[12], nullptr);
  EXPECT_EQ(Player()->arrItemBag[12]->id, 3);
  for (const auto& entry : window->stoneItems) EXPECT_EQ(entry, nullptr);
  ASSERT_NE(window->resultItem, nullptr);
  // The shown stone is a separate object, so letting it go later does not touch the one in the
  // bag.
  EXPECT_NE(window->resultItem, Player()->arrItemBag[12]);
  EXPECT_EQ(window->resultItem->id, 3);
  ASSERT_NE(window->resultEffect, nullptr);
  EXPECT_EQ(window->resultEffect->templateId, 114);
  // Selecting the bag moves the selection onto the new stone and lets the copy go.
  window->SelectTab(window->GetLastTabIndex());
  EXPECT_EQ(window->resultItem, nullptr);
  screen->CloseWindow(window.get());

  // The window is closed now, so the same answer is reported by a toast with the new stone's name.
  Message again(108, answer(13));
  table.Dispatch(again);
  EXPECT_EQ(Toasts().back(), u"Tự ghép thành Đá 3");
  // A stone cell outside the bag drops the whole answer.
  Message outside(108, answer(40));
  // The silver is set to a value the answer does not contain. It is still 1 afterwards, which
  // shows that cell 40, beyond the 30 of the bag, is noticed before the silver is changed.
  Player()->bac = 1;
  table.Dispatch(outside);
  EXPECT_EQ(Player()->bac, 1);
}

}  // namespace
}  // namespace Nuvero::Game::Testing::GhepDaWindowTestFile
