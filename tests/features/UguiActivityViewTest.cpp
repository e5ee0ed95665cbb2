// The activity window's retained view against its window: the timetable's cells and their
// outline, scrolling and empty days, an entry added after opening, the handbook rows' rewards, the
// open detail, the stronger guide without rewards, the pressed detail header and the notice page.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/DataWriter.h"
#include "core/Message.h"
#include "data/ActivityScheduleEntry.h"
#include "data/DataCenter.h"
#include "data/Item.h"
#include "features/events/ActivityWindow.h"
#include "features/events/views/UguiActivityGuidePage.h"
#include "features/events/views/UguiActivityView.h"
#include "features/events/views/UguiWelfareIcon.h"
#include "features/events/views/UguiWelfareNoticePage.h"
#include "features/events/views/UguiWelfareViewsRegistration.h"
#include "game/GameWorldFixture.h"
#include "platform/RetainedElements.h"
#include "platform/RetainedNode.h"
#include "ui/ScrollView.h"
#include "ui/TouchRegion.h"
#include "views/UguiDraw.h"
#include "views/UguiFontLabel.h"
#include "views/UguiIcon.h"
#include "views/UguiLabel.h"
#include "views/UguiPanelFrame.h"
#include "views/UguiScrollArea.h"
#include "views/UguiShapes.h"
#include "views/UguiViews.h"
#include "views/ViewTestSupport.h"

