// The quest tracker's tutorial hand during the first main-quest tasks.
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "GameWorldFixture.h"
#include "data/GameSettings.h"
#include "data/Task.h"
#include "game/QuestTracker.h"
#include "ui/TutorialPointer.h"
#include "ui/UiWindow.h"
#include "ui/VirtualKeyboard.h"

namespace Nuvero::Game::Testing {
namespace {

// The tests set a task and step on the screen, run one tracker update and read where the shared
// tutorial pointer ended up. Tick hides the pointer first, as a frame would, so a visible hand
// afterwards was shown by that very update. Where the hand must be left alone, the tests plant
// marker values in the pointer and check that they survive.
class QuestTrackerPointerTest : public GameWorldFixture {
 protected:
  // The tracker's origin, subtracted from the pointer in Tick so that the tables hold plain
  // offsets: a hand at (70, 115) reads as At(60, 15).
  static constexpr int32_t Cx = 10;
  static constexpr int32_t Cy = 100;
  void SetUp() override {
    GameWorldFixture::SetUp();
    UseTestFonts();
    auto& data = DataCenter::GetInstance();
    // The pointer is shared through DataCenter, so the previous one is kept here and put back in
    // TearDown.
    oldPointer = data.tutorialPointer;
    data.tutorialPointer = std::make_shared<TutorialPointer>();
    // With every level costing 1, the experience set on the player equals the level: 10 is above
    // the tasks' level 5, 3 is below it.
    data.exps.assign(60, 1);
    Player()->exp = 10;
    // Sixteen tasks of level 5 with twelve steps each at (300, 399).
    data.tasks.clear();
    // Ids 0 to 15 and steps 0 to 11 cover every pair the tests use, so no case is hidden merely
    // because its task or step does not exist.
    for (int i = 0; i < 16; ++i) {
      auto task = std::make_shared<Task>();
      task->levelNeed = 5;
      for (int s = 0; s < 12; ++s) {
        auto step = std::make_shared<Step>();
        step->x = 300;
        step->y = 399;
        task->vStep.push_back(step);
      }
      data.tasks.push_back(task);
    }
    if (screen->GetTopWindow() == nullptr) screen->Init();
    // Built last, since the constructor already reads the tasks and the player's level.
    tracker = std::make_shared<QuestTracker>(Cx, Cy, 0, 0, screen.get());
  }
  void TearDown() override {
    auto& data = DataCenter::GetInstance();
    data.tasks.clear();
    data.exps.clear();
    data.tutorialPointer = oldPointer;
    GameWorldFixture::TearDown();
  }
  // One tick: the frame loop hides the hand, then the tracker updates. None: hidden.
  std::optional<std::pair<int32_t, int32_t>> Tick(int32_t taskId, int32_t idStep) {
    screen->taskId = taskId;
    screen->idStep = idStep;
    auto& pointer = *DataCenter::GetInstance().tutorialPointer;
    pointer.isVisible = false;
    tracker->Update();
    if (!pointer.isVisible) return std::nullopt;
    return std::pair{pointer.x - Cx, pointer.y - Cy};
  }
  using Spot = std::optional<std::pair<int32_t, int32_t>>;
  static Spot At(int32_t dx, int32_t dy) { return std::pair{dx, dy}; }
  std::shared_ptr<TutorialPointer> oldPointer;
  std::shared_ptr<QuestTracker> tracker;
};

TEST_F(QuestTrackerPointerTest, WhereTheHandPointsByTaskAndStep) {
  // Far from the steps at (300, 399), because standing at a step's place hides the hand.
  Player()->SetXY(50, 50);
  struct Case {
    int32_t taskId, idStep;
    Spot spot;
  };
  // Step -1 means the task is not taken yet. The offset depends on both numbers: task 1 points at
  // 50 for step 0 but at 60 for step -1, and task 8 stops pointing from step 9 on.
  const Case cases[] = {
      {0, 1, std::nullopt}, {0, 3, At(60, 15)},    {0, -1, At(60, 15)},   {1, 0, At(50, 15)},
      {1, -1, At(60, 15)},  {2, -1, At(60, 15)},   {4, 1, At(25, 15)},    {10, 2, At(40, 22)},
      {10, -1, At(40, 22)}, {8, 9, std::nullopt},  {8, 10, std::nullopt}, {8, 5, At(40, 15)},
      {12, -1, At(35, 15)}, {12, 1, std::nullopt}, {14, 0, At(50, 15)},   {14, 2, std::nullopt},
      {9, 7, At(40, 15)},   {6, 0, At(40, 15)},    {5, 3, At(40, 15)},    {3, 1, std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(Tick(c.taskId, c.idStep), c.spot) << c.taskId << "/" << c.idStep;
}

TEST_F(QuestTrackerPointerTest, TasksThirteenAndFifteenNeverTouchTheHand) {
  auto& pointer = *DataCenter::GetInstance().tutorialPointer;
  for (const int32_t taskId : {13, 15}) {
    pointer.x = 1;
    pointer.y = 2;
    pointer.isVisible = true;
    screen->taskId = taskId;
    screen->idStep = -1;
    // Update is called directly because Tick would hide the hand first and so change the state
    // under test.
    tracker->Update();
    EXPECT_TRUE(pointer.isVisible);
    EXPECT_EQ(pointer.x, 1);
    EXPECT_EQ(pointer.y, 2);
  }
}

TEST_F(QuestTrackerPointerTest, TheHandHidesOnceTheStepIsReachedOrCounting) {
  Player()->SetXY(50, 50);
  EXPECT_EQ(Tick(1, 0), At(50, 15));
  Player()->SetXY(300, 399);
  EXPECT_EQ(Tick(1, 0), std::nullopt);
  Player()->SetXY(50, 50);
  screen->idRequire = 1;
  EXPECT_EQ(Tick(1, 0), std::nullopt);
  EXPECT_EQ(Tick(10, 2), std::nullopt);
  // Back to zero, or the running counter alone would hide the hand and the flag below would prove
  // nothing.
  screen->idRequire = 0;
  // The named monster seen ends the hint of task 4, step 1.
  screen->hasSeenNamedMob = true;
  EXPECT_EQ(Tick(4, 1), std::nullopt);
}

TEST_F(QuestTrackerPointerTest, BelowTheTasksLevelTheHandIsHidden) {
  Player()->SetXY(50, 50);
  Player()->exp = 3;
  EXPECT_EQ(Tick(3, 0), std::nullopt);
  EXPECT_EQ(Tick(8, 0), std::nullopt);
  Player()->exp = 10;
  EXPECT_EQ(Tick(3, 0), At(40, 15));
}

TEST_F(QuestTrackerPointerTest, AWindowAboveOrTheSideViewLeavesTheHandAloneButTheKeyboardDoesNot) {
  Player()->SetXY(50, 50);
  auto& pointer = *DataCenter::GetInstance().tutorialPointer;
  screen->OpenWindow(std::make_shared<FeatureWindow>(screen.get()));
  pointer.x = 7;
  EXPECT_EQ(Tick(1, 0), std::nullopt);
  // A hidden result alone does not tell "hidden by the rules" from "not touched"; the kept 7 does.
  EXPECT_EQ(pointer.x, 7);
  screen->CloseAllWindows();
  ASSERT_EQ(screen->GetTopWindow(), screen.get());
  GameSettings::GetInstance().WriteBoolean(QuestTracker::SideQuestsSetting, true);
  // The tracker has to be refreshed after the setting changes in order to show the side view.
  tracker->Refresh();
  EXPECT_EQ(Tick(1, 0), std::nullopt);
  EXPECT_EQ(pointer.x, 7);
  // Only the virtual keyboard above the screen: the rules run even in the side view.
  screen->OpenWindow(std::make_shared<VirtualKeyboard>(screen.get(), nullptr, false, false));
  // The stack holds the screen and the keyboard, nothing else; the feature window above had the
  // same count but stopped the rules.
  ASSERT_EQ(screen->windowStack.size(), 2u);
  EXPECT_EQ(Tick(1, 0), At(50, 15));
}

}  // namespace
}  // namespace Nuvero::Game::Testing
