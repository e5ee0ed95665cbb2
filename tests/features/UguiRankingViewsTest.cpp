// The ranking views against their windows: the columns of each ranking, the event window's reward
// tab, the top race's notice, tables and reward cards, the match list with its countdown, the card
// flip, lucky wheel and bet dialog views, and the table that registers the ranking group's views
// by exact window type.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "core/DataWriter.h"
#include "core/Message.h"
#include "core/TextUtils.h"
#include "core/Utils.h"
#include "data/Caption.h"
#include "data/DataCenter.h"
#include "data/DataNameChar.h"
#include "features/events/ArenaListWindow.h"
#include "features/events/BangXepHang.h"
#include "features/events/DanhSachChon.h"
#include "features/events/LatHinh.h"
#include "features/events/ThachDau.h"
#include "features/events/VxmmWindow.h"
#include "features/events/views/UguiArenaListView.h"
#include "features/events/views/UguiBangXepHangView.h"
#include "features/events/views/UguiBattlefieldRankingViews.h"
#include "features/events/views/UguiDanhSachChonView.h"
#include "features/events/views/UguiEventRankingView.h"
#include "features/events/views/UguiLatHinhView.h"
#include "features/events/views/UguiMatchListView.h"
#include "features/events/views/UguiRankingRewardLines.h"
#include "features/events/views/UguiRankingShineText.h"
#include "features/events/views/UguiRankingViewsRegistration.h"
#include "features/events/views/UguiThachDauView.h"
#include "features/events/views/UguiTopRaceView.h"
#include "features/events/views/UguiVxmmViews.h"
#include "render/FontTestSupport.h"
#include "render/GameFont.h"
#include "render/Graphics.h"
#include "ui/OptionList.h"
#include "ui/ScrollView.h"
#include "ui/TabBar.h"
#include "views/UguiIcon.h"
#include "views/UguiIsland.h"
#include "views/UguiLabel.h"
#include "views/UguiMath.h"
#include "views/UguiPanelFrame.h"
#include "views/UguiRichText.h"
#include "views/UguiScrollArea.h"
#include "views/UguiScrollBar.h"
#include "views/UguiViews.h"
#include "views/UguiWindowFrame.h"
#include "views/ViewElementSupport.h"

namespace Nuvero::Game::Testing {
namespace {

using Localization::Caption;

// A shown cell or header: its text and x.
struct Placed {
  std::u16string text;
  int32_t x = 0;
  // Compares text and x together, so a right text in a wrong column fails as well.
  bool operator==(const Placed&) const = default;
};

// googletest uses this to print a mismatch. The text goes out as UTF-8 with its column, such as
// "An@70".
void PrintTo(const Placed& placed, std::ostream* out) {
  *out << TextUtils::ToUtf8(placed.text) << "@" << placed.x;
}

// Fills the fields the columns read. The percentage is the same for all rows, so "35%" can be
// expected wherever a level is shown with it.
RankingEntry RankRow(const std::u16string& name, int32_t level, int64_t value, int32_t second,
                     const std::u16string& clan) {
  RankingEntry entry;
  entry.name = name;
  entry.level = level;
  entry.primaryValue = value;
  entry.secondaryValue = second;
  entry.clanName = clan;
  entry.levelPercent = u"35%";
  return entry;
}

// Sets up fonts with one known face, Vietnamese captions, a single class name and the registered
// views. Show then puts a window on the stack and returns the view bound to it.
class UguiRankingViewsTest : public ElementTest {
 protected:
  void SetUp() override {
    ElementTest::SetUp();
    // The fonts are cleared first, then the faces and the atlas zoom are set, and InitRenderers
    // runs after that, so the renderers are made with the test's face.
    GameFont::ResetForTests();
    Graphics::ResetFontsForTests();
    face = std::make_shared<FixedFace>(8);
    Graphics::ttfFace = Graphics::seagullFace = Graphics::rockwellFace = Graphics::mangCauFace = face;
    Graphics::fontAtlasZoom = 1;
    GameFont::InitRenderers();
    Caption::LoadVN();
    auto& data = DataCenter::GetInstance();
    data.widthScreen = 640;
    data.heightScreen = 360;
    // There is just one class name, at index 0. A row whose class index is 0 shows "Ninja"; a
    // larger index finds no name and gives an empty cell.
    auto ninja = std::make_shared<DataNameChar>(int8_t{0});
    ninja->name = u"Ninja";
    data.charClassNames = {ninja};
    UguiRankingViewsRegistration::Install();
    // The last open tabs are static and outlive their windows, so without this a test would start
    // on the tab an earlier one left.
    EventRankingWindow::lastTabIndex = 0;
    VillageBattlefieldRankingWindow::lastTabIndex = 0;
    ClanBattlefieldRankingWindow::lastTab = 0;
    TopRaceWindow::lastTab = 0;
    TopRaceWindow::lastSubTabs = {};
  }
  void TearDown() override {
    // A test's clock may capture one of its local variables by reference, and that variable is
    // gone by now. The source is cleared before the Update below runs, so no view can read the
    // time through it.
    Utils::SetClockSource({});
    screen->windowStack.resize(1);
    // With the windows off the stack, this run lets the views go before the class names and fonts
    // are taken away.
    UguiViews::Update();
    DataCenter::GetInstance().charClassNames.clear();
    ElementTest::TearDown();
    GameFont::ResetForTests();
    Graphics::ResetFontsForTests();
  }
  // The window on top of the screen, bound to its view.
  template <typename V, typename W>
  V& Show(const std::shared_ptr<W>& window) {
    // Cuts the stack back to its bottom entry first, so a window from an earlier Show does not
    // stay beneath the new one.
    screen->windowStack.resize(1);
    screen->windowStack.push_back(window);
    UguiViews::Update();
    // The shared pointer is a temporary, so the returned reference depends on UguiViews keeping
    // the view. It should be used while its window is the one shown.
    auto* view = dynamic_cast<V*>(UguiViews::BoundViewOf(window.get()).get());
    if (view == nullptr) throw std::runtime_error("no view bound");
    return *view;
  }
  static void Frame() { UguiViews::Update(); }
  static bool Shown(const Node* node) { return node != nullptr && node->ActiveInHierarchy(); }
  // Hidden labels are left out and a hidden list gives an empty result, so a comparison also
  // checks how many headers are visible.
  static std::vector<Placed> HeadersOf(const UguiRankingList& list) {
    std::vector<Placed> shown;
    if (!Shown(list.Root())) return shown;
    for (const auto* label : list.HeaderLabels())
      if (Shown(label->Node())) shown.push_back({label->Text(), label->X()});
    return shown;
  }
  // The shown row that stands for list item `index`; null when none.
  static UguiRankingRow* RowOf(UguiRankingList& list, const ScrollView& view, int32_t index) {
    // Pool order need not be list order, so the row is found by its place: item 2 stands at twice
    // itemSize.
    for (int32_t i = 0; i < list.Rows().Count(); ++i) {
      auto& row = *list.Rows()[static_cast<size_t>(i)];
      if (Shown(row.Root()) && PositionOf(row.Root()).second == static_cast<float>(index * view.itemSize))
        return &row;
    }
    return nullptr;
  }
  static std::vector<Placed> CellsOf(UguiRankingList& list, const ScrollView& view, int32_t index) {
    std::vector<Placed> cells;
    if (auto* row = RowOf(list, view, index)) {
      // A cell that is shown with empty text is kept, while a hidden cell is dropped. The expected
      // rows depend on this: an unknown class appears as an empty text at its x, a missing cell
      // does not appear at all.
      for (const auto* cell : row->Cells())
        if (Shown(cell->Node())) cells.push_back({cell->Text(), cell->X()});
    }
    return cells;
  }
  // A list without a scroll bar returns null here, which counts as not shown.
  static bool ScrollBarShown(const UguiRankingList& list) {
    return list.ScrollBar() != nullptr && Shown(list.ScrollBar()->Root());
  }

