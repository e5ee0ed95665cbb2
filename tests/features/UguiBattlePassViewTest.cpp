// The battle pass's retained view against its window: the two tabs' groups and pools, the columns
// of a track wider than its list, the VIP ticket's footer, veils and level colours, and the
// window's button logic that the view runs in the window's place.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/DataCenter.h"
#include "features/events/BattlePassWindow.h"
#include "features/events/views/UguiBattlePassView.h"
#include "features/events/views/UguiWelfareButton.h"
#include "features/events/views/UguiWelfareFill.h"
#include "features/events/views/UguiWelfareViewsRegistration.h"
#include "game/GameScreen.h"
#include "platform/RetainedNode.h"
#include "ui/Button.h"
#include "ui/ScrollView.h"
#include "ui/WidgetTestSupport.h"
#include "views/UguiButtonWidget.h"
#include "views/UguiFontLabel.h"
#include "views/UguiIcon.h"
#include "views/UguiLabel.h"
#include "views/UguiViews.h"
#include "views/ViewTestSupport.h"
#include "world/Character.h"

namespace Nuvero::Game::Testing::UguiBattlePassViewTestFile {
namespace {

struct PassRetainedResets : RenderTest {
  static void Run() { ResetAll(); }
};
struct PassViewResets : ViewTest {
  static void Run() { ResetViews(); }
};

bool Shown(const Engine::Platform::RetainedNode* node) {
  return node != nullptr && node->ActiveInHierarchy();
}
// A fill has no root to ask, so its icon's node decides.
bool Shown(const UguiWelfareFill& fill) {
  return Shown(fill.Icon()->Node());
}

// Open builds the window and its data directly, without a server message, and replaces the window
// and view of an earlier call. Tests change the window's public fields and call Tick to bring the
// view up to date.
class UguiBattlePassViewTest : public WidgetTest {
 protected:
  void SetUp() override {
    PassRetainedResets::Run();
    PassViewResets::Run();
    WidgetTest::SetUp();
    GameScreen::ResetForTests();
    Character::ResetForTests();
    auto& data = DataCenter::GetInstance();
    // A fixed screen size keeps the layout independent of what another test left in the singleton.
    data.widthScreen = 800;
    data.heightScreen = 480;
    // Fetched after the reset, so that the fixture and DataCenter hold the same new screen.
    game = GameScreen::GetInstance();
    data.currentScreen = game;
    UguiWelfareViewsRegistration::Register();
  }
  void TearDown() override {
    // Cuts the stack back to its first element, letting go of the window Open pushed, before the
    // view and the singletons are reset.
    game->windowStack.resize(1);
    view.reset();
    PassViewResets::Run();
    DataCenter::GetInstance().currentScreen.reset();
    Character::ResetForTests();
    GameScreen::ResetForTests();
    WidgetTest::TearDown();
    PassRetainedResets::Run();
  }
  // A window of `rewards` levels (every second one ready) and `tasks` tasks, bound to its view.
  UguiBattlePassView& Open(int32_t rewards, int32_t tasks, bool vip) {
    window = std::make_shared<BattlePassWindow>(game.get());
    window->passLevel = 3;
    window->vipActive = vip;
    for (int32_t i = 0; i < rewards; ++i) {
      BattlePassReward reward;
      reward.level = i + 1;
      // The two states alternate against each other: reward 0 has free 0 and VIP 1, reward 1 has
      // free 1 and VIP 0. Both combinations therefore occur as soon as there are two rewards.
      reward.freeState = i % 2;
      reward.vipState = (i + 1) % 2;
      window->rewards.push_back(reward);
    }
    for (int32_t k = 0; k < tasks; ++k) {
      BattlePassTask task;
      task.name = u"Nhiệm vụ " + std::u16string(1, static_cast<char16_t>(u'A' + k));
      task.target = 10;
      task.progress = k * 4;
      task.exp = 50;
      // The state is set on its own and does not follow from the progress: the first task is ready
      // with a progress of 0.
      task.state = k == 0 ? BattlePassLayout::STATE_READY : BattlePassLayout::STATE_LOCKED;
      window->tasks.push_back(task);
    }
    window->InitControls();
    game->windowStack.push_back(window);
    // The window must be on the stack before this update, since the view is looked up right after
    // it.
    UguiViews::Update();
    view = std::dynamic_pointer_cast<UguiBattlePassView>(UguiViews::BoundViewOf(window.get()));
    if (!view) throw std::runtime_error("no battle pass view");
    Tick();
    return *view;
  }
  void Tick() {
    view->Tick();
    view->PaintIslands();
  }
  // The reward indices of the columns shown, in the order the view took them.
  std::vector<int32_t> ShownColumnLevels() {
    // The numbers returned are levels, one more than the reward's index. They are read from the
    // free label by skipping its first three characters, and std::stoi throws if no number
    // follows.
    std::vector<int32_t> levels;
    auto& columns = view->TicketColumns();
    for (int32_t i = 0; i < columns.Created(); ++i) {
      const auto& column = *columns[static_cast<size_t>(i)];
      if (Shown(column.Root()))
        levels.push_back(
            std::stoi(std::string(column.FreeLevel()->Text().begin() + 3, column.FreeLevel()->Text().end())));
    }
    return levels;
  }

