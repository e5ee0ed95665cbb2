// The activity window in the whole client: the HUD's request is answered with the week's
// timetable and the window; the player picks a day and an activity and walks to it, then reads
// the handbook.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "features/SampleVillageFixture.h"
#include "features/events/ActivityWindow.h"
#include "ui/MessageDialog.h"
#include "ui/StandardActionId.h"
#include "world/NavigationTarget.h"

namespace Nuvero::Testing {
namespace {

// The quiet village whose server answers the activity button.
const std::string ActivityVillage =
    std::string(QuietVillage) + "on 122/56 activityschedule\non 122/56 activity\n";

class ActivityWindowClientTest : public SampleVillageFixture {
 protected:
  void SetUp() override {
    SampleVillageFixture::SetUp();
    Game::ActivityWindow::ResetForTests();
    world = std::make_unique<Tools::MapWorld>(
        std::vector<Tools::MapScript>{Tools::MapScript::Parse(ActivityVillage, {})});
  }
  void TearDown() override {
    SampleVillageFixture::TearDown();
    Game::ActivityWindow::ResetForTests();
  }
  Game::ActivityWindow* Window() const { return dynamic_cast<Game::ActivityWindow*>(Screen()->topWindow); }
  bool OpenFromTheHud() {
    Game::GameScreen::OpenFunc(56);
    return FrameUntil([&] { return Window() != nullptr; });
  }
  std::string Click(int32_t id, int32_t item) {
    return "/click?id=" + std::to_string(id) + "&item=" + std::to_string(item);
  }
};

TEST_F(ActivityWindowClientTest, TheTimetableLeadsToAnActivityAndTheHandbookShowsItsRewards) {
  ASSERT_TRUE(EnterTheVillage());
  LeaveTheGuidedTasks();
  Player()->idClass = 1;
  ASSERT_TRUE(OpenFromTheHud());
  EXPECT_EQ(Requests({122}, 1), std::vector<std::string>{"7A 00 01 38"});
  // The server's week replaced the built-in table: five a day, the contest twice more.
  EXPECT_EQ(Game::ActivityWindow::Activities().size(), 37u);
  ASSERT_NE(Game::ActivityWindow::FindActiveActivity(), nullptr);
  EXPECT_EQ(Game::ActivityWindow::FindActiveActivity()->mapId, 1);
  EXPECT_FALSE(Screen()->showActivityBadge);
  ASSERT_EQ(Window()->HandbookEntries()[0].size(), 18u);
  Settle();
  ExpectMatchesFixture("activity_timetable.png");

  // Wednesday, then its first activity, the wolf hunt in the forest; agreed, the player walks there.
  ASSERT_EQ(Get(Click(Game::ActivityWindow::DayStripAction, 2))["ok"], true);
  Settle();
  ASSERT_EQ(Window()->SelectedDay(), 2);
  const auto& grid = *Window()->ActivityGrid();
  const int32_t cellX = Window()->cx + grid.cx + grid.cellSize / 2;
  const int32_t cellY = Window()->cy + grid.cy + grid.cellSize / 2;
  ASSERT_EQ(Get("/tap?x=" + std::to_string(cellX) + "&y=" + std::to_string(cellY))["ok"], true);
  ASSERT_TRUE(FrameUntil([&] { return dynamic_cast<Game::MessageDialog*>(Screen()->topWindow) != nullptr; }));
  ASSERT_EQ(Get("/click?id=" + std::to_string(Game::ActivityWindow::ConfirmAction))["ok"], true);
  ASSERT_TRUE(FrameUntil([&] { return Screen()->navTarget != nullptr || Window() == nullptr; }));
  ASSERT_NE(Screen()->navTarget, nullptr);
  EXPECT_EQ(Screen()->navTarget->mapId, 1);
  EXPECT_EQ(Window(), nullptr);

  // Again, on the handbook tab.
  Screen()->navTarget.reset();
  ASSERT_TRUE(OpenFromTheHud());
  ASSERT_EQ(Get(Click(Game::StandardActionId::TabStrip, 2))["ok"], true);
  Settle();
  ASSERT_EQ(Window()->GetSelectedTab(), 2);
  ExpectMatchesFixture("activity_handbook.png");
}

}  // namespace
}  // namespace Nuvero::Testing