  std::shared_ptr<FixedFace> face;
};

// One loop checks six set-ups against their headers, their first two rows and their scroll bar.
// The rows are put straight into the windows, without a server message.
TEST_F(UguiRankingViewsTest, EachRankingStandsItsHeadersAndCellsAtItsColumns) {
  // Ten rows: more than the list shows, so that a list with a scroll bar shows it.
  std::vector<RankingEntry> players{RankRow(u"An", 30, 12500, 0, u"Hỏa Long"),
                                    RankRow(u"Bình", 5, 12, 30, u"Thiên Sơn")};
  players.resize(10, RankRow(u"Chi", 1, 1, 0, u""));
  // open is a function so that a window is built when its turn comes. Show removes the previous
  // window, so windows built ahead would not all stay bound.
  struct Case {
    const char* what;
    std::function<std::pair<UguiRankingList*, ScrollView*>()> open;
    std::vector<Placed> headers;
    std::vector<Placed> firstRow;
    std::vector<Placed> secondRow;
    bool scrollBar;
  };
  // Keeps the window of the current case alive after its opener has returned. The openers hand
  // back a bare pointer to a list view that the window owns.
  std::shared_ptr<UiContainer> window;
  // The rows are written to the window first and RefreshRows then builds the list from them; the
  // view is bound after that.
  auto event = [&] {
    auto w = std::make_shared<EventRankingWindow>(screen.get());
    w->allRows = players;
    w->RefreshRows();
    window = w;
    auto& v = Show<UguiEventRankingView>(w);
    return std::make_pair(&v.List(), w->rankListView.get());
  };
  auto feats = [&](int32_t tab) {
    // The tab is captured by value because the parameter of the outer lambda is gone when the
    // inner one runs. The other captures refer to variables of the test, which still exist then.
    return [&, tab] {
      auto w = std::make_shared<FeatsRankingWindow>(screen.get());
      // The tab is set before RefreshRows, so the rows are built for that tab, and without going
      // through the tab bar's selection.
      w->tabBar->tabs->selectedIndex = tab;
      w->rows = players;
      w->RefreshRows();
      window = w;
      auto& v = Show<UguiFeatsRankingView>(w);
      return std::make_pair(&v.List(), w->rankListView.get());
    };
  };
  auto clan = [&] {
    auto w = std::make_shared<ClanBattlefieldRankingWindow>(screen.get());
    w->entries = players;
    // This window builds its list through CreateListView, so the entries have to be in place
    // before the call.
    w->CreateListView();
    window = w;
    auto& v = Show<UguiClanBattlefieldRankingView>(w);
    return std::make_pair(&v.List(), w->listView.get());
  };
  auto village = [&](int32_t tab) {
    return [&, tab] {
      auto w = std::make_shared<VillageBattlefieldRankingWindow>(screen.get(), false);
      w->tabBar->tabs->selectedIndex = tab;
      // The secondary values here are 7 and 9. The expected rows below have the leafVillage cell
      // at x 255 for the first and no such cell for the second.
      w->allRows = {RankRow(u"An", 30, 12500, 7, u"Hỏa Long"), RankRow(u"Bình", 12, 30, 9, u"Thiên Sơn")};
      w->allRows.resize(10, RankRow(u"Chi", 1, 1, 6, u""));
      w->RefreshRows();
      window = w;
      auto& v = Show<UguiVillageBattlefieldRankingView>(w);
      return std::make_pair(&v.List(), w->rankListView.get());
    };
  };
  const std::vector<Case> cases = {
      {"event",
       event,
       {{u"Hạng", 20}, {u"Tên", 70}, {u"Điểm", 130}, {u"Lớp", 195}, {u"Gia tộc", 260}},
       {{u"1", 20}, {u"An", 70}, {u"12.500", 130}, {u"Ninja", 195}, {u"Hỏa Long", 260}},
       {{u"2", 20}, {u"Bình", 70}, {u"12", 130}, {u"", 195}, {u"Thiên Sơn", 260}},
       true},
      {"feats",
       feats(0),
       {{u"Hạng", 20}, {u"Tên", 70}, {u"Chiến tích", 130}, {u"Lớp", 204}, {u"Gia tộc", 274}},
       {{u"1", 20}, {u"An", 70}, {u"12.500", 130}, {u"Ninja", 208}, {u"Hỏa Long", 274}},
       {{u"2", 20}, {u"Bình", 70}, {u"12", 130}, {u"", 208}, {u"Thiên Sơn", 274}},
       false},
      {"feats, clan tab",
       feats(UguiFeatsRankingView::ClanTab),
       {{u"Hạng", 20}, {u"Tên", 70}, {u"Cấp", 130}, {u"Thành viên", 204}, {u"Tộc trưởng", 274}},
       {{u"1", 20}, {u"Hỏa Long", 70}, {u"30", 130}, {u"12500/0", 208}, {u"An", 274}},
       {{u"2", 20}, {u"Thiên Sơn", 70}, {u"5", 130}, {u"12/30", 208}, {u"Bình", 274}},
       false},
      {"clan battlefield",
       clan,
       {{u"Hạng", 20}, {u"Tộc trưởng", 95}, {u"Chiến Công", 170}, {u"Gia tộc", 245}},
       {{u"1", 20}, {u"An", 95}, {u"12.500", 170}, {u"Hỏa Long", 245}},
       {{u"2", 20}, {u"Bình", 95}, {u"12", 170}, {u"Thiên Sơn", 245}},
       false},
      {"village battlefield, accumulated tab",
       village(UguiVillageBattlefieldRankingView::AccumulatedTab),
       {{u"Hạng", 20}, {u"Tên", 70}, {u"Tích lũy", 130}, {Caption::clan, 190}},
       {{u"1", 20}, {u"An", 70}, {u"12.500", 130}, {u"Hỏa Long", 190}, {Caption::leafVillage, 255}},
       {{u"2", 20}, {u"Bình", 70}, {u"30", 130}, {u"Thiên Sơn", 190}},
       false},
      {"village battlefield, other tab",
       village(1),
       {{u"Hạng", 20}, {u"Tên", 70}, {Caption::clan, 190}},
       {{u"1", 20}, {u"An", 70}, {u"Hỏa Long", 190}, {Caption::leafVillage, 255}},
       {{u"2", 20}, {u"Bình", 70}, {u"Thiên Sơn", 190}},
       false},
  };
  // On the clan tab of the feats ranking the same entry is read differently: the clan name moves
  // to the name column, the player to the last one, and the two values join as "12500/0". The
  // joined number is not grouped, while a score of 12500 stands as "12.500".
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const auto [list, view] = c.open();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(HeadersOf(*list), c.headers);
    EXPECT_EQ(CellsOf(*list, *view, 0), c.firstRow);
    // In the event and feats rankings the second row has 30 as its class index. That is past the
    // single class name, so its class cell is shown and empty.
    EXPECT_EQ(CellsOf(*list, *view, 1), c.secondRow);
    EXPECT_EQ(ScrollBarShown(*list), c.scrollBar);
    // rfind with position 0 can match at the start alone, so this checks the prefix and not a find
    // somewhere in the name.
    EXPECT_EQ(UguiViews::BoundViewOf(window.get())->ViewName().rfind("Nuvero ", 0), 0u);
  }
}

TEST_F(UguiRankingViewsTest, TheEventRewardTabShowsThePanelsAndTheWayBackKeepsTheCells) {
  auto window = std::make_shared<EventRankingWindow>(screen.get());
  window->allRows = {RankRow(u"An", 30, 12500, 0, u"Hỏa Long"), RankRow(u"Bình", 12, 30, 0, u"")};
  window->RefreshRows();
  auto& view = Show<UguiEventRankingView>(window);
  EXPECT_EQ(view.ViewName(), "Nuvero Event Ranking");
  const auto& list = *window->rankListView;
  // Cell 0 is the rank, so the name is at index 1. Reading it here proves that the row was filled
  // before the tab changes.
  ASSERT_EQ(CellsOf(view.List(), list, 0).at(1).text, u"An");
  EXPECT_FALSE(Shown(view.RewardGroup()));

  window->tabBar->SelectTab(UguiEventRankingView::RewardTab);
  Frame();
  EXPECT_FALSE(Shown(view.List().Root())) << "rows and header band";
  EXPECT_TRUE(Shown(view.RewardGroup()));
  EXPECT_TRUE(Shown(view.RewardPanel().Root()));
  EXPECT_TRUE(Shown(view.TitlePanel().Root()));
  // Without the event's information: the panels, no title and no lines.
  EXPECT_FALSE(Shown(view.RewardTitle()->Node()));
  EXPECT_FALSE(Shown(view.RewardLines().Root()));

  // The probe: an entry changed in place keeps its binding, so its cells are not set again.
  window->shownRows[0].name = u"Changed";
  // The new name sits in the window's data only. If the way back filled the row again, the check
  // below would find "Changed" instead of "An".
  window->tabBar->SelectTab(UguiEventRankingView::RankingTab);
  Frame();
  EXPECT_TRUE(Shown(view.List().Root()));
  EXPECT_FALSE(Shown(view.RewardGroup()));
  EXPECT_EQ(CellsOf(view.List(), list, 0).at(1).text, u"An");
  EXPECT_EQ(CellsOf(view.List(), list, 1).at(1).text, u"Bình");

  // The first text becomes the title of the reward tab. Before this the event information was
  // absent and the title stayed hidden.
  auto info = std::make_shared<EventInfo>();
  info->texts = {u"Đua điểm", u"Mô tả"};
  window->eventInfo = info;
  window->tabBar->SelectTab(UguiEventRankingView::RewardTab);
  Frame();
  EXPECT_TRUE(Shown(view.RewardTitle()->Node()));
  EXPECT_EQ(view.RewardTitle()->Text(), u"Đua điểm");
  EXPECT_EQ(view.RewardTitle()->X(), 19);
  EXPECT_EQ(view.RewardTitle()->Y(), window->GetContentTop() + 42);
}

TEST_F(UguiRankingViewsTest, AClosedRaceShinesItsNoticeCentredOnTheWindow) {
  auto window = std::make_shared<TopRaceWindow>(screen.get());
  // Closed before the view is bound, so the first frame already shows the notice in place of the
  // list.
  window->isRaceOpen = false;
  auto& view = Show<UguiTopRaceView>(window);
  EXPECT_EQ(view.ViewName(), "Nuvero Top Race");
  auto& page = view.RankingPage();
  EXPECT_FALSE(Shown(page.List().Root()));
  ASSERT_TRUE(Shown(page.NotOpen().Root()));
  const auto& characters = page.NotOpen().Characters();
  const std::u16string notice = u"Sự kiện đua top này chưa mở";
  // There may be more character elements than letters in the notice, so the loop below reads as
  // many as the notice has.
  ASSERT_GE(characters.size(), notice.size());
  std::u16string text;
  for (size_t i = 0; i < notice.size(); ++i) text += characters[i]->Text();
  EXPECT_EQ(text, notice);
  // Centred on the window: the text's middle at half its width.
  const int32_t left = characters.front()->X();
  // The last letter's x is its left edge, so its own width is added to reach the end of the text.
  const int32_t right = characters[notice.size() - 1]->X() +
                        GameFont::GetWidth(GameFont::large, notice.substr(notice.size() - 1));
  // The tolerance of one allows for the whole-number divisions that place the text.
  EXPECT_NEAR((left + right) / 2.0, window->width / 2, 1.0);
  const int32_t y = window->height / 2 + 10;
  struct Tick {
    int32_t tick;
    std::vector<size_t> lit;
  };
  // The light moves one letter in two ticks and covers up to three letters, ending at letter tick
  // / 2. Tick 8 ends at 4 and lights 2, 3 and 4; at tick 2 the range starts before the text, so
  // just 0 and 1 are lit.
  for (const auto& at : std::vector<Tick>{{0, {0}}, {1, {0}}, {2, {0, 1}}, {8, {2, 3, 4}}, {10, {3, 4, 5}}}) {
    SCOPED_TRACE(at.tick);
    DataCenter::GetInstance().gameTick = at.tick;
    Frame();
    std::vector<size_t> lit;
    for (size_t i = 0; i < notice.size(); ++i) {
      // White is -1, which is 0xFFFFFFFF as a signed number. A lit letter also stands one pixel
      // lower, so colour and place are checked as a pair.
      const bool white = characters[i]->Color() == -1;
      EXPECT_EQ(characters[i]->Y(), white ? y + 1 : y) << i;
      if (white)
        lit.push_back(i);
      else
        EXPECT_EQ(characters[i]->Color(), static_cast<int32_t>(0xFFFFF600u)) << i;
    }
    EXPECT_EQ(lit, at.lit);
  }
}

TEST_F(UguiRankingViewsTest, TheTopRaceTablesFollowTheTabAndCategory) {
  auto window = std::make_shared<TopRaceWindow>(screen.get());
  auto& view = Show<UguiTopRaceView>(window);
  auto& page = view.RankingPage();
  struct Case {
    int32_t tab, category;
    std::vector<Placed> headers;
    int32_t mode;
    bool scrollBar;
  };
  const std::vector<Case> cases = {
      {0,
       4,
       {{u"Hạng", 20}, {u"Tên", 70}, {u"Cấp", 140}, {u"Thành viên", 208}, {u"Tộc trưởng", 274}},
       2,
       false},
      {0, 0, {{u"Hạng", 20}, {u"Tên", 70}, {u"Cấp", 140}, {u"Lớp", 208}, {u"Gia tộc", 274}}, 0, true},
      {0, 2, {{u"Hạng", 20}, {u"Tên", 70}, {u"Tài phú", 140}, {u"Lớp", 208}, {u"Gia tộc", 274}}, 1, true},
      {2, 99, {{u"Hạng", 20}, {u"Gia tộc", 70}, {u"Cấp", 208}, {u"Tộc trưởng", 274}}, 3, true},
      {2, 3, {{u"Hạng", 20}, {u"Tên", 70}, {u"Săn Boss", 140}, {u"Lớp", 208}, {u"Gia tộc", 274}}, 1, true},
  };
  // The cases share one window and one view, so they also check that headers and columns of the
  // previous layout do not linger after a switch.
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "tab " << c.tab << ", category " << c.category);
    window->raceTabs->SelectTab(c.tab);
    // The category is set after the race tab, and RebuildRankList then builds the list from both.
    // The rows have to be in place before that call too.
    window->categoryTabs->tabs->selectedIndex = c.category;
    RankingEntry clan = RankRow(u"Phong", 8, 12000, 40, u"Hỏa Long");
    clan.levelPercent = u"35%";
    window->rankEntries.assign(10, clan);
    window->RebuildRankList();
    Frame();
    EXPECT_EQ(HeadersOf(page.List()), c.headers);
    // The mode names the column layout chosen for tab and category. Tab 0 gives 0, 1 or 2
    // depending on the category, and category 99 on tab 2 gives 3.
    EXPECT_EQ(page.CurrentLayout().mode, c.mode);
    EXPECT_EQ(ScrollBarShown(page.List()), c.scrollBar);
    const auto cells = CellsOf(page.List(), *window->rankListView, 0);
    // Mode 3 has four headers and still five cells, so the count of cells cannot be taken from the
    // headers.
    ASSERT_EQ(cells.size(), 5u);
    // Level 8 and its percentage join as "8+35%", and the two values as "12000/40" without
    // grouping.
    if (c.mode == 2) {
      EXPECT_EQ(cells[2].text + u" " + cells[3].text, u"8+35% 12000/40");
    }
    // Here the clan name takes the name column and the value follows it, grouped as "12.000".
    if (c.mode == 3) {
      EXPECT_EQ(cells[1].text + u" " + cells[2].text, u"Hỏa Long 12.000");
    }
  }
}

