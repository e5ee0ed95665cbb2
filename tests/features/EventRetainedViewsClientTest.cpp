// The activity window and the battle pass painted by their retained views in the whole client:
// each view shows the committed pictures of the windows' own tests (the timetable, the handbook
// list, both tabs of the pass) and its own pictures of the notice and an open handbook entry; the
// notice and the pass's ticket tab show the very picture of the window's own painting, and the
// clicks that lead there still reach the windows.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "features/SampleVillageFixture.h"
#include "features/events/ActivityWindow.h"
#include "features/events/BattlePassWindow.h"
#include "features/events/views/UguiActivityView.h"
#include "features/events/views/UguiBattlePassView.h"
#include "testserver/BattlePassDesk.h"
#include "ui/StandardActionId.h"
#include "views/UguiViews.h"

namespace Nuvero::Testing {
namespace {

// The quiet village whose server answers the activity button and opens the sample battle pass
// at its first tick.
const std::string EventVillage =
    std::string(QuietVillage) + "on 122/56 activityschedule\non 122/56 activity\nat 1 battlepass\n";

class EventRetainedViewsClientTest : public SampleVillageFixture {
 protected:
  void SetUp() override {
    SampleVillageFixture::SetUp();
    Game::ActivityWindow::ResetForTests();
    world = std::make_unique<Tools::MapWorld>(
        std::vector<Tools::MapScript>{Tools::MapScript::Parse(EventVillage, {})});
    server.AddResponder([this](const ClientFrame& frame) { return desk.Answer(frame); });
    Game::UguiViews::RegisterView<Game::ActivityWindow, Game::UguiActivityView>();
    Game::UguiViews::RegisterView<Game::BattlePassWindow, Game::UguiBattlePassView>();
  }
  void TearDown() override {
    SampleVillageFixture::TearDown();
    Game::ActivityWindow::ResetForTests();
  }
  Game::ActivityWindow* Activity() const { return dynamic_cast<Game::ActivityWindow*>(Screen()->topWindow); }
  Game::BattlePassWindow* Pass() const { return dynamic_cast<Game::BattlePassWindow*>(Screen()->topWindow); }
  std::string Click(int32_t id, int32_t item) {
    return "/click?id=" + std::to_string(id) + "&item=" + std::to_string(item);
  }
  bool SendTick(int32_t tick) {
    const int connection = static_cast<int>(server.ConnectionCount()) - 1;
    for (const auto& frame : world->WorldEventsAt(connection, tick, tick))
      if (!server.Send(frame, connection)) return false;
    return true;
  }

  void ExpectPaintedByItsView(const Game::UiContainer& window, const std::string& name) {
    ASSERT_NE(Game::UguiViews::BoundViewOf(&window), nullptr) << name;
    ExpectMatchesFixture(name);
  }

  Tools::BattlePassDesk desk;
};

TEST_F(EventRetainedViewsClientTest, TheActivityAndBattlePassViewsShowWhatTheWindowsPaint) {
  ASSERT_TRUE(EnterTheVillage());
  LeaveTheGuidedTasks();
  Player()->idClass = 1;
  Game::GameScreen::OpenFunc(56);
  ASSERT_TRUE(FrameUntil([&] { return Activity() != nullptr; }));
  Settle();
  ExpectPaintedByItsView(*Activity(), "activity_timetable.png");

  ASSERT_EQ(Get(Click(Game::StandardActionId::TabStrip, 1))["ok"], true);
  Settle();
  ASSERT_EQ(Activity()->GetSelectedTab(), Game::UguiActivityView::NoticeTab);
  ExpectViewMatchesItsPictureAndTheWindow(*Activity(), "activity_notice_view.png");

  ASSERT_EQ(Get(Click(Game::StandardActionId::TabStrip, 2))["ok"], true);
  Settle();
  ASSERT_EQ(Activity()->GetSelectedTab(), Game::UguiActivityView::HandbookTab);
  ExpectPaintedByItsView(*Activity(), "activity_handbook.png");

  ASSERT_EQ(Get(Click(Game::ActivityWindow::HandbookListAction, 4))["ok"], true);
  Settle();
  ASSERT_TRUE(Activity()->IsHandbookDetailOpen());
  ExpectPaintedByItsView(*Activity(), "activity_handbook_detail_view.png");
  Screen()->CloseWindow(Activity());
  Settle();
  ASSERT_EQ(Activity(), nullptr);

  ASSERT_TRUE(SendTick(1));
  ASSERT_TRUE(FrameUntil([&] { return Pass() != nullptr; }));
  Settle();
  ExpectViewMatchesItsPictureAndTheWindow(*Pass(), "battle_pass_tickets.png");
  ASSERT_EQ(Get("/click?text=Nhi%E1%BB%87m+v%E1%BB%A5")["ok"], true);  // "Nhiệm vụ"
  Settle();
  ASSERT_FALSE(Pass()->IsTicketTab());
  ExpectPaintedByItsView(*Pass(), "battle_pass_tasks.png");
  seen = server.Frames().size();
  const auto click = Get("/click?text=Nh%E1%BA%ADn");  // "Nhận": the finished task
  ASSERT_EQ(click["ok"], true) << click;
  EXPECT_EQ(Requests({122}, 1), std::vector<std::string>{"7A 00 02 79 03"});
}

}  // namespace
}  // namespace Nuvero::Testing
