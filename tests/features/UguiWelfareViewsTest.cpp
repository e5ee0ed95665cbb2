// The retained views of the event, first top-up, lucky draw and mod update windows against their
// windows, and the welfare registration table that puts every view of the group in place.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "core/DataWriter.h"
#include "core/Message.h"
#include "data/Caption.h"
#include "data/DataCenter.h"
#include "data/Item.h"
#include "features/EventMessageWriter.h"
#include "features/WelfareViewFixture.h"
#include "features/events/EventWindow.h"
#include "features/events/FirstTopUpWindow.h"
#include "features/events/LuckyDrawWindow.h"
#include "features/events/ModUpdateWindow.h"
#include "features/events/RewardInfoPopup.h"
#include "features/events/views/UguiEventView.h"
#include "features/events/views/UguiFirstTopUpView.h"
#include "features/events/views/UguiLuckyDrawView.h"
#include "features/events/views/UguiModUpdateView.h"
#include "features/events/views/UguiRewardInfoPopupWidget.h"
#include "features/events/views/UguiWelfareFill.h"
#include "features/events/views/UguiWelfareIcon.h"
#include "features/events/views/UguiWelfareViewsRegistration.h"
#include "game/GameWorldFixture.h"
#include "platform/RetainedNode.h"
#include "ui/ScrollView.h"
#include "views/UguiDraw.h"
#include "views/UguiIcon.h"
#include "views/UguiItemSlot.h"
#include "views/UguiLabel.h"
#include "views/UguiShapes.h"
#include "views/UguiViews.h"
#include "views/ViewTestSupport.h"