TEST_F(UguiRankingViewsTest, AnEventsStatusDependsOnItsTimesAtTheClock) {
  struct Case {
    int64_t start, end;
    std::u16string status;
  };
  constexpr int64_t now = 1'800'000'000'000;
  // now is a constexpr local that is merely read, so the lambda can use it without capturing it.
  // The fixed clock makes the boundary case with an end equal to now exact.
  Utils::SetClockSource({[] { return now; }, {}});
  // A time of -1 means not set. A start in the future wins even over an end that has passed. Next,
  // an end that is set and not later than now means over, even without a start. "Running" needs
  // both times; with one missing the status stays empty.
  const std::vector<Case> cases = {
      {-1, now + 1000, u""},
      {now - 1000, -1, u""},
      {now - 2000, now - 1000, u"c#orangeĐã kết thúc"},
      {now + 1000, now - 1000, u"c#cyanSắp diễn ra"},
      {-1, now, u"c#orangeĐã kết thúc"},
      {now - 1000, now + 1000, u"c#yellowĐang diễn ra"},
  };
  auto window = std::make_shared<TopRaceWindow>(screen.get());
  std::vector<std::shared_ptr<EventInfo>> events;
  for (const auto& c : cases) {
    auto info = std::make_shared<EventInfo>();
    info->texts = {u"Đua cấp", u""};
    info->startTime = c.start;
    info->endTime = c.end;
    EXPECT_EQ(UguiTopRaceRewardPage::StatusText(*info, Utils::Time()), c.status) << c.start << " " << c.end;
    events.push_back(std::move(info));
  }
  window->rewardEvents = events;
  // The height of 162 holds six rows of 27, so the six events fit without scrolling and card i
  // stands for event i.
  window->rewardViews[0] =
      std::make_shared<ScrollView>(1, 13, 40, 289, 162, 27, static_cast<int32_t>(events.size()));
  // The reward tab is chosen before the view is bound, so its first frame already fills the cards.
  window->raceTabs->SelectTab(TopRaceWindow::RewardTab);
  auto& view = Show<UguiTopRaceView>(window);
  auto& cards = view.RewardPage().Cards();
  ASSERT_GE(cards.Count(), 6);
  for (size_t i = 0; i < cases.size(); ++i) {
    auto& card = *cards[i];
    EXPECT_TRUE(Shown(card.Root())) << i;
    EXPECT_EQ(card.Status()->Text(), cases[i].status) << i;
    EXPECT_EQ(card.Status()->X(), window->width - 35);
  }
}