  std::shared_ptr<GameScreen> game;
  std::shared_ptr<BattlePassWindow> window;
  std::shared_ptr<UguiBattlePassView> view;
};

TEST_F(UguiBattlePassViewTest, SwitchingTabsHidesTheOtherGroupWithItsPoolAndReusesItOnTheWayBack) {
  auto& v = Open(3, 2, false);
  EXPECT_EQ(v.ViewName(), "Nuvero Battle Pass");
  EXPECT_TRUE(Shown(v.TicketGroup()));
  EXPECT_FALSE(Shown(v.TaskGroup()));
  ASSERT_EQ(v.TicketColumns().Count(), 3);
  // The raw pointer is kept only to compare identity after the way back.
  const auto* firstColumn = v.TicketColumns()[0].get();
  EXPECT_TRUE(Shown(v.VipButtonMirror().Widget().Root()));
  EXPECT_EQ(v.TicketTab().Label()->Text(), u"Vé");

  window->activeTab = BattlePassWindow::TAB_TASK;
  Tick();
  EXPECT_FALSE(Shown(v.TicketGroup()));
  EXPECT_TRUE(Shown(v.TaskGroup()));
  // ActiveSelf is asked here because the group is already hidden: each column must be switched off
  // itself, not merely lie under a hidden parent.
  for (int32_t i = 0; i < v.TicketColumns().Created(); ++i)
    EXPECT_FALSE(v.TicketColumns()[static_cast<size_t>(i)]->Root()->ActiveSelf()) << i;
  // The VIP button mirror is hidden although the window still holds its button.
  ASSERT_NE(window->VipButton(), nullptr);
  EXPECT_FALSE(v.VipButtonMirror().Widget().Root()->ActiveSelf());
  ASSERT_EQ(v.TaskRows().Count(), 2);
  const auto& row = *v.TaskRows()[1];
  EXPECT_EQ(row.Name()->Text(), u"Nhiệm vụ B");
  // The second task has progress 1 * 4 out of a target of 10.
  EXPECT_EQ(row.Progress()->Text(), u"4/10");
  EXPECT_EQ(row.Exp()->Text(), u"+50 exp vé");
  EXPECT_EQ(row.Name()->Y(), BattlePassLayout::TaskRowTop(1) + BattlePassLayout::TaskNameY);
  // The view ran the window's button logic: the ready task's button offers the claim.
  EXPECT_EQ(window->TaskButtons()[0]->text, u"Nhận");
  EXPECT_EQ(window->TaskButtons()[1]->text, u"Chưa xong");

  window->activeTab = BattlePassWindow::TAB_TICKET;
  Tick();
  for (int32_t k = 0; k < v.TaskRows().Created(); ++k)
    EXPECT_FALSE(v.TaskRows()[static_cast<size_t>(k)]->Root()->ActiveSelf()) << k;
  // No column was created on the way back, and the first is the same object as before.
  EXPECT_EQ(v.TicketColumns().Created(), 3);
  EXPECT_EQ(v.TicketColumns()[0].get(), firstColumn);
  EXPECT_TRUE(Shown(firstColumn->Root()));
}

TEST_F(UguiBattlePassViewTest, ATrackWiderThanItsListShowsOnlyTheColumnsInAndNextToTheList) {
  auto& v = Open(20, 0, true);
  const ScrollView& list = *window->TicketScroll();
  // Whole columns that fit in the list. A width of 400 with columns of 50 would give 8, and the
  // loop below would then expect indices 0 to 9, that is levels 1 to 10.
  const int32_t inView = list.width / list.itemSize;
  // From the first column to the one after the last in view.
  std::vector<int32_t> expected;
  for (int32_t i = 0; i <= inView + 1; ++i) expected.push_back(i + 1);
  EXPECT_EQ(ShownColumnLevels(), expected);

  window->ticketScroll->scrollIndex = 10;
  window->ticketScroll->scrollOffset = 10 * list.itemSize;
  Tick();
  expected.clear();
  // Once scrolled, there is also a column before the first in view. With 8 in view the indices run
  // from 9 to 19, the last of the 20 rewards, so a list showing more columns would need more
  // rewards here.
  for (int32_t i = 9; i <= 10 + inView + 1; ++i) expected.push_back(i + 1);
  EXPECT_EQ(ShownColumnLevels(), expected);
  // The pool grows by just one over the first position, for the extra column on the left; the
  // others are reused.
  EXPECT_EQ(v.TicketColumns().Created(), inView + 3);
  // The first column taken sits at the reward's own x in the list.
  EXPECT_EQ(v.TicketColumns()[0]->FreeLevel()->X(),
            BattlePassLayout::ColumnX(9) + BattlePassLayout::CellLevelXOffset);
}

TEST_F(UguiBattlePassViewTest, TheVipTicketOpensTheFooterAndLiftsTheVeilsOfItsCells) {
  struct Case {
    bool vip;
    const char16_t* price;
  };
  // Both cases run in one test, so each round opens its own window and closes it at the end.
  for (const Case& c : {Case{true, u"VIP đã mở"}, Case{false, u"Giá: 20.000 vàng"}}) {
    SCOPED_TRACE(c.vip);
    auto& v = Open(4, 0, c.vip);
    EXPECT_EQ(v.FooterPrice()->Text(), c.price);
    EXPECT_EQ(v.FooterLevel()->Text(), u"Cấp vé: 3");
    ASSERT_EQ(v.TicketColumns().Count(), 4);
    for (size_t i = 0; i < 4; ++i) {
      const auto& column = *v.TicketColumns()[i];
      const BattlePassReward& reward = window->Rewards()[i];
      EXPECT_EQ(Shown(column.FreeOverlay()), reward.freeState == 0) << i;
      // Without the ticket every VIP cell is veiled whatever its state; with it, only those in
      // state 0 are.
      EXPECT_EQ(Shown(column.VipOverlay()), !c.vip || reward.vipState == 0) << i;
      // The pass level is 3, so levels 1 to 3 are yellow and level 4 stays white, which is -1.
      const int32_t reached = window->PassLevel() < reward.level ? -1 : BattlePassLayout::YellowColor;
      EXPECT_EQ(column.FreeLevel()->Color(), reached) << i;
      // Without the ticket the locked colour wins even for levels already reached.
      EXPECT_EQ(column.VipLevel()->Color(), c.vip ? reached : BattlePassLayout::LockedVipColor) << i;
    }
    game->windowStack.resize(1);
    // Runs once with the window off the stack, before the next round pushes another one.
    UguiViews::Update();
  }
}

}  // namespace
}  // namespace Nuvero::Game::Testing::UguiBattlePassViewTestFile