namespace Nuvero::Game::Testing::UguiWelfareViewsTestFile {
namespace {

using Bytes = std::vector<uint8_t>;
using View = UguiEventView;

// A missing node counts as hidden, so a check for "not shown" also holds where the view made no
// node. The state asked for is that in the hierarchy, so a node inside a hidden group counts as
// hidden too.
bool Shown(const Engine::Platform::RetainedNode* node) {
  return node != nullptr && node->ActiveInHierarchy();
}
bool Shown(const UguiLabel* label) {
  return label != nullptr && Shown(label->Node());
}

using UguiWelfareViewsTest = WelfareViewFixture;

// ---- The event window -----------------------------------------------------------------------------

class UguiEventViewTest : public WelfareViewFixture {
 protected:
  // Builds the window from the payload, keeps it in `event` and returns the view bound to it. Call
  // it before Select or any use of `event`, which is null until then. The message is a local and
  // is gone when Open returns.
  View& Open(const Bytes& payload) {
    Message msg(122, payload);
    event = std::make_shared<EventWindow>(screen.get(), msg);
    return Bind<View>(event);
  }
  // The tick after the switch lets the view take over the window's new state. Tests that write
  // window fields directly need a Tick of their own for the same reason before they read the view.
  void Select(int32_t tab) {
    event->SelectTab(tab);
    Tick();
  }
  std::shared_ptr<EventWindow> event;
};

// Three recipes cover three materials, one material and none. A material is written as id, need
// and amount held: {11, 5, 2} needs 5 and holds 2, so its label reads "(2)" in red.
TEST_F(UguiEventViewTest, ExchangeRowsShowCountsSignsAndLocksOnTheWindowsGrids) {
  auto& eventView = Open(EventMessage()
                             .Byte(3)
                             .Recipe(1, {{11, 5, 2}, {12, 1, 1}, {13, 4, 9}}, 30, 1)
                             .Recipe(2, {{11, 3, 3}}, 31, 1)
                             .Recipe(3, {}, 32, 1)
                             .Byte(0)
                             .Byte(0)
                             .Tail(false, 0, {}, 0, 0, 0)
                             .Data());
  EXPECT_EQ(eventView.ViewName(), "Nuvero Event");
  // Only the second reward is unlocked by hand, so that the page holds both lock texts: row 0
  // keeps the flag it was loaded with and reads "(khóa)", row 1 reads "(k.khóa)".
  event->rewards[1]->isLock = false;
  Tick();
  auto& page = eventView.Exchange();
  EXPECT_TRUE(page.IsShown());
  ASSERT_EQ(page.Rows().Count(), 3);

  // Each material: its count below its grid, red below the need; "+" after all but the last.
  struct Cell {
    size_t row, material;
    const char16_t* count;
    int32_t color;
    bool plus;
  };
  // 2 held of 5 is red, 9 of 4 is white, and 1 of 1 is white as well: holding exactly the need is
  // enough. The single material of row 1 is also its last, hence no plus.
  for (const Cell& c :
       {Cell{0, 0, u"(2)", View::RedColor, true}, Cell{0, 1, u"(1)", View::WhiteColor, true},
        Cell{0, 2, u"(9)", View::WhiteColor, false}, Cell{1, 0, u"(3)", View::WhiteColor, false}}) {
    auto& row = *page.Rows()[c.row];
    auto& cell = *row.Materials().Cells()[c.material];
    // Positions are worked out from the window's own grid, not from fixed numbers, so the labels
    // have to follow wherever the window lays out its slots.
    const GridView& grid = *event->ExchangeMaterialSlots()[c.row][c.material];
    EXPECT_EQ(cell.Count()->Text(), c.count) << c.row << "/" << c.material;
    EXPECT_EQ(cell.Count()->Color(), c.color) << c.row << "/" << c.material;
    EXPECT_EQ(cell.Count()->X(), grid.cx + grid.cellSize / 2);
    EXPECT_EQ(cell.Count()->Y(), grid.cy + grid.cellSize + View::CountGap);
    EXPECT_EQ(Shown(cell.Plus()), c.plus) << c.row << "/" << c.material;
    if (c.plus) {
      EXPECT_EQ(cell.Plus()->X(), grid.cx + grid.cellSize + View::ExchangeRow::PlusGap);
    }
  }
  // "=" after the last material, the reward with its lock text; a recipe without grids shows none.
  const GridView& last = *event->ExchangeMaterialSlots()[0][2];
  // The sign hangs on the right edge of the third grid, the last one of this recipe, and uses a
  // gap of its own, not that of the plus signs.
  EXPECT_EQ(page.Rows()[0]->EqualsSign()->X(), last.cx + last.cellSize + View::ExchangeRow::EqualsGap);
  EXPECT_EQ(page.Rows()[0]->EqualsSign()->Y(), last.cy + View::SignY);
  EXPECT_EQ(page.Rows()[0]->LockText()->Text(), u"(khóa)");
  EXPECT_EQ(page.Rows()[1]->LockText()->Text(), u"(k.khóa)");
  EXPECT_TRUE(Shown(page.Rows()[1]->ResultGroup()));
  EXPECT_FALSE(Shown(page.Rows()[2]->ResultGroup()));
  EXPECT_EQ(page.Rows()[2]->Materials().Cells().Count(), 0);

  // Every row is set whatever the scroll; a shorter count array shows no count there.
  event->exchangeScroll->ScrollTo(2);
  // Row 0 now has one held amount and no needs. Material 0 still holds 2 but has nothing to fall
  // short of, so it turns from red to white. Material 1 has lost its amount and hides its label,
  // while its cell stays: the number of cells does not follow the count arrays.
  event->materialHas[0].resize(1);
  event->materialNeeds[0].clear();
  Tick();
  EXPECT_EQ(page.Rows().Count(), 3);
  EXPECT_EQ(page.Rows()[0]->Materials().Cells().Count(), 3);
  EXPECT_EQ(page.Rows()[0]->Materials().Cells()[0]->Count()->Color(), View::WhiteColor);
  EXPECT_FALSE(Shown(page.Rows()[0]->Materials().Cells()[1]->Count()));
}

// Eight trays are more than fit in view. Each needs 1000 gold: tray 0 has 1234567 and shows it in
// white, the others have 999, one short, and show it in red. Unlike in the exchange rows, the last
// material has a plus too, since the gold comes after it.
TEST_F(UguiEventViewTest, TraysInViewArePooledWithTheirGoldAndEveryMaterialFollowedByPlus) {
  EventMessage message;
  message.Byte(0).Byte(8);
  for (int8_t r = 0; r < 8; ++r) message.Wedding(r, {{11, 2, 2}, {12, 2, 1}}, 1000, r == 0 ? 1234567 : 999);
  auto& eventView = Open(message.Byte(0).Tail(false, 0, {}, 0, 0, 0).Data());
  Select(View::WeddingTab);
  auto& page = eventView.Wedding();
  // Lists which tray each row in use stands for. A row's place in the pool is not its tray number:
  // once scrolled, entry 0 may hold tray 2.
  const auto bound = [&] {
    std::vector<int32_t> rows;
    for (int32_t i = 0; i < page.Rows().Count(); ++i)
      rows.push_back(page.Rows()[static_cast<size_t>(i)]->BoundRow());
    return rows;
  };
  // At the top, trays 0 to 3 are in view and 4 is the spare row below; there is none above tray 0.
  EXPECT_EQ(bound(), (std::vector<int32_t>{0, 1, 2, 3, 4}));
  auto& first = *page.Rows()[0];
  EXPECT_EQ(first.GoldCount()->Text(), u"(1.234.567)");
  EXPECT_EQ(first.GoldCount()->Color(), View::WhiteColor);
  EXPECT_EQ(page.Rows()[1]->GoldCount()->Text(), u"(999)");
  EXPECT_EQ(page.Rows()[1]->GoldCount()->Color(), View::RedColor);
  for (size_t m = 0; m < 2; ++m) EXPECT_TRUE(Shown(first.Materials().Cells()[m]->Plus())) << m;

  // Scrolled down: the rows one either side of the view stay, the others are hidden and reused.
  event->weddingScroll->ScrollTo(3);
  Tick();
  // From tray 3 on, 3 to 6 are in view, with 2 and 7 as the spare rows on either side. Six rows
  // were made in total, not five and then six more, so the first five were used again.
  EXPECT_EQ(bound(), (std::vector<int32_t>{2, 3, 4, 5, 6, 7}));
  EXPECT_EQ(page.Rows().Created(), 6);
  // Entry 0 now stands for tray 2. Text left over from tray 0 would still read 1.234.567 here.
  EXPECT_EQ(page.Rows()[0]->GoldCount()->Text(), u"(999)");
}

TEST_F(UguiEventViewTest, MilestoneMarksSpreadOverTheScaleAndAlternateTheirLabels) {
  auto& eventView = Open(EventMessage().Byte(0).Byte(0).Byte(0).Tail(false, 0, {}, 12345, 0, 0).Data());
  Select(View::MilestoneTab);
  auto& box = eventView.Milestones().CommonBox();
  EXPECT_EQ(box.Current()->Text(), u"Hiện tại: 12.345 điểm");
  const int32_t left = View::MilestonePage::BoxX + View::MilestoneBox::LineLeft;
  const int32_t top = event->GetContentTop() + View::MilestonePage::CommonBoxGap;
  struct Case {
    size_t count;
    int32_t step;
  };
  // The scale is 150 wide and is shared out between the gaps: 7 marks have 6 gaps of 25, 4 marks
  // have 3 of 50. A single mark has no gap to divide by and sits at the left end. The falling
  // counts also check that surplus marks go away.
  for (const Case& c : {Case{7, 25}, Case{4, 50}, Case{1, 0}}) {
    event->commonMilestonePoints.assign(c.count, 1000);
    Tick();
    ASSERT_EQ(box.Marks().Count(), static_cast<int32_t>(c.count));
    for (size_t i = 0; i < c.count; ++i) {
      auto& mark = *box.Marks()[i];
      EXPECT_EQ(mark.PointLabel()->X(), left + static_cast<int32_t>(i) * c.step) << c.count << " " << i;
      EXPECT_EQ(mark.PointLabel()->Y(), i % 2 == 0 ? top + 12 : top + 44) << c.count << " " << i;
      EXPECT_EQ(mark.PointLabel()->Text(), u"1.000");
      // Five reward grids: the marks past them show no slot.
      EXPECT_EQ(Shown(mark.Slot().Root()), i < 5);
    }
  }
  // The last case left one mark. Its slot label writes the number without the thousands dot that
  // the point label has.
  EXPECT_EQ(box.Marks()[0]->SlotLabel()->Text(), u"(1000)");
}

TEST_F(UguiEventViewTest, TheTopListShowsTenRowsAndThePreviewOnlyForAListedRank) {
  // The payload gives two ranks of rewards, of 12 and 2 items, but no players, so the page starts
  // with its empty label and no preview.
  auto& eventView = Open(EventMessage().Byte(0).Byte(0).Byte(0).Tail(true, 0, {12, 2}, 0, 0, 0).Data());
  Select(View::RankingTab);
  auto& page = eventView.Ranking();
  EXPECT_TRUE(Shown(page.EmptyLabel()));
  EXPECT_EQ(page.Rows().Count(), 0);
  EXPECT_FALSE(Shown(page.Preview()));

  // The three lists are read by the same index, so each player adds one entry to each. Fifteen
  // players are five more than the page shows; their points fall from 15000 to 1000.
  for (int8_t i = 0; i < 15; ++i) {
    event->topRanks.push_back(static_cast<int8_t>(i + 1));
    event->topNames.push_back(u"Người " + std::u16string(1, static_cast<char16_t>(u'A' + i)));
    event->topPoints.push_back(1000 * (15 - i));
  }
  Tick();
  EXPECT_FALSE(Shown(page.EmptyLabel()));
  ASSERT_EQ(page.Rows().Count(), 10);
  for (size_t i = 0; i < 10; ++i) {
    auto& row = *page.Rows()[i];
    const bool top = i < 3;
    EXPECT_EQ(Shown(row.Highlight().Icon()->Node()), top) << i;
    EXPECT_EQ(row.Name()->Color(), top ? View::RankingPage::TopRowColor : View::RankingPage::RowColor) << i;
    EXPECT_EQ(row.Name()->Y(), event->GetContentTop() + 42 + 18 * static_cast<int32_t>(i));
  }
  EXPECT_EQ(page.Rows()[0]->Points()->Text(), u"15.000");
  EXPECT_EQ(page.Rows()[9]->Rank()->Text(), u"10");

  // The preview: hidden at -1 and past the list; a rank of twelve rewards fills the eight slots,
  // one of two leaves six empty.
  struct Case {
    int32_t selected;
    bool shown;
    size_t rewards;
  };
  // Two ranks have rewards, so index 10 lies past them and hides the preview just as -1 does.
  for (const Case& c : {Case{-1, false, 0}, Case{10, false, 0}, Case{0, true, 8}, Case{1, true, 2}}) {
    event->selectedTopReward = c.selected;
    Tick();
    EXPECT_EQ(Shown(page.Preview()), c.shown) << c.selected;
    if (!c.shown) continue;
    ASSERT_EQ(page.PreviewSlots().Count(), 8) << c.selected;
    for (size_t i = 0; i < 8; ++i) {
      const auto& shownItem = page.PreviewSlots()[i]->GetItem();
      // For rank index 1, slots 2 to 7 must be empty after rank index 0 filled them. The
      // comparison with `rewards` also keeps the test from reading past a list of two.
      EXPECT_EQ(shownItem, i < c.rewards ? event->TopRewards()[static_cast<size_t>(c.selected)][i] : nullptr)
          << i;
    }
    // The index counts from zero and the title from one: index 0 gives "TOP 1". Adding to u'1'
    // makes a single digit, which is enough for the two ranks shown.
    EXPECT_EQ(page.PreviewTitle()->Text(),
              u"Quà TOP " + std::u16string(1, static_cast<char16_t>(u'1' + c.selected)));
  }
}

// ---- The small views ------------------------------------------------------------------------------

TEST_F(UguiWelfareViewsTest, TheFirstTopUpGiftShowsItsPictureAndTheSlotsOnTheWindowsViews) {
  DataWriter out;
  // Four items back to back, with no count ahead of them, unlike the lucky draw payload, which
  // starts with one.
  for (int16_t id : {PlainItem, PlainItem, Food, PlainItem}) {
    out.WriteShort(id);
    out.WriteBoolean(false);
    out.WriteLong(0);
    out.WriteInt(1);
    out.WriteShort(0);
  }
  Message msg(122, out.ToByteArray());
  auto gift = std::make_shared<FirstTopUpWindow>(screen.get(), msg);
  auto& giftView = Bind<UguiFirstTopUpView>(gift);
  gift->selectedSlot = 2;
  Tick();
  EXPECT_EQ(giftView.Background().Applied().Id(), 671);
  EXPECT_FALSE(Shown(giftView.Frame()->Root()));
  ASSERT_EQ(giftView.Slots().Count(), 4);
  const auto zoom = static_cast<float>(UguiDraw::Zoom());
  for (size_t i = 0; i < 4; ++i) {
    auto& slot = *giftView.Slots()[i];
    // Window coordinates are unzoomed and grow downwards, while the node's are zoomed and grow
    // upwards, so y changes sign.
    EXPECT_FLOAT_EQ(slot.Root()->AnchoredPosition().x, zoom * static_cast<float>(gift->slotViews[i]->cx))
        << i;
    EXPECT_FLOAT_EQ(slot.Root()->AnchoredPosition().y, -zoom * static_cast<float>(gift->slotViews[i]->cy))
        << i;
    EXPECT_EQ(slot.GetItem(), gift->rewardItems[i]);
    EXPECT_EQ(Shown(slot.Selection()->Root()), i == 2) << i;
  }
}

TEST_F(UguiWelfareViewsTest, TheLuckyDrawShowsEveryCellAndBlinksTheFirstWinningPrizeOnly) {
  DataWriter out;
  out.WriteShort(10);
  for (int32_t i = 0; i < 10; ++i) {
    out.WriteShort(PlainItem);
    out.WriteBoolean(false);
    out.WriteLong(0);
    // Prizes 7 and 9 both get amount 5. The others get 10 to 16 and 18, so no other prize matches
    // a win of 5, and none at all matches 6.
    out.WriteInt(i == 7 || i == 9 ? 5 : i + 10);
    out.WriteShort(0);
  }
  Message msg(122, out.ToByteArray());
  auto draw = std::make_shared<LuckyDrawWindow>(screen.get(), msg);
  auto& drawView = Bind<UguiLuckyDrawView>(draw);
  const auto shownOutlines = [&] {
    std::vector<size_t> cells;
    for (size_t i = 0; i < 24; ++i)
      if (Shown(drawView.Cells()[i]->Highlight().Root())) cells.push_back(i);
    return cells;
  };
  // Ten prizes in 24 cells leave 14 empty, and an empty cell has no placeholder icon. It runs
  // before and after the win, as blinking must not change what the cells hold. The lambda returns
  // nothing because ASSERT_EQ leaves it with a plain return.
  const auto countCells = [&] {
    ASSERT_EQ(drawView.Cells().Count(), 24);
    int32_t empty = 0;
    for (size_t i = 0; i < 24; ++i) {
      auto& slot = drawView.Cells()[i]->Slot();
      if (slot.GetItem() == nullptr) {
        ++empty;
        EXPECT_EQ(slot.AppliedEmptyIconId(), 0) << i;
      }
    }
    EXPECT_EQ(empty, 14);
  };
  countCells();
  EXPECT_TRUE(shownOutlines().empty());
  // Six cells a line: prize 7 opens the second line at its second cell.
  const auto zoom = static_cast<float>(UguiDraw::Zoom());
  // 7 = 6 + 1, so one cell to the right and one line down, at 32 units a cell before zoom.
  EXPECT_FLOAT_EQ(drawView.Cells()[7]->Root()->AnchoredPosition().x, 32 * zoom);
  EXPECT_FLOAT_EQ(drawView.Cells()[7]->Root()->AnchoredPosition().y, -32 * zoom);

  // Prizes 7 and 9 are equal: only the first blinks, in ticks 6 to 9 of every ten.
  draw->ShowWinningItem(PlainItem, 5);
  std::vector<int32_t> lit;
  for (int32_t tick = 0; tick < 10; ++tick) {
    // The blink follows the game tick, so the test sets it by hand to step through one whole
    // period.
    DataCenter::GetInstance().gameTick = tick;
    Tick();
    const auto cells = shownOutlines();
    if (!cells.empty()) {
      EXPECT_EQ(cells, (std::vector<size_t>{7})) << tick;
      lit.push_back(tick);
    }
  }
  EXPECT_EQ(lit, (std::vector<int32_t>{6, 7, 8, 9}));
  countCells();

  // A win of an amount no prize has lights none.
  draw->ShowWinningItem(PlainItem, 6);
  // Tick 7 is in the lit part of the period, so a dark board here comes from the missing match and
  // not from the blink.
  DataCenter::GetInstance().gameTick = 7;
  Tick();
  EXPECT_TRUE(shownOutlines().empty());
}

TEST_F(UguiWelfareViewsTest, TheModNoticeShowsOnEveryTab) {
  // The hook is static and outlives the test, so it is cleared again at the end.
  ModUpdateWindow::modVersion = [] { return std::u16string(u"0.4"); };
  auto mod = ModUpdateWindow::Open(screen.get());
  mod->ShowModNotice(std::u16string(u"Một\nHai"));
  auto& modView = Bind<UguiModUpdateView>(mod);
  // The cast to a reference throws if the first page is of another kind, which fails the test at
  // this point.
  auto& page = dynamic_cast<UguiModUpdateView::NoticePage&>(*modView.Pages()[0]);
  EXPECT_EQ(page.TabIndex(), UguiModUpdateView::NoticePage::AnyTab);
  // -1 stands for no valid tab: the notice does not depend on the selection at all.
  for (int32_t tab : {0, 1, -1}) {
    mod->tabs->selectedIndex = tab;
    EXPECT_TRUE(page.IsShownFor(*mod)) << tab;
  }
  mod->tabs->selectedIndex = 0;
  Tick();
  EXPECT_EQ(page.ShownLines(), static_cast<int32_t>(mod->NoticeLines().size()));
  // The line break in the notice splits it, so its second part stands on a line of its own.
  EXPECT_EQ(page.Line(2)->Text(), u"Hai");
  ModUpdateWindow::modVersion = nullptr;
}

// ---- The registration -----------------------------------------------------------------------------

class DerivedLuckyDrawWindow : public LuckyDrawWindow {
 public:
  using LuckyDrawWindow::LuckyDrawWindow;
};

// The two gift code windows share one view class and differ in the view name, so the table is
// checked by both.
TEST_F(UguiWelfareViewsTest, TheTableRegistersItsThirteenViewsWithTheRewardWidgetBetweenFiveAndSix) {
  struct Expected {
    const char* legacy;
    const char* viewClass;
    const char* view;
  };
  const std::vector<Expected> expected = {
      {"QuestWindow", "UguiQuestView", "Nuvero Quest"},
      {"PhucLoiWindow", "UguiPhucLoiView", "Nuvero Phuc Loi"},
      {"ActivityWindow", "UguiActivityView", "Nuvero Activity"},
      {"EventWindow", "UguiEventView", "Nuvero Event"},
      {"BattlePassWindow", "UguiBattlePassView", "Nuvero Battle Pass"},
      {"GiftCodeWindow", "UguiGiftCodeView", "Nuvero Gift Code"},
      {"GiftCodeAltWindow", "UguiGiftCodeView", "Nuvero Gift Code Alt"},
      {"FirstTopUpWindow", "UguiFirstTopUpView", "Nuvero First Top Up"},
      {"TopUpPointsWindow", "UguiTopUpPointsView", "Nuvero Top Up Points"},
      {"LuckyDrawWindow", "UguiLuckyDrawView", "Nuvero Lucky Draw"},
      {"BlessingWheelWindow", "UguiBlessingWheelView", "Nuvero Blessing Wheel"},
      {"BachBaoRuongWindow", "UguiBachBaoRuongView", "Nuvero Bach Bao Ruong"},
      {"ModUpdateWindow", "UguiModUpdateView", "Nuvero Mod Update"},
  };
  // The mangled name of a class holds its name after its length: an exact match of the name.
  const auto names = [](const std::type_index& type, const std::string& name) {
    // For LuckyDrawWindow this looks for "15LuckyDrawWindow". The derived class below is written
    // "22DerivedLuckyDrawWindow", which does not contain it, so a derived type is not taken for
    // its base.
    return std::string(type.name()).find(std::to_string(name.size()) + name) != std::string::npos;
  };
  const auto& rows = UguiWelfareViewsRegistration::Rows();
  // Stops the test on a different size, since the loop reads both tables by the same index.
  ASSERT_EQ(rows.size(), expected.size());
  EXPECT_EQ(UguiWelfareViewsRegistration::WidgetAfterRow, 5u);
  for (size_t i = 0; i < rows.size(); ++i) {
    EXPECT_STREQ(rows[i].legacyName, expected[i].legacy) << i;
    EXPECT_STREQ(rows[i].viewName, expected[i].view) << i;
    EXPECT_TRUE(names(rows[i].legacyType, expected[i].legacy)) << rows[i].legacyType.name();
    // The view made is of the row's own kind, under the row's name.
    const auto made = rows[i].create();
    ASSERT_NE(made, nullptr) << i;
    EXPECT_EQ(made->ViewName(), expected[i].view) << i;
    // typeid gives the type of the object behind a reference, here the view really made and not
    // the base the factory returns.
    const auto& madeView = *made;
    EXPECT_TRUE(names(typeid(madeView), expected[i].viewClass)) << typeid(madeView).name();
    // The first view is still held while the second is made, so equal addresses can only mean the
    // same object.
    EXPECT_NE(made.get(), rows[i].create().get()) << "a new view per call, row " << i;
  }
  // The same address on each call: the table and the widget factory are built once and shared.
  EXPECT_EQ(&rows, &UguiWelfareViewsRegistration::Rows());
  EXPECT_EQ(&UguiWelfareViewsRegistration::RewardInfoPopupWidget(),
            &UguiWelfareViewsRegistration::RewardInfoPopupWidget());

  // Through the registry: every type has its view, a derived type none, the popup its widget
  // whatever its place; a second run changes none of it.
  for (int32_t run = 0; run < 2; ++run) {
    // Run 0 checks the registrations already in place; run 1 registers the same rows on top of
    // them and expects the same answers.
    if (run == 1) UguiWelfareViewsRegistration::Register();
    UguiViews::Update();
    for (const auto& row : rows)
      EXPECT_TRUE(UguiViews::HasView(row.legacyType)) << row.legacyName << " " << run;
    // Views are looked up by exact type, with no fallback to the base class, though
    // LuckyDrawWindow itself has a row.
    EXPECT_FALSE(UguiViews::HasView(typeid(DerivedLuckyDrawWindow)));
    RewardInfoPopup popup(0, 0, 120, nullptr, 1);
    const auto factory = UguiControlWidgets::FactoryFor(popup);
    ASSERT_NE(factory, nullptr) << run;
    EXPECT_TRUE(factory->Accepts(popup));
    auto root = std::make_unique<Engine::Platform::RetainedNode>("parent");
    EXPECT_NE(dynamic_cast<UguiRewardInfoPopupWidget*>(factory->Create(root.get()).get()), nullptr);
  }

  // A window of a derived type keeps painting itself; the window itself gets its view.
  DataWriter out;
  // A count of zero is the shortest valid payload here: a draw without prizes. Both windows below
  // are built from these bytes, each through its own message.
  out.WriteShort(0);
  Message first(122, out.ToByteArray());
  auto derived = std::make_shared<DerivedLuckyDrawWindow>(screen.get(), first);
  // Opened directly and not through Bind, which returns a reference to the bound view: this window
  // has none.
  screen->OpenWindow(derived);
  UguiViews::Update();
  EXPECT_EQ(UguiViews::BoundViewOf(derived.get()), nullptr);
  Message second(122, out.ToByteArray());
  EXPECT_EQ(Bind<UguiLuckyDrawView>(std::make_shared<LuckyDrawWindow>(screen.get(), second)).ViewName(),
            "Nuvero Lucky Draw");
}

}  // namespace
}  // namespace Nuvero::Game::Testing::UguiWelfareViewsTestFile