// Two effects of a press are kept apart: the shift by one pixel follows the press alone, while the
// grey icon needs the standard batch as well.
TEST_F(UguiRankingViewsTest, PressingAnOpenDetailsTitleRowMovesItAndGreysTheBackIconOnTheStandardBatch) {
  auto window = std::make_shared<TopRaceWindow>(screen.get());
  auto info = std::make_shared<EventInfo>();
  info->texts = {u"Đua cấp", u"Mô tả"};
  // With neither time set the event has no status text.
  info->startTime = info->endTime = -1;
  window->rewardEvents = std::vector<std::shared_ptr<EventInfo>>{info};
  window->raceTabs->SelectTab(TopRaceWindow::RewardTab);
  window->OpenRewardDetail(0);
  auto& view = Show<UguiTopRaceView>(window);
  auto& page = view.RewardPage();
  // Index 2 holds the scroll view of the detail's title row, and its pressedIndex is what the page
  // reads as the press.
  auto& title = *window->rewardViews[2];
  ASSERT_TRUE(Shown(page.DetailGroup()));
  EXPECT_FALSE(Shown(page.EventArea().Viewport()));
  struct Case {
    bool pressed, standardBatch;
    int32_t offset;
    int32_t tint;
  };
  // A tint of -1 is 0xFFFFFFFF, which leaves the icon's colours as they are. The last case comes
  // after the grey one, so it also checks that the tint and the shift are undone.
  for (const auto& c : std::vector<Case>{{false, true, 0, -1},
                                         {true, false, 1, -1},
                                         {true, true, 1, static_cast<int32_t>(0xFF9A9A9Au)},
                                         {false, false, 0, -1}}) {
    SCOPED_TRACE(testing::Message() << c.pressed << c.standardBatch);
    // The title row is item 0 of its own scroll view; -1 means that nothing is pressed.
    title.pressedIndex = c.pressed ? 0 : -1;
    DataCenter::GetInstance().standardBatchFlag = c.standardBatch;
    Frame();
    EXPECT_EQ(page.DetailTitle()->Text(), u"Đua cấp");
    EXPECT_EQ(page.DetailTitle()->X(), 22);
    EXPECT_EQ(page.DetailTitle()->Y(), 12 + c.offset);
    // The icon is placed from the right edge of the title row and moves together with the text,
    // down and to the right by the offset.
    EXPECT_EQ(page.BackIconPlacement()[0], title.width - 22 + c.offset);
    EXPECT_EQ(page.BackIconPlacement()[1], 4 + c.offset);
    const auto tint = Utils::CreateColor(static_cast<uint32_t>(c.tint));
    ASSERT_NE(page.BackIcon()->GetImage(), nullptr);
    EXPECT_TRUE(
        UguiMath::SameColor(page.BackIcon()->GetImage()->GetColor(), {tint.r, tint.g, tint.b, tint.a}));
  }
  // The loop ends with the flag off. It belongs to the shared DataCenter and would otherwise stay
  // off after this test.
  DataCenter::GetInstance().standardBatchFlag = true;
}