namespace Nuvero::Game::Testing {
namespace {

// Monday 1 January 2024, 00:00 UTC.
constexpr int64_t MondayMidnightUtc = 1'704'067'200'000;
// Days are counted from Monday as 0, so the empty-day test's 2 is Wednesday. SetUp also uses this
// number as the days to add to Monday midnight.
constexpr int32_t Tuesday = 1;

// The fixture below derives from GameWorldFixture, so it reaches the reset inherited from ViewTest
// through this static call.
struct ActivityViewResets : ViewTest {
  static void Run() { ResetViews(); }
};

using Schedule = UguiActivityView::SchedulePage;
using Cell = Schedule::ActivityCell;

// A null node counts as hidden. The check is on the whole hierarchy, so a node under a hidden
// group is hidden too, whatever its own flag says.
bool Shown(const Engine::Platform::RetainedNode* node) {
  return node != nullptr && node->ActiveInHierarchy();
}
// A group's position in legacy pixels.
std::pair<int32_t, int32_t> At(const Engine::Platform::RetainedNode* node) {
  // Retained positions are in zoomed pixels with y growing upwards, so both are divided by the
  // zoom and y is negated. At zoom 2, a node at (4, -14) gives (2, 7), the place of the grid's
  // first cell.
  const int32_t z = UguiDraw::Zoom();
  const auto& p = node->AnchoredPosition();
  return {static_cast<int32_t>(p.x) / z, -static_cast<int32_t>(p.y) / z};
}

// Holds one window and the view bound to it. Open must run before the other helpers, since they go
// through the window or view it sets. Tests then write the window's fields directly and call Tick
// before looking at the nodes.
class UguiActivityViewTest : public GameWorldFixture {
 protected:
  // The views, the window's static state and the clock are all set before a window exists, because
  // the window picks its day when it is opened.
  void SetUp() override {
    ActivityViewResets::Run();
    GameWorldFixture::SetUp();
    UseTestFonts();
    ActivityWindow::ResetForTests();
    DataCenter::GetInstance().SetScreen(screen);
    UseReadyMap();
    // Monday midnight plus one day and ten hours is 1704189600000, Tuesday 10:00. Being constexpr,
    // the value can be read in the lambda below without a capture, and the frozen clock keeps the
    // day from changing during a test.
    constexpr int64_t local = MondayMidnightUtc + 86'400'000 * int64_t{Tuesday} + 10 * 3'600'000;
    Utils::SetClockSource({[] { return local; }, [](int64_t) { return int64_t{0}; }});
    // Open depends on this registration: it throws when UguiViews has no UguiActivityView bound to
    // the new window.
    UguiWelfareViewsRegistration::Register();
  }
  // The view is released before the window it is bound to, and the screen is taken out of the
  // DataCenter singleton before the base fixture takes the world down.
  void TearDown() override {
    view.reset();
    window.reset();
    ActivityViewResets::Run();
    ActivityWindow::ResetForTests();
    DataCenter::GetInstance().SetScreen(nullptr);
    GameWorldFixture::TearDown();
  }
  // Builds the message the window is made from: the notice text, the number of entries as one
  // signed byte, then a title and a body for each entry. Titles run from A, so entry 1 is "Mục B".
  // The returned view is owned by the fixture and stays valid until the next Open or TearDown.
  UguiActivityView& Open(int32_t entries = 4) {
    DataWriter body;
    // The text holds a backslash followed by the letter n, not a line break. The entry bodies are
    // written the same way, and the handbook test counts two lines from one.
    body.WriteUTF(u"Tin một\\nTin hai");
    body.WriteByte(static_cast<int8_t>(entries));
    for (int32_t i = 0; i < entries; ++i) {
      body.WriteUTF(u"Mục " + std::u16string(1, static_cast<char16_t>(u'A' + i)));
      body.WriteUTF(u"Dòng một\\nDòng hai");
    }
    Message msg(122, body.ToByteArray());
    window = std::make_shared<ActivityWindow>(screen.get(), msg);
    screen->OpenWindow(window);
    // The view is looked up only after this update, which runs with the window already open on the
    // screen.
    UguiViews::Update();
    view = std::dynamic_pointer_cast<UguiActivityView>(UguiViews::BoundViewOf(window.get()));
    // A gtest ASSERT returns void and cannot be used in a function that returns a reference, so a
    // missing view ends the test by an exception.
    if (!view) throw std::runtime_error("no activity view");
    Tick();
    return *view;
  }
  void Tick() {
    view->Tick();
    view->PaintIslands();
  }
  template <typename TPage>
  TPage& Page(size_t index) {
    // The cast to a reference throws std::bad_cast when the page at this index has another type,
    // so a changed page order fails at once.
    return dynamic_cast<TPage&>(*view->Pages()[index]);
  }
  Schedule& SchedulePage() { return Page<Schedule>(0); }
  // For the guides the tab number is also the page's index in the view.
  UguiActivityGuidePage& GuidePage(int32_t tab) {
    return Page<UguiActivityGuidePage>(static_cast<size_t>(tab));
  }
  // The shown cells: their frame positions and whether their outline shows.
  std::vector<std::pair<std::pair<int32_t, int32_t>, bool>> ShownCells() {
    std::vector<std::pair<std::pair<int32_t, int32_t>, bool>> shown;
    auto& cells = SchedulePage().ActivityCells();
    // Goes over the cells created, not just those in use, so a leftover cell that was not hidden
    // turns up in the result and breaks the comparison.
    for (int32_t i = 0; i < cells.Created(); ++i) {
      const Cell& cell = *cells[static_cast<size_t>(i)];
      if (Shown(cell.Root())) shown.push_back({At(cell.Frame().Root()), Shown(cell.Selection().Root())});
    }
    return shown;
  }
  // The cells the window paints for the selected day, at (c x s + 2, r x s + 7), outlined where
  // the grid's selection is.
  std::vector<std::pair<std::pair<int32_t, int32_t>, bool>> ExpectedCells() {
    // Works the cells out from the window's entries and grid alone, without asking the view, so
    // that comparing it with ShownCells sets two separate results against each other.
    std::vector<std::pair<std::pair<int32_t, int32_t>, bool>> expected;
    const GridView& grid = *window->ActivityGrid();
    const auto entries = ActivityWindow::GetActivitiesOfDay(window->SelectedDay());
    for (int32_t k = 0; k < static_cast<int32_t>(entries.size()); ++k) {
      // Entries fill the grid row by row. With seven columns, entry 9 would be in row 1, column 2.
      const int32_t r = k / grid.columns, c = k % grid.columns;
      // The grid's scrolling items are rows, so visibility is asked for the row and not for the
      // entry.
      if (!grid.IsItemVisible(r)) continue;
      // The scroll offset is not subtracted: a cell keeps its place in the grid's content. With a
      // cell size of 30, row 1 and column 2 give (62, 37) at any scroll position.
      expected.push_back({{c * grid.cellSize + 2, r * grid.cellSize + 7}, k == grid.selectedIndex});
    }
    return expected;
  }

