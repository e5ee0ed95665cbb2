// The ranking list kit: the row pool, the list with its header band, pooled rows and selection
// bar, the column table that binds rows only when their entry changed, the reward description with
// its tiers' item slots, and the shine text's lit run.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/DataCenter.h"
#include "data/DataNameChar.h"
#include "data/EventInfo.h"
#include "data/Item.h"
#include "features/events/views/UguiRankingList.h"
#include "features/events/views/UguiRankingRewardLines.h"
#include "features/events/views/UguiRankingRowPool.h"
#include "features/events/views/UguiRankingShineText.h"
#include "features/events/views/UguiRankingTable.h"
#include "features/events/views/UguiRankingText.h"
#include "render/FontTestSupport.h"
#include "render/GameFont.h"
#include "render/Graphics.h"
#include "ui/ScrollView.h"
#include "views/UguiItemSlot.h"
#include "views/UguiLabel.h"
#include "views/UguiRichText.h"
#include "views/ViewElementSupport.h"

namespace Nuvero::Game::Testing {
namespace {

// Tests the kit from its smallest part upwards: the row pool with plain numbers for rows, the text
// helpers, then the list, table, reward lines and shine text on real nodes. The pool and the list
// work in passes: Begin opens one, rows or headers are taken in between, and End hides what was
// not taken. The table runs on top of that list and calls its column functions only to bind a row,
// so counting those calls shows when a row was bound again. Scroll position, game tick and fonts
// are set by hand before the refresh that reads them.
constexpr int8_t Vertical = 1;

std::shared_ptr<ScrollView> List(int32_t height, int32_t itemSize, int32_t itemCount) {
  return std::make_shared<ScrollView>(Vertical, 4, 60, 300, height, itemSize, itemCount);
}

// A pool of plain slot numbers that records which are shown.
struct SlotPool {
  std::vector<bool> shown;
  // Both callbacks capture `this`, so a SlotPool must not be copied or moved: the copy would go on
  // writing to the first object's `shown`. That vector is declared before the pool so that it
  // exists when the callbacks run, and it grows by one entry per created slot, which makes the
  // slot number its index.
  UguiRankingRowPool<int32_t> pool{
      [this](int32_t index) {
        shown.push_back(false);
        return index;
      },
      [this](int32_t& slot, bool visible) { shown[static_cast<size_t>(slot)] = visible; }};
};

TEST(UguiRankingRowPoolTest, KeepsTheRowsThatFitPlusThreeAndGrowsOnlyForACollision) {
  struct Case {
    const char* what;
    int32_t height, itemSize;
    std::vector<int32_t> taken;
    int32_t rows;
    std::vector<int32_t> slots;
  };
  // The expected size is height / item size + 3: 154 / 22 + 3 = 10 and 5 / 1 + 3 = 8. An item goes
  // to slot index mod size, so 13 lands on 3. Items 2 and 12 both map to slot 2; the second finds
  // it taken in this pass and gets a new slot, 10, which brings the pool to 11.
  const std::vector<Case> cases = {
      {"a view 154 high with rows of 22", 154, 22, {0}, 10, {0}},
      {"a view 126 high with rows of 18", 126, 18, {3}, 10, {3}},
      {"item size 0 counts as 1", 5, 0, {1}, 8, {1}},
      {"items 2 and 12 land on one slot", 126, 18, {2, 12}, 11, {2, 10}},
      {"an index past the pool wraps", 154, 22, {13}, 10, {3}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SlotPool rows;
    const auto view = List(c.height, c.itemSize, 20);
    rows.pool.Begin();
    std::vector<int32_t> slots;
    for (const int32_t index : c.taken) slots.push_back(rows.pool.Take(*view, index));
    rows.pool.End();
    EXPECT_EQ(rows.pool.Count(), c.rows);
    EXPECT_EQ(slots, c.slots);
    for (int32_t i = 0; i < rows.pool.Count(); ++i) {
      const bool taken = std::find(slots.begin(), slots.end(), i) != slots.end();
      EXPECT_EQ(rows.shown[static_cast<size_t>(i)], taken) << "row " << i;
    }
  }
}

TEST(UguiRankingRowPoolTest, ARowLeftOutOfAPassIsHiddenAndShownAgainWhenTaken) {
  SlotPool rows;
  const auto view = List(154, 22, 20);
  for (const auto& pass : std::vector<std::vector<int32_t>>{{0, 1}, {1}, {0, 1}}) {
    rows.pool.Begin();
    for (const int32_t index : pass) rows.pool.Take(*view, index);
    rows.pool.End();
    // The passes with two entries are the ones that take item 0; item 1 is in all three.
    EXPECT_EQ(rows.shown[0], pass.size() == 2);
    EXPECT_TRUE(rows.shown[1]);
  }
  EXPECT_EQ(rows.pool.Count(), 10);
}

TEST(UguiRankingTextTest, RanksClassNamesAndEntriesOutOfRange) {
  EXPECT_EQ(UguiRankingText::Rank(0), u"1");
  EXPECT_EQ(UguiRankingText::Rank(41), u"42");
  auto& names = DataCenter::GetInstance().charClassNames;
  names.clear();
  auto ninja = std::make_shared<DataNameChar>(int8_t{0});
  ninja->name = u"Ninja";
  // Index 1 holds a null entry and index 2 lies just past the end. Both must give the same blank
  // name as -1, with no null or out-of-range access.
  names = {ninja, nullptr};
  EXPECT_EQ(UguiRankingText::ClassName(0), u"Ninja");
  for (const int32_t index : {-1, 1, 2}) EXPECT_EQ(UguiRankingText::ClassName(index), u"") << index;
  names.clear();
  const std::vector<int32_t> entries{5, 6};
  EXPECT_EQ(UguiRankingText::EntryAt<int32_t>(nullptr, 0), nullptr);
  for (const int32_t index : {-1, 2}) EXPECT_EQ(UguiRankingText::EntryAt(&entries, index), nullptr) << index;
  ASSERT_NE(UguiRankingText::EntryAt(&entries, 1), nullptr);
  EXPECT_EQ(*UguiRankingText::EntryAt(&entries, 1), 6);
}

struct Entry {
  std::u16string name;
};

class UguiRankingKitTest : public ElementTest {
 protected:
  using Table = UguiRankingTable<Entry>;

  UguiRankingKitTest() {
    // The layout points to the caption members and its functions capture the fixture, so both must
    // outlive it. The functions count their calls in `cellCalls`, which is how the tests see
    // whether a row was bound again. The rank comes from the index alone, the name from the entry.
    layout.columns = {{&rankCaption, 40,
                       [this](const Entry&, int32_t index) {
                         ++cellCalls;
                         return UguiRankingText::Rank(index);
                       }},
                      {&nameCaption, 120, [this](const Entry& entry, int32_t) {
                         ++cellCalls;
                         return entry.name;
                       }}};
    for (int32_t i = 0; i < 30; ++i)
      entries.push_back({u"P" + std::u16string(1, static_cast<char16_t>(u'a' + i))});
  }
  static bool Shown(const UguiLabel* label) { return label->Node()->ActiveSelf(); }
  static bool Shown(Node* node) { return node->ActiveSelf(); }
  // The texts of the row that shows list item `index`.
  std::vector<std::u16string> CellsOf(int32_t index) {
    // A pooled row does not say which item it shows, so it is found by its height in the list:
    // item 3 with rows of 18 stands at 54. Hidden rows are skipped because a position left from
    // earlier could match. When no row fits, the empty result fails the comparison.
    for (int32_t i = 0; i < list->Rows().Count(); ++i) {
      auto& row = *list->Rows()[static_cast<size_t>(i)];
      if (!Shown(row.Root()) || PositionOf(row.Root()).second != static_cast<float>(index * view->itemSize))
        continue;
      std::vector<std::u16string> texts;
      for (const auto* cell : row.Cells())
        if (Shown(cell)) texts.push_back(cell->Text());
      return texts;
    }
    return {};
  }

  std::u16string rankCaption = u"Hạng";
  std::u16string nameCaption = u"Tên";
  Table::Layout layout;
  std::vector<Entry> entries;
  int32_t cellCalls = 0;
  std::shared_ptr<ScrollView> view = List(126, 18, 30);
  std::unique_ptr<UguiRankingList> list = UguiRankingList::Create(root.get(), "ranks");
};

TEST_F(UguiRankingKitTest, AListWithoutItsViewShowsNothingAndItsRowsComeBackUnchanged) {
  Table::Refresh(*list, view.get(), &layout, &entries);
  EXPECT_TRUE(Shown(list->Root()));
  // Seven rows of 18 fit in 126 and two more are bound beyond them, so two columns give 2 x 9 = 18
  // calls.
  EXPECT_EQ(cellCalls, 2 * 9) << "nine rows are visible";
  EXPECT_EQ(CellsOf(3), (std::vector<std::u16string>{u"4", u"Pd"}));
  EXPECT_EQ(PositionOf(list->HeaderGroup()), (std::pair<float, float>{4, 60}));

  Table::Refresh(*list, nullptr, &layout, &entries);
  EXPECT_FALSE(Shown(list->Root()));
  for (int32_t i = 0; i < list->Rows().Count(); ++i)
    EXPECT_FALSE(Shown(list->Rows()[static_cast<size_t>(i)]->Root()));

  cellCalls = 0;
  Table::Refresh(*list, view.get(), &layout, &entries);
  EXPECT_TRUE(Shown(list->Root()));
  // Hiding the list does not unbind its rows: they return with their old texts and no column
  // function is called.
  EXPECT_EQ(cellCalls, 0);
  EXPECT_EQ(CellsOf(3), (std::vector<std::u16string>{u"4", u"Pd"}));
}

TEST_F(UguiRankingKitTest, ARowKeepsItsCellsWhileItsEntryStaysAndScrollingReSetsThem) {
  Table::Refresh(*list, view.get(), &layout, &entries);
  cellCalls = 0;
  for (int i = 0; i < 3; ++i) Table::Refresh(*list, view.get(), &layout, &entries);
  EXPECT_EQ(cellCalls, 0) << "unchanged rows set no cell";
  // Ten rows: item 10 lands on item 0's pooled row once the list has scrolled past it.
  view->scrollOffset = 10 * 18;
  // The index has to match the offset set above, 180 / 18 = 10. Item 10 reads "11" and "Pk", since
  // ranks count from 1 and the names run on from "Pa".
  view->scrollIndex = 10;
  Table::Refresh(*list, view.get(), &layout, &entries);
  EXPECT_GT(cellCalls, 0);
  EXPECT_EQ(CellsOf(10), (std::vector<std::u16string>{u"11", u"Pk"}));
  cellCalls = 0;
  // The entries and the scroll position stay the same, so only the mode can cause the new binding.
  layout.mode = 1;
  Table::Refresh(*list, view.get(), &layout, &entries);
  EXPECT_GT(cellCalls, 0) << "a new mode binds again";
}

TEST_F(UguiRankingKitTest, FewerHeadersHideTheSurplusAndMoreCreateLabels) {
  std::vector<std::u16string> captions{u"A", u"B", u"C", u"D", u"E"};
  struct Case {
    size_t headers;
    size_t labels;
  };
  // The cases run in this order on one list. Labels are added and hidden but not removed, so two
  // headers after four still leave four labels, and five add just one.
  for (const auto& c : std::vector<Case>{{4, 4}, {2, 4}, {5, 5}}) {
    list->Begin(view.get(), UguiRankingList::PanelFillIconId);
    for (size_t i = 0; i < c.headers; ++i)
      list->Header(captions[i], static_cast<int32_t>(i) * 50, UguiRankingList::HeaderColor);
    list->End();
    ASSERT_EQ(list->HeaderLabels().size(), c.labels);
    for (size_t i = 0; i < c.labels; ++i) {
      EXPECT_EQ(Shown(list->HeaderLabels()[i]), i < c.headers) << c.headers << " headers, label " << i;
      if (i < c.headers) {
        EXPECT_EQ(list->HeaderLabels()[i]->Text(), captions[i]);
        EXPECT_EQ(list->HeaderLabels()[i]->Y(), UguiRankingList::HeaderTextY);
      }
    }
  }
}

TEST_F(UguiRankingKitTest, TheSelectionBarNeedsAWidthAndAnItemSize) {
  struct Case {
    const char* what;
    int32_t itemSize, selectionWidth;
    bool bar;
  };
  for (const auto& c : std::vector<Case>{{"a selected row", 18, 290, true},
                                         {"selection width 0", 18, 0, false},
                                         {"item size 0", 0, 290, false}}) {
    SCOPED_TRACE(c.what);
    auto list2 = UguiRankingList::Create(root.get(), c.what);
    const auto list2View = List(126, c.itemSize, 5);
    list2->Begin(list2View.get(), UguiRankingList::PanelFillIconId);
    // Item 1 is marked as selected in all three cases, so a missing bar can come only from the
    // zero width or the zero item size. The last two arguments are the bar's left edge and its
    // width.
    auto& row = list2->Row(1, true, 5, c.selectionWidth);
    list2->End();
    EXPECT_EQ(row.SelectionShown(), c.bar);
    EXPECT_EQ(Shown(row.Selection()->Node()), c.bar);
    if (c.bar) {
      const auto bar = SolidOf(row.Selection());
      EXPECT_EQ(bar.x, 5);
      EXPECT_EQ(bar.w, 290);
      EXPECT_EQ(bar.h, 18);
    }
  }
}

TEST_F(UguiRankingKitTest, RewardTiersStandBetweenTheDescriptionLines) {
  UguiRankingRewardLines rewards(root.get(), "rewards");
  EventInfo info;
  for (int32_t t = 0; t < 2; ++t) {
    info.tierItems.emplace_back();
    for (int32_t k = 0; k < 3; ++k) info.tierItems.back().push_back(std::make_shared<Item>());
  }
  const std::vector<std::u16string> lines{u"một", u"hai", u"ba", u"bốn", u"năm", u"sáu"};
  const auto description = List(100, 20, 4);
  rewards.Refresh(description.get(), &lines, &info, 4, info.tierItems[1][1].get(), -15, -10);
  EXPECT_TRUE(Shown(rewards.Root()));
  ASSERT_EQ(rewards.UsedSlots(), 6u);
  // Slots in a tier stand 35 apart, and the second tier lies 60 lower, which is three lines of 20.
  // Slot i holds item i % 3 of tier i / 3, so slot 4 is the middle item of the second tier.
  const std::vector<std::pair<float, float>> expected{{4, 95},  {39, 95},  {74, 95},
                                                      {4, 155}, {39, 155}, {74, 155}};
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(PositionOf(rewards.Slots()[i]->Root()), expected[i]) << "slot " << i;
    EXPECT_EQ(rewards.Slots()[i]->GetItem(), info.tierItems[i / 3][i % 3]);
  }
  // Four list items: the first four lines only.
  ASSERT_EQ(rewards.Lines().size(), 4u);
  for (size_t k = 0; k < 4; ++k) {
    EXPECT_EQ(rewards.Lines()[k]->Text(), lines[k]);
    EXPECT_EQ(rewards.Lines()[k]->Y(), static_cast<int32_t>(k) * 20 + UguiRankingRewardLines::LineY);
  }

  // This removes the tier that held the selected item, so the next call passes null instead of a
  // pointer to it. The three unused slots stay in the list, hidden.
  info.tierItems.pop_back();
  rewards.Refresh(description.get(), &lines, &info, 4, nullptr, -15, -10);
  EXPECT_EQ(rewards.UsedSlots(), 3u);
  for (size_t i = 3; i < 6; ++i) EXPECT_FALSE(Shown(rewards.Slots()[i]->Root())) << "slot " << i;
  rewards.Refresh(description.get(), nullptr, &info, 4, nullptr, -15, -10);
  EXPECT_FALSE(Shown(rewards.Root()));
}

TEST_F(UguiRankingKitTest, TheShineRunsAlongTheTextWithTheGameTick) {
  struct Case {
    int32_t tick;
    std::vector<int32_t> lit;
  };
  // Fonts of 8 pixels per character.
  GameFont::ResetForTests();
  Graphics::ResetFontsForTests();
  Graphics::ttfFace = Graphics::seagullFace = Graphics::rockwellFace = Graphics::mangCauFace =
      std::make_shared<FixedFace>(8.0f);
  Graphics::fontAtlasZoom = 1;
  GameFont::InitRenderers();
  const std::u16string five = u"Vô đị";
  const int32_t width = GameFont::GetWidth(GameFont::regular, u"V");
  ASSERT_GT(width, 0);
  UguiRankingShineText shine(root.get(), "shine");
  // The head of the lit run is tick / 10 mod 5, and the run covers it and the character before it:
  // tick 30 gives head 3 and lights 2 and 3, tick 70 gives 7 mod 5 = 2 and lights 1 and 2. At tick
  // 0 nothing stands before character 0, so it is lit alone.
  for (const auto& c : std::vector<Case>{{30, {2, 3}}, {0, {0}}, {70, {1, 2}}, {49, {3, 4}}}) {
    DataCenter::GetInstance().gameTick = c.tick;
    shine.Refresh(GameFont::regular, five, 100, 40, UguiRankingList::HeaderColor, 10, -2, 2);
    ASSERT_EQ(shine.Characters().size(), 5u);
    for (int32_t i = 0; i < 5; ++i) {
      const auto* label = shine.Characters()[static_cast<size_t>(i)];
      const bool lit = std::find(c.lit.begin(), c.lit.end(), i) != c.lit.end();
      EXPECT_EQ(label->Color(), lit ? UguiRankingShineText::ShineColor : UguiRankingList::HeaderColor)
          << "tick " << c.tick << ", character " << i;
      EXPECT_EQ(label->Y(), lit ? 38 : 40) << "tick " << c.tick << ", character " << i;
      EXPECT_EQ(label->Text(), five.substr(static_cast<size_t>(i), 1));
      // Half the text's width is taken off the centre: with characters 8 wide, the five labels
      // start at 80, 88, 96, 104 and 112.
      EXPECT_EQ(label->X(), 100 + i * width - 5 * width / 2) << "centred on 100";
    }
  }
  EXPECT_EQ(UguiRankingShineText::ShineHead(30, 0, 5), 0) << "a delay of 0 counts as 1 (30 mod 5)";
  // The same text object changed in place is laid out again.
  std::u16string changing = u"abc";
  shine.Refresh(GameFont::regular, changing, 100, 40, -1, 10, -2, 2);
  changing = u"xy";
  // The string object is the same as in the call before, so a comparison by address would miss the
  // change; the contents have to be compared. The third label is left over from the longer text
  // and must be hidden.
  shine.Refresh(GameFont::regular, changing, 100, 40, -1, 10, -2, 2);
  EXPECT_EQ(shine.Characters()[1]->Text(), u"y");
  EXPECT_FALSE(Shown(shine.Characters()[2]));
  shine.Refresh(GameFont::regular, u"", 100, 40, -1, 10, -2, 2);
  EXPECT_FALSE(Shown(shine.Root()));
  // The tick and the fonts are global, so they are put back for the tests that run afterwards.
  DataCenter::GetInstance().gameTick = 0;
  GameFont::ResetForTests();
  Graphics::ResetFontsForTests();
}

}  // namespace
}  // namespace Nuvero::Game::Testing