// A -32 message from its layout.
std::vector<uint8_t> MatchList(int32_t seconds, const std::vector<CompetitionMatch>& matches) {
  // The fields go out in the order the window reads them: the seconds, the title, the number of
  // matches, then two names and a result per match. A field written out of turn would shift all
  // that follow.
  DataWriter out;
  out.WriteInt(seconds);
  out.WriteUTF(u"Tỷ thí");
  // The count is one signed byte, so a list made here can hold at most 127 matches.
  out.WriteByte(static_cast<int8_t>(matches.size()));
  for (const auto& match : matches) {
    out.WriteUTF(match.player1Name);
    out.WriteUTF(match.player2Name);
    // A signed byte carries the -1 that one of the matches uses as its result.
    out.WriteByte(static_cast<int8_t>(match.result));
  }
  return out.ToByteArray();
}

TEST_F(UguiRankingViewsTest, TheMatchListShowsResultsAndCountsDown) {
  int64_t now = 1'800'000'000'000;
  // The clock has to stand before the window is made, because the 75 seconds of the message count
  // from the time at which it is read.
  Utils::SetClockSource({[&now] { return now; }, {}});
  Message msg(
      -32,
      MatchList(75, {{u"An", u"Bình", 1}, {u"Chi", u"Dũng", 2}, {u"Hà", u"Khoa", 0}, {u"Lan", u"Minh", -1}}));
  auto window = std::make_shared<MatchListWindow>(screen.get(), msg);
  auto& view = Show<UguiMatchListView>(window);
  EXPECT_EQ(view.ViewName(), "Nuvero Match List");
  const auto& list = *window->matchListView;
  // Result 1 reads as a win and 2 as a loss; 0 and -1 both give "VS". The four matches are in that
  // order.
  const std::vector<std::u16string> results{u"thắng", u"thua", u"VS", u"VS"};
  for (int32_t i = 0; i < 4; ++i) {
    const auto cells = CellsOf(view.List(), list, i);
    ASSERT_EQ(cells.size(), 4u) << i;
    EXPECT_EQ(cells[0], (Placed{UguiRankingText::Rank(i), 40}));
    // The result is the last cell of the row but stands between the names: 160 lies between 110
    // and 210.
    EXPECT_EQ(cells[3], (Placed{results[static_cast<size_t>(i)], 160})) << i;
    EXPECT_EQ(cells[1].x, 110);
    EXPECT_EQ(cells[2].x, 210);
  }
  EXPECT_EQ(HeadersOf(view.List()), (std::vector<Placed>{{u"Trận đấu", 40}, {u"Tên", 110}, {u"Tên", 210}}));
  EXPECT_FALSE(ScrollBarShown(view.List()));

  // A result that changes in the same list re-sets its row; a name changed in place does not.
  window->matches[2].result = 1;
  window->matches[3].player1Name = u"Changed";
  Frame();
  EXPECT_EQ(CellsOf(view.List(), list, 2).at(3).text, u"thắng");
  EXPECT_EQ(CellsOf(view.List(), list, 3).at(1).text, u"Lan");

  const std::u16string prefix = u"Thời gian thi đấu Tỷ thí còn ";
  ASSERT_TRUE(Shown(view.Countdown()->Node()));
  // 75 seconds are one minute and fifteen seconds.
  EXPECT_EQ(view.Countdown()->Text(), prefix + u"01:15");
  EXPECT_EQ(view.Countdown()->X(), window->width / 2);
  EXPECT_EQ(view.Countdown()->Y(), window->height - 18);
  // The end of the countdown is fixed, so setting the clock back by 3585 seconds lengthens the
  // rest to 75 + 3585 = 3660, one hour and one minute. That is enough to change the format.
  now -= 3585'000;  // 3660 seconds left
  Frame();
  EXPECT_EQ(view.Countdown()->Text(), prefix + Utils::GetTextTimeFormSeconds(3660));
  // The text is compared with the helper's own result above, so this line pins down that from an
  // hour on the form with a colon is no longer used.
  EXPECT_EQ(Utils::GetTextTimeFormSeconds(3660).find(u':'), std::u16string::npos) << "hours and minutes";

  // A window whose message built no list view: the tabs only.
  Message again(-32, MatchList(75, {{u"An", u"Bình", 1}}));
  auto broken = std::make_shared<MatchListWindow>(screen.get(), again);
  // Takes the list view away before the view is bound. The view has to cope with the null pointer
  // and hide the list and the countdown.
  broken->matchListView = nullptr;
  auto& brokenView = Show<UguiMatchListView>(broken);
  EXPECT_TRUE(Shown(brokenView.Tabs().Root()));
  EXPECT_FALSE(Shown(brokenView.List().Root()));
  EXPECT_FALSE(Shown(brokenView.Countdown()->Node()));
}

