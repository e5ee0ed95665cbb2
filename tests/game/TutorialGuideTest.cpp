// The tutorial hand of the main quest and the map's ambient track, decided every tick.
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "GameWorldFixture.h"
#include "data/Task.h"
#include "ui/TutorialPointer.h"
#include "ui/UiWindow.h"
#include "world/Mob.h"

namespace Nuvero::Game::Testing {
namespace {

// Calls the game screen's UpdateTutorialPointer and AmbientTrackWanted directly and checks what
// they decide from the task, step, player position, map and draw list. Set-up puts a fresh
// pointer, a 480 by 270 screen and a small task list into the shared DataCenter; the screen's
// taskId picks the task from that list. Tear-down empties the list and puts the old pointer back
// before the base fixture ends.
class TutorialGuideTest : public GameWorldFixture {
 protected:
  void SetUp() override {
    GameWorldFixture::SetUp();
    auto& data = DataCenter::GetInstance();
    oldPointer = data.tutorialPointer;
    data.tutorialPointer = std::make_shared<TutorialPointer>();
    data.widthScreen = 480;
    data.heightScreen = 270;
    // Twelve tasks of one step each, the step at (300, 399).
    data.tasks.clear();
    // The highest task id used here is 11, so the list needs twelve entries for that index to
    // exist.
    for (int i = 0; i < 12; ++i) {
      auto task = std::make_shared<Task>();
      auto step = std::make_shared<Step>();
      step->id = 5;
      step->x = 300;
      step->y = 399;
      task->vStep.push_back(step);
      data.tasks.push_back(task);
    }
  }
  void TearDown() override {
    auto& data = DataCenter::GetInstance();
    data.tasks.clear();
    data.tutorialPointer = oldPointer;
    GameWorldFixture::TearDown();
  }
  // One tick's pointer: the frame loop hides it first.
  bool PointerShown() {
    auto& pointer = *DataCenter::GetInstance().tutorialPointer;
    // Hidden first, so a true result can come only from this call and not from an earlier one.
    pointer.isVisible = false;
    screen->UpdateTutorialPointer();
    return pointer.isVisible;
  }
  std::shared_ptr<TutorialPointer> oldPointer;
};

TEST_F(TutorialGuideTest, PointerIsHiddenUnderAFeatureWindow) {
  screen->taskId = 0;
  screen->idStep = 0;
  ASSERT_TRUE(PointerShown());
  EXPECT_EQ(DataCenter::GetInstance().tutorialPointer->x, 20);
  EXPECT_EQ(DataCenter::GetInstance().tutorialPointer->y, 20);
  screen->OpenWindow(std::make_shared<FeatureWindow>(screen.get()));
  auto& pointer = *DataCenter::GetInstance().tutorialPointer;
  // Shown by hand instead of through PointerShown, which hides it first and would pass even if the
  // update did nothing.
  pointer.isVisible = true;
  screen->UpdateTutorialPointer();
  EXPECT_FALSE(pointer.isVisible);
}

TEST_F(TutorialGuideTest, OnTaskElevenThePointerShowsOnlyOnTheStepsExactPoint) {
  screen->taskId = 11;
  screen->idStep = 0;
  struct Case {
    int16_t x, y;
    bool shown;
  };
  for (const Case& c :
       {Case{300, 399, true}, Case{301, 399, false}, Case{299, 399, false}, Case{300, 398, false}}) {
    Player()->SetXY(c.x, c.y);
    EXPECT_EQ(PointerShown(), c.shown) << c.x << "," << c.y;
  }
}

TEST_F(TutorialGuideTest, TheQuestTrackerCaseSitsAtTheLeftMiddle) {
  screen->taskId = 0;
  // Each task holds one step, so index 1 is past the end of vStep and the pointer cannot depend on
  // a step's point.
  screen->idStep = 1;
  ASSERT_TRUE(PointerShown());
  EXPECT_EQ(DataCenter::GetInstance().tutorialPointer->y, 270 / 2 + 20);
}

TEST_F(TutorialGuideTest, AmbientTrackFollowsThePlayerOrTheDrawnMonsters) {
  struct Case {
    int16_t map, x, y;
    std::optional<bool> wanted;
  };
  // Pairs sit on both sides of each map's limit: on 68 x 600 still plays and 601 does not. Map 86
  // has limits on both axes, and map 1 gives no decision.
  for (const Case& c :
       {Case{68, 600, 300, true}, Case{68, 601, 300, false}, Case{61, 700, 300, true},
        Case{61, 699, 300, false}, Case{83, 990, 300, true}, Case{83, 991, 300, false},
        Case{85, 10, 550, true}, Case{85, 10, 549, false}, Case{86, 1000, 140, true},
        Case{86, 1000, 139, false}, Case{86, 1621, 200, false}, Case{1, 600, 300, std::nullopt}}) {
    screen->mapID = c.map;
    Player()->cx = c.x;
    Player()->cy = c.y;
    EXPECT_EQ(screen->AmbientTrackWanted(), c.wanted) << c.map << " at " << c.x << "," << c.y;
  }
  screen->mapID = 60;
  auto mob = std::make_shared<Mob>();
  mob->id = 157;
  screen->drawList.push_back(mob);
  EXPECT_EQ(screen->AmbientTrackWanted(), true);
  // The last such monster left the drawn area.
  screen->drawList.clear();
  // False, not an empty optional: map 60 still decides, and its answer is now to stop.
  EXPECT_EQ(screen->AmbientTrackWanted(), false);
}

}  // namespace
}  // namespace Nuvero::Game::Testing