  // Both pointers are empty until Open runs.
  std::shared_ptr<ActivityWindow> window;
  std::shared_ptr<UguiActivityView> view;
};

TEST_F(UguiActivityViewTest, TheTimetableShowsTheWindowsCellsScrollsWithItAndHidesAnEmptyDay) {
  // Three rows of cells on Tuesday.
  for (int32_t i = 0; i < 14; ++i)
    ActivityWindow::Activities().push_back(
        std::make_shared<ActivityScheduleEntry>(Tuesday, u"Thêm", 3600 * i, 3600 * i + 60, 1, 1));
  // The extra entries have to be in the list before the window opens; one added later shows its
  // frame only, as the next test checks.
  auto& v = Open();
  EXPECT_EQ(v.ViewName(), "Nuvero Activity");
  ASSERT_EQ(window->SelectedDay(), Tuesday);
  window->activityGrid->selectedIndex = 1;
  Tick();
  const auto expected = ExpectedCells();
  // At least two cells are needed for the comparison to cover both an outlined cell and a plain
  // one, as index 1 is selected.
  ASSERT_GE(expected.size(), 2u);
  EXPECT_EQ(ShownCells(), expected);
  // The selected day's tab is white, the others cream.
  EXPECT_EQ(SchedulePage().DayTabs()[Tuesday]->Label()->Color(), -1);
  EXPECT_EQ(SchedulePage().DayTabs()[0]->Label()->Color(), Schedule::DayColor);
  const Cell& first = *SchedulePage().ActivityCells()[0];
  const auto entries = ActivityWindow::GetActivitiesOfDay(Tuesday);
  EXPECT_EQ(first.Time()->Text(), Utils::FormatTimeOfDay(entries[0]->startTime) + u" - " +
                                      Utils::FormatTimeOfDay(entries[0]->endTime));

  // Scrolled by two rows: the cells move with the grid, the rows above it are hidden.
  GridView& grid = *window->activityGrid;
  grid.scrollIndex = 2;
  // The index counts rows and the offset pixels, so the two are set together to describe the same
  // position.
  grid.scrollOffset = 2 * grid.itemSize;
  Tick();
  EXPECT_EQ(ShownCells(), ExpectedCells());
  // The check above shows only that view and grid agree. Comparing with the count from before the
  // scroll proves that cells really went out of view.
  EXPECT_EQ(ShownCells().size(), expected.size() - 7);

  // A day without activities hides the grid.
  const auto wednesday = ActivityWindow::GetActivitiesOfDay(2);
  // Wednesday must have entries at first, or removing them would prove nothing.
  ASSERT_FALSE(wednesday.empty());
  auto& all = ActivityWindow::Activities();
  // Entries are matched by pointer, so an entry of another day with the same times stays.
  all.erase(std::remove_if(all.begin(), all.end(),
                           [&](const auto& entry) {
                             return std::find(wednesday.begin(), wednesday.end(), entry) != wednesday.end();
                           }),
            all.end());
  window->selectedDay = 2;
  Tick();
  EXPECT_FALSE(Shown(SchedulePage().GridArea().Content()));
  EXPECT_TRUE(ShownCells().empty());
}

TEST_F(UguiActivityViewTest, AnEntryAddedAfterOpeningShowsItsFrameOnly) {
  Open();
  auto added = std::make_shared<ActivityScheduleEntry>(Tuesday, u"Mới", 0, 60, 1, 1);
  ActivityWindow::Activities().push_back(added);
  // The new entry starts at 0 but was appended last, and a stable sort leaves it behind others
  // with the same start. The ASSERT on entries[0] therefore confirms that it did come first.
  std::stable_sort(ActivityWindow::Activities().begin(), ActivityWindow::Activities().end(),
                   ActivityScheduleEntry::startTimeComparator);
  // The new entry is selected on purpose, so its missing outline below is not just that of an
  // unselected cell.
  window->activityGrid->selectedIndex = 0;
  Tick();
  const auto entries = ActivityWindow::GetActivitiesOfDay(Tuesday);
  ASSERT_EQ(entries[0], added);
  const Cell& cell = *SchedulePage().ActivityCells()[0];
  EXPECT_TRUE(Shown(cell.Frame().Root()));
  for (const auto* line : cell.NameLines()) EXPECT_FALSE(Shown(line->Node())) << "name";
  EXPECT_FALSE(Shown(cell.Time()->Node()));
  EXPECT_FALSE(Shown(cell.Selection().Root()));
}

TEST_F(UguiActivityViewTest, HandbookRowsShowTheirRewardsRightAlignedAndTheDetailReplacesTheList) {
  Open();
  window->SelectTab(UguiActivityView::HandbookTab);
  auto& rewards = window->handbookRewards;
  // One list per entry, matching the four entries Open writes by default. Entry 2 keeps an empty
  // list.
  rewards.assign(4, {});
  rewards[0] = {std::make_shared<Item>(4, false), std::make_shared<Item>(4, true),
                std::make_shared<Item>(4, false)};
  rewards[1] = {std::make_shared<Item>(4, false), std::make_shared<Item>(4, false)};
  rewards[3] = {std::make_shared<Item>(30000, true)};
  Tick();
  auto& page = GuidePage(UguiActivityView::HandbookTab);
  // This reference is kept across the later ticks. The checks after the swap hold only because the
  // same row object is filled again.
  const auto& row0 = *page.EntryRows()[0];
  ASSERT_EQ(row0.Rewards().size(), 3u);
  for (int32_t k = 0; k < 3; ++k) {
    const auto& cell = *row0.Rewards()[static_cast<size_t>(k)];
    EXPECT_TRUE(Shown(cell.Root())) << k;
  }
  EXPECT_TRUE(Shown(row0.Rewards()[1]->Lock().Icon()->Node()));
  EXPECT_FALSE(Shown(row0.Rewards()[0]->Lock().Icon()->Node()));

  // A reward whose template is missing shows its slot only.
  const auto& missing = *page.EntryRows()[3]->Rewards()[0];
  EXPECT_TRUE(Shown(missing.Slot().Icon()->Node()));
  EXPECT_FALSE(Shown(missing.Icon().Icon()->Node()));
  // This item was created with the same flag that shows the lock in row 0, so the lock is hidden
  // because of the template.
  EXPECT_FALSE(Shown(missing.Lock().Icon()->Node()));

  // The row reused for an entry with two rewards hides its third cell.
  std::swap(rewards[0], rewards[1]);
  Tick();
  EXPECT_TRUE(Shown(row0.Rewards()[0]->Root()));
  EXPECT_TRUE(Shown(row0.Rewards()[1]->Root()));
  EXPECT_FALSE(Shown(row0.Rewards()[2]->Root()));
  // Only the reward lists were swapped, so the row still carries the first entry's title.
  EXPECT_EQ(row0.Label()->Text(), u"Mục A");

  // The detail: the list group hidden, the header, the lines and the reward slots shown.
  window->TabView(UguiActivityView::HandbookTab, 0)->selectedIndex = 1;
  window->OnClick(TouchRegion(ActivityWindow::HandbookListAction, 40, 60, 68, 88, nullptr, window.get(), {}),
                  50, 70);
  ASSERT_TRUE(window->IsHandbookDetailOpen());
  Tick();
  EXPECT_FALSE(Shown(page.ListGroup()));
  EXPECT_TRUE(Shown(page.DetailGroup()));
  EXPECT_EQ(page.HeaderLabel()->Text(), u"Mục B");
  ASSERT_EQ(window->HandbookLines().size(), 2u);
  EXPECT_EQ(page.TextLines().Count(), 2);
  // After the swap entry 1 owns the list of three rewards, so three slots are expected and not
  // two.
  EXPECT_EQ(page.RewardSlots().Count(), 3);
  EXPECT_TRUE(Shown(page.RewardLabel()->Node()));

  window->isHandbookDetailOpen = false;
  Tick();
  EXPECT_TRUE(Shown(page.ListGroup()));
  EXPECT_FALSE(Shown(page.DetailGroup()));
  EXPECT_EQ(page.RewardSlots().Count(), 0);
  EXPECT_EQ(page.TextLines().Count(), 0);
}

TEST_F(UguiActivityViewTest,
       TheStrongerGuideShowsNoRewardsAndThePressedHeaderShiftsAndGreysOnTheStandardBatch) {
  Open();
  // Entries are given rewards here so that the empty rows below show the tab ignoring them, not a
  // lack of data.
  window->handbookRewards.assign(8, {std::make_shared<Item>(4, false)});
  window->SelectTab(UguiActivityView::StrongerTab);
  Tick();
  auto& page = GuidePage(UguiActivityView::StrongerTab);
  for (int32_t i = 0; i < page.EntryRows().Count(); ++i)
    EXPECT_TRUE(page.EntryRows()[static_cast<size_t>(i)]->Rewards().empty()) << i;
  window->isStrongerDetailOpen = true;
  window->selectedStrongerEntry = 0;
  Tick();
  EXPECT_FALSE(Shown(page.RewardLabel()->Node()));
  EXPECT_EQ(page.RewardSlots().Count(), 0);

  ScrollView& header = *window->TabView(UguiActivityView::StrongerTab, 2);
  // The resting position is measured, so the test fixes only the shift of one and not the layout.
  const int32_t restY = page.HeaderLabel()->Y();
  auto& data = DataCenter::GetInstance();
  // The flag lives in a singleton and is put back at the end. The checks in between are EXPECTs,
  // which do not leave the test, so a failed one still reaches that line.
  const bool wasStandard = data.standardBatchFlag;
  // The red channel stands for the whole tint; 1.0 means the icon is drawn undarkened.
  const auto redOf = [&] { return page.CloseIcon().Icon()->GetImage()->GetColor().r; };
  struct Case {
    bool standard;
    float pressedRed;
  };
  // The label shifts in both cases, but the icon darkens only with the standard batch on.
  for (const Case& c : {Case{true, UguiActivityGuidePage::DarkenColor.r}, Case{false, 1.0f}}) {
    SCOPED_TRACE(c.standard);
    data.standardBatchFlag = c.standard;
    header.pressedIndex = 0;
    Tick();
    EXPECT_EQ(page.HeaderLabel()->Y(), restY + 1);
    EXPECT_FLOAT_EQ(redOf(), c.pressedRed);
    header.pressedIndex = -1;
    Tick();
    EXPECT_EQ(page.HeaderLabel()->Y(), restY);
    EXPECT_FLOAT_EQ(redOf(), 1.0f);
  }
  data.standardBatchFlag = wasStandard;
}

TEST_F(UguiActivityViewTest, TheNoticePageShowsOnItsTabOrOnEveryTab) {
  Open();
  window->SelectTab(UguiActivityView::NoticeTab);
  Tick();
  auto& notice = Page<UguiWelfareNoticePage<ActivityWindow>>(1);
  EXPECT_TRUE(Shown(notice.Root()));
  EXPECT_EQ(notice.ShownLines(), static_cast<int32_t>(window->NoticeLines().size()));
  struct Case {
    int32_t tab;
    int32_t selected;
    bool shown;
  };
  // A page tied to tab 1 shows on that tab alone, while AnyTab shows with tab 0 or 3 selected.
  const Case cases[] = {{1, 1, true},
                        {1, 0, false},
                        {UguiTabPage<ActivityWindow>::AnyTab, 0, true},
                        {UguiTabPage<ActivityWindow>::AnyTab, 3, true}};
  for (const Case& c : cases) {
    // The page is built apart from the view, since IsShownFor needs only the window. The two
    // functions tell it where to find its scroll view and its lines.
    UguiWelfareNoticePage<ActivityWindow> page(
        c.tab, [](ActivityWindow& w) { return w.TabView(1, 0); },
        [](ActivityWindow& w) { return &w.NoticeLines(); });
    window->SelectTab(c.selected);
    EXPECT_EQ(page.IsShownFor(*window), c.shown) << c.tab << " " << c.selected;
  }
}

}  // namespace
}  // namespace Nuvero::Game::Testing