// The lucky games' views under a clock the test moves.
class UguiLuckyGameViewsTest : public UguiRankingViewsTest {
 protected:
  void SetUp() override {
    UguiRankingViewsTest::SetUp();
    // The clock reads the member through this, so a test moves time by changing now. The base
    // TearDown clears the source while the fixture still exists.
    Utils::SetClockSource({[this] { return now; }, {}});
  }
  // Counts the nodes below the given one without the node itself. A leaf gives 0; a node with two
  // children, one of which has a child, gives 3.
  static size_t Descendants(const Node* node) {
    size_t count = 0;
    for (const auto& child : node->Children()) count += 1 + Descendants(child.get());
    return count;
  }
  // A wheel window holding a state: the draw in 9 seconds, three players and three winners.
  std::shared_ptr<VxmmWindow> ReadWheel() {
    auto wheel = std::make_shared<VxmmWindow>(screen.get());
    wheel->timeCount = now;
    // Nine is the largest count still drawn in the urgent colour; a later step sets ten to cross
    // that border.
    wheel->GIAY = 9;
    wheel->timeC = u"09s";
    wheel->TOTAL_BAC = u"1.000.000 Bạc";
    // The shown chance joins two fields: this number before the point and PERCENT_WIN_STR after
    // it. With 0 and "25" the text is "0.25%".
    wheel->PERCENT_WIN = 0;
    wheel->PERCENT_WIN_STR = u"25";
    wheel->TOTAL_PLAY = 3;
    // Winners are separated by semicolons, and the view makes one line for each.
    wheel->WINNER_INFO = u"An: 500;Bình: 300;Chi: 100";
    wheel->myMoney = u"5.000 Bạc";
    return wheel;
  }

  // A multiple of 1250, so the loading dots start their cycle at zero.
  int64_t now = 1'800'000'000'000;
};

TEST_F(UguiLuckyGameViewsTest, AWheelWithoutStateShowsOnlyTheLoadingLineWithItsDotsEveryQuarterSecond) {
  auto wheel = std::make_shared<VxmmWindow>(screen.get());
  wheel->isRead = false;
  auto& view = Show<UguiVxmmView>(wheel);
  EXPECT_EQ(view.ViewName(), "Nuvero Vxmm");
  EXPECT_FALSE(Shown(view.Info()));
  ASSERT_TRUE(Shown(view.Loading()->Node()));
  EXPECT_EQ(view.Loading()->X(), 100);
  EXPECT_EQ(view.Loading()->Y(), 120);
  EXPECT_EQ(view.Loading()->Align(), 2);
  // The clock stands on a whole step of 250 ms with no dot.
  ASSERT_EQ(now % 1250, 0);
  // The dots follow (now / 250) % 5, so a full cycle lasts 1250 ms. The sixth entry is the return
  // from four dots to none.
  const std::vector<std::u16string> dots{u"", u".", u"..", u"...", u"....", u""};
  for (size_t step = 0; step < dots.size(); ++step) {
    Frame();
    EXPECT_EQ(view.Loading()->Text(), u"Đang lấy dữ liệu" + dots[step]) << step;
    // Within the same step nothing is set again.
    const int64_t relayouts = view.Relayouts();
    // 249 ms later the clock is still in the same step and the label must not be laid out again.
    // The one millisecond added after the check reaches the next step exactly.
    now += 249;
    Frame();
    EXPECT_EQ(view.Relayouts(), relayouts) << step;
    now += 1;
  }
  // A state read: the loading line goes, the state shows.
  wheel->isRead = true;
  Frame();
  EXPECT_TRUE(Shown(view.Info()));
  EXPECT_FALSE(Shown(view.Loading()->Node()));
}

