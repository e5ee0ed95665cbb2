// The quest book's retained view: the registry's choice of view, the rows and reward slots it
// shows for each tab, the rows it hides while scrolling, and the per-frame pool it shows them from.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "core/Message.h"
#include "data/DataCenter.h"
#include "data/DataTemplateAchievement.h"
#include "data/Item.h"
#include "data/NpcTemplate.h"
#include "data/Task.h"
#include "features/events/views/UguiWelfarePool.h"
#include "features/events/views/UguiWelfareViewsRegistration.h"
#include "features/quests/QuestWindow.h"
#include "features/quests/views/UguiQuestView.h"
#include "game/GameScreen.h"
#include "platform/RetainedNode.h"
#include "ui/OptionList.h"
#include "ui/ScrollView.h"
#include "ui/TabBar.h"
#include "ui/WidgetTestSupport.h"
#include "views/UguiItemSlot.h"
#include "views/UguiPendingElements.h"
#include "views/UguiRichText.h"
#include "views/UguiScrollArea.h"
#include "views/UguiShapes.h"
#include "views/UguiVerticalTabBar.h"
#include "views/UguiViewRegistry.h"
#include "views/UguiViews.h"
#include "views/ViewTestSupport.h"
#include "world/Character.h"

namespace Nuvero::Game::Testing::UguiQuestViewTestFile {
namespace {

// Puts a quest window on a small hand-made world and checks what its view shows after a Tick.
// SetUp clears the shared singletons, fills in one task and twenty achievements and installs the
// welfare registration; Open then pushes a window and lets UguiViews bind a view to it, and ViewOf
// fetches that view and keeps it alive. Tests change the window's tab, rows or scroll position,
// call Tick, and read the row pool, where rows in use come first and hidden ones after them. The
// last test drives the pool alone, with plain elements in place of nodes.
struct QuestRetainedResets : RenderTest {
  static void Run() { ResetAll(); }
};
struct QuestViewResets : ViewTest {
  static void Run() { ResetViews(); }
};

class OwnQuestWindow : public QuestWindow {
 public:
  using QuestWindow::QuestWindow;
};

// Another view of the quest book, registered by the areas around the welfare one.
class OtherQuestView : public UguiQuestView {
 public:
  std::string ViewName() const override { return name; }
  // Static because the view is created through its registration, where the test has no instance to
  // set a name on. It has to be assigned before the view's name is read.
  inline static std::string name;
};

// A missing node counts as hidden. The node's own flag is read, so a hidden parent makes no
// difference here.
bool Shown(const Engine::Platform::RetainedNode* node) {
  return node != nullptr && node->ActiveSelf();
}

class UguiQuestViewTest : public WidgetTest {
 protected:
  void SetUp() override {
    QuestRetainedResets::Run();
    QuestViewResets::Run();
    WidgetTest::SetUp();
    GameScreen::ResetForTests();
    Character::ResetForTests();
    auto& data = DataCenter::GetInstance();
    data.widthScreen = 800;
    data.heightScreen = 480;
    game = GameScreen::GetInstance();
    data.currentScreen = game;
    data.npcTemplates = {std::make_shared<NpcTemplate>(0)};
    // Task 0 from NPC 0, taken, with a talk step and a hunt of 3; its rewards are experience and
    // silver.
    auto task = std::make_shared<Task>();
    task->name = u"Đầu";
    task->amountExp = 100;
    task->amountBac = 50;
    for (int32_t require : {0, 3}) {
      auto step = std::make_shared<Step>();
      step->name = u"Bước";
      step->require = require;
      step->idNpc = -1;
      task->vStep.push_back(step);
    }
    data.tasks = {task};
    game->taskId = 0;
    game->idStep = 0;
    // Twenty achievements: more rows than the list shows.
    for (int32_t i = 0; i < 20; ++i) {
      auto achievement = std::make_shared<DataTemplateAchievement>();
      achievement->name = u"Thành tựu";
      achievement->requiredCount = 1;
      data.achievementTemplates.push_back(achievement);
    }
    UguiViewRegistry::Install(UguiViewRegistry::Area::Welfare, &UguiWelfareViewsRegistration::Register);
  }
  void TearDown() override {
    // Drops the windows opened above the bottom entry of the stack, then the views held in `kept`,
    // before the view state beneath them is reset.
    game->windowStack.resize(1);
    kept.clear();
    QuestViewResets::Run();
    auto& data = DataCenter::GetInstance();
    data.tasks.clear();
    data.npcTemplates.clear();
    data.achievementTemplates.clear();
    data.currentScreen.reset();
    Character::ResetForTests();
    GameScreen::ResetForTests();
    WidgetTest::TearDown();
    QuestRetainedResets::Run();
  }
  template <typename TWindow = QuestWindow>
  std::shared_ptr<TWindow> Open() {
    Message msg(122, {});
    auto window = std::make_shared<TWindow>(game.get(), msg);
    game->windowStack.push_back(window);
    // This binds a view to the window just pushed; BoundViewOf is asked for it only afterwards.
    UguiViews::Update();
    return window;
  }
  // The returned reference stays valid because the view is also stored in `kept`. A window with no
  // bound view, or with one of an unrelated type, ends the test by an exception, since a gtest
  // ASSERT cannot be used in a function that returns a value.
  UguiQuestView& ViewOf(const std::shared_ptr<QuestWindow>& window) {
    auto view = std::dynamic_pointer_cast<UguiQuestView>(UguiViews::BoundViewOf(window.get()));
    if (!view) throw std::runtime_error("no quest view");
    kept.push_back(view);
    return *view;
  }
  static void Select(QuestWindow& window, int32_t tab) { window.tabBar->SelectTab(tab); }
  // The list at rest with `index` its first row.
  static void ScrollTo(ScrollView& list, int32_t index) {
    // Index and pixel offset describe the same position and must agree: index 5 with items 20 high
    // means an offset of 100.
    list.scrollIndex = index;
    list.scrollOffset = index * list.itemSize;
  }
  // The rows the view shows and the reward slots shown in each.
  static std::vector<int32_t> ShownRewards(const UguiQuestView& view) {
    // Hidden rows add no entry, so a position in the result equals the row's position in the pool
    // only while the shown rows come first.
    std::vector<int32_t> shown;
    const auto& rows = view.Rows();
    for (int32_t i = 0; i < rows.Created(); ++i) {
      const auto& row = *rows[static_cast<size_t>(i)];
      if (!Shown(row.Root())) continue;
      int32_t n = 0;
      for (const auto& slot : row.Rewards()) n += Shown(slot->Root()) ? 1 : 0;
      shown.push_back(n);
    }
    return shown;
  }