TEST_F(UguiLuckyGameViewsTest, TheWheelShowsItsBarPercentCountdownAndWinnersAndSetsOnlyWhatChanged) {
  auto wheel = ReadWheel();
  auto& view = Show<UguiVxmmView>(wheel);
  Frame();
  // Nothing won yet: an empty fill over the whole track, and "0." with the fraction.
  EXPECT_TRUE(Shows(view.BarTrack()));
  // The track covers x 50 to 150 and y 80 to 96. Its middle is (100, 88), which is where the
  // percentage is expected below.
  const LegacyRect track = SolidOf(view.BarTrack());
  EXPECT_FLOAT_EQ(track.x, 50);
  EXPECT_FLOAT_EQ(track.y, 80);
  EXPECT_FLOAT_EQ(track.w, 100);
  EXPECT_FLOAT_EQ(track.h, 16);
  // The third number is the width of the fill. The track is 100 wide, so a chance of 0 gives 0
  // here and 40 gives 40 further down.
  EXPECT_EQ(view.AppliedFill(), (UguiVxmmView::BarPlacement{50, 80, 0, 4}));
  // A fill of no width is hidden rather than drawn empty, while its placement is still worked out.
  EXPECT_FALSE(Shown(view.BarFill()->Node()));
  EXPECT_EQ(view.Percent()->Text(), u"0.25%");
  EXPECT_EQ(view.Percent()->X(), 100);
  EXPECT_EQ(view.Percent()->Y(), 88);
  EXPECT_EQ(view.Percent()->Color(), UguiVxmmView::PercentColor);

  struct Line {
    const UguiLabel* label;
    std::u16string text;
    int32_t y;
    int32_t color;
  };
  const std::vector<Line> lines{
      {view.Countdown(), u"09s", 48, UguiVxmmView::UrgentColor},
      {view.WinRate(), u"Tỉ lệ thắng", 72, UguiVxmmView::InfoColor},
      {view.TotalSilver(), u"1.000.000 Bạc", 108, UguiVxmmView::InfoColor},
      {view.Players(), u"Số người tham gia: 3", 120, UguiVxmmView::InfoColor},
      {view.Joined(), u"Bạn đã tham gia: 5.000 Bạc", 132, UguiVxmmView::InfoColor},
  };
  for (const auto& line : lines) {
    EXPECT_EQ(line.label->Text(), line.text);
    EXPECT_EQ(line.label->X(), 100) << line.y;
    EXPECT_EQ(line.label->Y(), line.y);
    EXPECT_EQ(line.label->Color(), line.color) << line.y;
  }

  // Three winners: lines at 70, 75 and 80 % of the height.
  ASSERT_EQ(view.WinnerLines().size(), 3u);
  const std::vector<std::u16string> winners{u"An: 500", u"Bình: 300", u"Chi: 100"};
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_TRUE(Shown(view.WinnerLines()[i]->Node())) << i;
    EXPECT_EQ(view.WinnerLines()[i]->Text(), winners[i]);
    // The height is 240: 70 % is 168, and each further 5 % adds 12, giving 168, 180 and 192.
    EXPECT_EQ(view.WinnerLines()[i]->Y(), 168 + 12 * static_cast<int32_t>(i));
    EXPECT_EQ(view.WinnerLines()[i]->X(), 100);
  }

  // Frames with the same values set nothing again.
  const int64_t relayouts = view.Relayouts();
  // Relayouts() counts what the labels had to lay out again. Three more frames with the same
  // window state must leave it where it was.
  for (int i = 0; i < 3; ++i) Frame();
  EXPECT_EQ(view.Relayouts(), relayouts);

  // Ten seconds or more: orange again.
  wheel->GIAY = 10;
  Frame();
  EXPECT_EQ(view.Countdown()->Color(), UguiVxmmView::InfoColor);

  // One winner later: the other lines hide and stay.
  wheel->WINNER_INFO = u"Dũng: 50";
  Frame();
  // The label list does not shrink with the number of winners; the two that are not needed stay in
  // it, hidden, for a later use.
  ASSERT_EQ(view.WinnerLines().size(), 3u);
  EXPECT_TRUE(Shown(view.WinnerLines()[0]->Node()));
  EXPECT_EQ(view.WinnerLines()[0]->Text(), u"Dũng: 50");
  EXPECT_FALSE(Shown(view.WinnerLines()[1]->Node()));
  EXPECT_FALSE(Shown(view.WinnerLines()[2]->Node()));

  // A changed chance fills the bar; the track stays where it was laid out.
  const UguiVxmmView::BarPlacement appliedTrack = view.AppliedTrack();
  // Only the number before the point changes here. The fraction is a field of its own, so the text
  // becomes "40.25%".
  wheel->PERCENT_WIN = 40;
  Frame();
  EXPECT_EQ(view.AppliedFill(), (UguiVxmmView::BarPlacement{50, 80, 40, 4}));
  EXPECT_TRUE(Shown(view.BarFill()->Node()));
  EXPECT_EQ(view.Percent()->Text(), u"40.25%");
  EXPECT_EQ(view.AppliedTrack(), appliedTrack);

  // A view bound again shows the next window's values at once.
  screen->windowStack.resize(1);
  // The frame with no window on the stack lets go of the view before the next window opens.
  Frame();
  auto next = ReadWheel();
  next->myMoney = u"7.000 Bạc";
  auto& again = Show<UguiVxmmView>(next);
  // It is the same view object, bound to another window. Values kept from the first window, such
  // as the 40 or the single winner, would show here if binding did not refresh them.
  EXPECT_EQ(&again, &view);
  EXPECT_EQ(again.Joined()->Text(), u"Bạn đã tham gia: 7.000 Bạc");
  EXPECT_EQ(again.Percent()->Text(), u"0.25%");
  EXPECT_EQ(again.WinnerLines()[2]->Text(), u"Chi: 100");
  EXPECT_TRUE(Shown(again.WinnerLines()[2]->Node()));
}

TEST_F(UguiLuckyGameViewsTest, TheBetDialogAndTheCardFlipDrawTheirWindowsParts) {
  auto dialog = std::make_shared<VxmmBetDialog>(screen.get(), 0);
  auto& bet = Show<UguiVxmmBetDialogView>(dialog);
  EXPECT_EQ(bet.ViewName(), "Nuvero Vxmm Bet");
  EXPECT_TRUE(Shown(bet.Panel()->Root()));
  EXPECT_EQ(bet.Prompt()->Text(), u"Nhập số bạc muốn đặt cược:");
  EXPECT_EQ(bet.Prompt()->X(), 90);
  EXPECT_EQ(bet.Prompt()->Y(), 26);
  EXPECT_EQ(bet.Prompt()->Color(), static_cast<int32_t>(0xFFFFFFFFu));
  // The dialog is drawn with its own panel, so the usual window frame stays hidden.
  EXPECT_FALSE(Shown(bet.Frame()->Root()));

  auto flip = std::make_shared<LatHinh>(screen.get());
  auto& view = Show<UguiLatHinhView>(flip);
  EXPECT_EQ(view.ViewName(), "Nuvero Lat Hinh");
  EXPECT_TRUE(Shown(view.Frame()->Root()));
  EXPECT_EQ(view.Frame()->Title()->Text(), u"Thử May Mắn Sự Kiện");
  EXPECT_EQ(view.Frame()->Title()->Align(), UguiWindowFrame::TitleAlignCenter);
  // Each painting runs the board one frame and replays its drawing list on the island.
  const int32_t tick = flip->tick;
  // PaintIslands is called directly, without a whole Frame, so that exactly one painting falls
  // between the two readings of tick.
  view.PaintIslands();
  EXPECT_EQ(flip->tick, tick + 1);
  // One board frame issues at least one drawing command per card; the exact number is left open.
  EXPECT_GE(flip->lenhVe.size(), static_cast<size_t>(LatHinh::CardCount));
  // The replay of the commands creates nodes under the board's root, so an empty root would mean
  // that nothing was drawn.
  EXPECT_GT(Descendants(view.Board()->Root()), 0u);
  // Painting advances the game itself, so a second call moves the board on by another frame
  // instead of repeating the first.
  view.PaintIslands();
  EXPECT_EQ(flip->tick, tick + 2);
}

TEST_F(UguiLuckyGameViewsTest, TheRankingTableRegistersEachViewForExactlyItsWindowInOrder) {
  struct Expected {
    std::type_index window;
    std::type_index view;
    std::string name;
  };
  // The order matters: the rows are compared by index here, and the windows built further down
  // follow the same order so that one index serves both lists.
  const std::vector<Expected> expected{
      {typeid(TopRaceWindow), typeid(UguiTopRaceView), "Nuvero Top Race"},
      {typeid(Tabs::BangXepHang), typeid(UguiBangXepHangView), "Nuvero Bang Xep Hang"},
      {typeid(VillageBattlefieldRankingWindow), typeid(UguiVillageBattlefieldRankingView),
       "Nuvero Village Battlefield Ranking"},
      {typeid(FeatsRankingWindow), typeid(UguiFeatsRankingView), "Nuvero Feats Ranking"},
      {typeid(ClanBattlefieldRankingWindow), typeid(UguiClanBattlefieldRankingView),
       "Nuvero Clan Battlefield Ranking"},
      {typeid(EventRankingWindow), typeid(UguiEventRankingView), "Nuvero Event Ranking"},
      {typeid(MatchListWindow), typeid(UguiMatchListView), "Nuvero Match List"},
      {typeid(ArenaListWindow), typeid(UguiArenaListView), "Nuvero Arena List"},
      {typeid(VxmmWindow), typeid(UguiVxmmView), "Nuvero Vxmm"},
      {typeid(VxmmBetDialog), typeid(UguiVxmmBetDialogView), "Nuvero Vxmm Bet"},
      {typeid(Tabs::ThachDau), typeid(UguiThachDauView), "Nuvero Thach Dau"},
      {typeid(Tabs::DanhSachChon), typeid(UguiDanhSachChonView), "Nuvero Danh Sach Chon"},
      {typeid(LatHinh), typeid(UguiLatHinhView), "Nuvero Lat Hinh"},
  };
  const auto& rows = UguiRankingViewsRegistration::Rows();
  ASSERT_EQ(rows.size(), expected.size());
  for (size_t i = 0; i < rows.size(); ++i) {
    const auto& row = rows[i];
    // Rows are numbered from 1, so row 0 has the number 1.
    EXPECT_EQ(row.number, static_cast<int32_t>(i) + 1);
    EXPECT_EQ(row.windowType, expected[i].window) << i;
    EXPECT_EQ(row.viewType, expected[i].view) << i;
    EXPECT_EQ(row.viewName, expected[i].name);
    const auto made = row.makeView();
    // typeid gives the dynamic type when it is applied to a reference to a polymorphic object. The
    // named reference keeps the dereference of the smart pointer out of the typeid expression.
    const UguiView<>& madeView = *made;
    EXPECT_EQ(std::type_index(typeid(madeView)), expected[i].view) << i;
    EXPECT_EQ(made->ViewName(), expected[i].name);
  }

  // After the registry's run every one of the thirteen windows is painted by its view; a window
  // of another type, or of a type derived from a registered one, paints itself.
  class OwnLatHinh : public LatHinh {
   public:
    using LatHinh::LatHinh;
  };
  // Both messages have an empty body. The windows built from them must still get their views, as
  // the binding goes by the type of the window and not by its content.
  Message noMatches(-32, {});
  Message noFights(49, {});
  // Same order as the expected list, because expectPainters uses one index for both.
  std::vector<std::shared_ptr<UiContainer>> windows{
      std::make_shared<TopRaceWindow>(screen.get()),
      std::make_shared<Tabs::BangXepHang>(screen.get()),
      std::make_shared<VillageBattlefieldRankingWindow>(screen.get(), false),
      std::make_shared<FeatsRankingWindow>(screen.get()),
      std::make_shared<ClanBattlefieldRankingWindow>(screen.get()),
      std::make_shared<EventRankingWindow>(screen.get()),
      std::make_shared<MatchListWindow>(screen.get(), noMatches),
      std::make_shared<ArenaListWindow>(screen.get(), noFights),
      std::make_shared<VxmmWindow>(screen.get()),
      std::make_shared<VxmmBetDialog>(screen.get(), 0),
      std::make_shared<Tabs::ThachDau>(screen.get()),
      std::make_shared<Tabs::DanhSachChon>(screen.get()),
      std::make_shared<LatHinh>(screen.get()),
  };
  auto own = std::make_shared<OwnLatHinh>(screen.get());
  auto plain = std::make_shared<TestWindow>(screen.get());
  // An ASSERT inside the lambda leaves just the lambda. The test itself goes on, and the text in
  // when tells which of the two calls failed.
  const auto expectPainters = [&](const char* when) {
    for (size_t i = 0; i < windows.size(); ++i) {
      const auto bound = UguiViews::BoundViewOf(windows[i].get());
      ASSERT_NE(bound, nullptr) << when << " " << i;
      const UguiView<>& boundView = *bound;
      EXPECT_EQ(std::type_index(typeid(boundView)), expected[i].view) << when << " " << i;
      EXPECT_EQ(bound->ViewName(), expected[i].name) << when;
    }
    EXPECT_EQ(UguiViews::BoundViewOf(own.get()), nullptr) << when;
    EXPECT_EQ(UguiViews::BoundViewOf(plain.get()), nullptr) << when;
    // The derived class is looked up under its own type, so the registration of LatHinh does not
    // reach it.
    EXPECT_FALSE(UguiViews::HasView(typeid(OwnLatHinh))) << when;
  };
  // The windows are on the stack together and a single Frame has to bind them all, not just the
  // topmost.
  for (const auto& window : windows) screen->windowStack.push_back(window);
  screen->windowStack.push_back(own);
  screen->windowStack.push_back(plain);
  Frame();
  expectPainters("first run");

  // A second registration registers the same factories again: every window keeps its painter
  // and a window opened afterwards gets a view of its row.
  UguiRankingViewsRegistration::Register();
  // Registering again must not unbind the open windows. Their views are checked by type and name
  // after another frame.
  Frame();
  expectPainters("registered again");
  // Opened after the second registration, so its view comes from the factories registered last.
  auto later = std::make_shared<VxmmWindow>(screen.get());
  screen->windowStack.push_back(later);
  Frame();
  const auto laterView = UguiViews::BoundViewOf(later.get());
  ASSERT_NE(laterView, nullptr);
  EXPECT_EQ(laterView->ViewName(), "Nuvero Vxmm");
}

}  // namespace
}  // namespace Nuvero::Game::Testing