  std::shared_ptr<GameScreen> game;
  std::vector<std::shared_ptr<UguiView<>>> kept;
};

TEST_F(UguiQuestViewTest, TheRegistryShowsTheQuestBookThroughItsViewByExactTypeAtTheWelfarePlace) {
  auto window = Open();
  EXPECT_EQ(ViewOf(window).ViewName(), "Nuvero Quest");
  EXPECT_EQ(UguiViews::BoundViewOf(Open<OwnQuestWindow>().get()), nullptr);

  // A social registration of the type is replaced by the welfare one, which a ranking one replaces.
  struct Case {
    UguiViewRegistry::Area area;
    const char* expected;
  };
  // In both cases the other view is installed after the welfare one. Social still loses and
  // Ranking wins, so it is the area that decides and not the order of installation.
  for (const Case& c : {Case{UguiViewRegistry::Area::Social, "Nuvero Quest"},
                        Case{UguiViewRegistry::Area::Ranking, "Nuvero Other Quest"}}) {
    game->windowStack.resize(1);
    kept.clear();
    QuestViewResets::Run();
    UguiViewRegistry::Install(UguiViewRegistry::Area::Welfare, &UguiWelfareViewsRegistration::Register);
    OtherQuestView::name = "Nuvero Other Quest";
    UguiViewRegistry::Install(c.area, [] { UguiViews::RegisterView<QuestWindow, OtherQuestView>(); });
    EXPECT_EQ(UguiViews::BoundViewOf(Open().get())->ViewName(), c.expected);
  }
}

TEST_F(UguiQuestViewTest, RewardSlotsFollowTheRowsAndTheSideTabShowsNone) {
  auto window = Open();
  auto& view = ViewOf(window);
  Select(*window, QuestWindow::MainTab);
  view.Tick();
  EXPECT_TRUE(view.Frame() != nullptr && Shown(view.Frame()->Root()));
  EXPECT_TRUE(Shown(view.TabBar()->Root()));
  // Every row of the main tab is in view: the reward row holds experience and silver.
  const auto& rows = window->TabRows(QuestWindow::MainTab);
  ASSERT_LE(static_cast<int32_t>(rows.size()), window->SelectedListView()->itemCount);
  std::vector<int32_t> expected(static_cast<size_t>(view.Rows().Count()), 0);
  // The size of the list stands for "not found" and makes the ASSERT_LT below stop the test before
  // it is used as an index. With several rows holding children, the last one would be taken.
  size_t rewardRow = rows.size();
  for (size_t i = 0; i < rows.size(); ++i)
    if (!rows[i].children.empty()) rewardRow = i;
  ASSERT_LT(rewardRow, rows.size());
  expected[rewardRow] = 2;
  EXPECT_EQ(ShownRewards(view), expected);
  const auto& slots = view.Rows()[rewardRow]->Rewards();
  EXPECT_EQ(slots[1]->GetItem()->id, 191);
  EXPECT_EQ(view.Rows()[rewardRow]->Text()->Text(), u"");
  EXPECT_EQ(view.Rows()[0]->Text()->Text(), rows[0].text);
  EXPECT_EQ(view.Rows()[0]->Text()->X(), UguiQuestView::RowTextX);
  EXPECT_EQ(view.Rows()[1]->Text()->Y(), QuestWindow::RowHeight + QuestWindow::RowHeight / 2);

  // The selected reward is marked; a child that is not an item leaves its slot empty.
  window->selectedItem = std::any_cast<std::shared_ptr<Item>>(rows[rewardRow].children[1]);
  // Children are held as std::any, and this one contains an int. The view must still show a third
  // slot, but with no item in it. `slots` refers to the row's own list, so slots[2] is the slot
  // added by the next Tick.
  window->tabRows[QuestWindow::MainTab][rewardRow].children.push_back(std::any(7));
  view.Tick();
  EXPECT_EQ(ShownRewards(view)[rewardRow], 3);
  EXPECT_EQ(slots[2]->GetItem(), nullptr);
  EXPECT_TRUE(Shown(slots[1]->Selection()->Root()));
  EXPECT_FALSE(Shown(slots[0]->Selection()->Root()));

  // The side tab shows no slot, even for rows that hold items.
  window->tabRows[QuestWindow::SideTab][0].children = rows[rewardRow].children;
  Select(*window, QuestWindow::SideTab);
  view.Tick();
  for (int32_t n : ShownRewards(view)) EXPECT_EQ(n, 0);
  // Tick shows the side tab without recording it in the game screen; the remembered tab changes
  // only once PaintIslands has run.
  EXPECT_EQ(game->questWindowTab, QuestWindow::MainTab);
  view.PaintIslands();
  EXPECT_EQ(game->questWindowTab, QuestWindow::SideTab);
}

TEST_F(UguiQuestViewTest, ScrollingHidesRowsLeavingTheListAndReusesThem) {
  auto window = Open();
  auto& view = ViewOf(window);
  Select(*window, QuestWindow::AchievementTab);
  view.Tick();
  auto list = window->SelectedListView();
  const int32_t inView = view.Rows().Count();
  ASSERT_GT(list->itemCount, inView);
  const auto* first = view.Rows()[0].get();
  EXPECT_EQ(first->Text()->Text(), window->TabRows(QuestWindow::AchievementTab)[0].text);

  // With the list resting on index 5, the pool starts one row earlier, at row 4. For items 20
  // high, that row's text would be centred at 4 x 20 + 10 = 90.
  ScrollTo(*list, 5);
  view.Tick();
  const int32_t created = view.Rows().Created();
  // The pool's first row now shows row 4, the one above the list's first; none is destroyed.
  EXPECT_EQ(view.Rows()[0].get(), first);
  EXPECT_EQ(first->Text()->Y(), 4 * list->itemSize + list->itemSize / 2);
  // The furthest scroll position: 20 items of 20 in a list 100 high would give 20 - 5 = 15. No
  // rows follow the last item, so fewer are needed than in the middle of the list, and the surplus
  // is hidden without any being created or destroyed.
  ScrollTo(*list, list->itemCount - list->height / list->itemSize);
  view.Tick();
  EXPECT_EQ(view.Rows().Created(), created);
  const int32_t last = view.Rows().Count();
  EXPECT_LT(last, created);
  for (int32_t i = 0; i < created; ++i)
    EXPECT_EQ(Shown(view.Rows()[static_cast<size_t>(i)]->Root()), i < last) << i;
  EXPECT_EQ(view.ListArea()->Content()->ActiveInHierarchy(), true);
}

TEST_F(UguiQuestViewTest, AnEmptyTabShowsTheFrameTheTabsAndNoRow) {
  auto window = Open();
  auto& view = ViewOf(window);
  Select(*window, QuestWindow::SideTab);
  view.Tick();
  // Without rows made beforehand, the closing loop would have nothing to check and would pass for
  // the wrong reason.
  ASSERT_GT(view.Rows().Created(), 0);
  window->tabRows[QuestWindow::SideTab].clear();
  // The scroll view holds its own item count, so it is set to 0 along with clearing the rows.
  window->SelectedListView()->itemCount = 0;
  view.Tick();
  EXPECT_TRUE(Shown(view.Frame()->Root()));
  EXPECT_TRUE(Shown(view.TabBar()->Root()));
  EXPECT_EQ(view.Rows().Count(), 0);
  for (int32_t i = 0; i < view.Rows().Created(); ++i)
    EXPECT_FALSE(Shown(view.Rows()[static_cast<size_t>(i)]->Root()));
}

TEST_F(UguiQuestViewTest, AnUnchangedWindowRewritesNothing) {
  auto window = Open();
  auto& view = ViewOf(window);
  Select(*window, QuestWindow::MainTab);
  // Two rounds let first-time and delayed writes settle before the count is taken. The counter is
  // static and covers the nodes together, so one needless write anywhere in the third round fails
  // the test.
  for (int i = 0; i < 2; ++i) {
    view.Tick();
    UguiPendingElements::Flush();
  }
  const auto writes = Engine::Platform::RetainedNode::Writes();
  view.Tick();
  UguiPendingElements::Flush();
  EXPECT_EQ(Engine::Platform::RetainedNode::Writes(), writes);
}

TEST(UguiWelfarePoolTest, AFrameOfFewerElementsHidesTheRestAndALargerOneCreatesOnlyTheMissing) {
  struct Element {
    int32_t index;
    bool visible;
  };
  int32_t creations = 0;
  UguiWelfarePool<std::shared_ptr<Element>> pool(
      [&](int32_t index) {
        ++creations;
        return std::make_shared<Element>(Element{index, false});
      },
      [](std::shared_ptr<Element>& e, bool visible) { e->visible = visible; });
  struct Frame {
    int32_t asked;
    int32_t created;
    std::vector<bool> visible;
  };
  std::vector<const Element*> firstHanded;
  // Frames of 5, 3 and 6 run on one pool. The second creates nothing and hides elements 3 and 4;
  // the third shows them again and creates just number 5. `firstHanded` keeps the address first
  // given out for each index, which proves that later frames hand out the same objects.
  for (const Frame& f :
       {Frame{5, 5, {true, true, true, true, true}}, Frame{3, 5, {true, true, true, false, false}},
        Frame{6, 6, {true, true, true, true, true, true}}}) {
    pool.Begin();
    for (int32_t i = 0; i < f.asked; ++i) {
      const Element* e = pool.Next().get();
      EXPECT_EQ(e->index, i);
      if (static_cast<size_t>(i) < firstHanded.size())
        EXPECT_EQ(e, firstHanded[static_cast<size_t>(i)]);
      else
        firstHanded.push_back(e);
    }
    pool.End();
    EXPECT_EQ(pool.Count(), f.asked);
    EXPECT_EQ(creations, f.created);
    std::vector<bool> visible;
    for (int32_t i = 0; i < pool.Created(); ++i) visible.push_back(pool[static_cast<size_t>(i)]->visible);
    EXPECT_EQ(visible, f.visible) << f.asked;
  }
}

}  // namespace
}  // namespace Nuvero::Game::Testing::UguiQuestViewTestFile
