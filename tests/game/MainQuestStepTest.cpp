// The main-quest step the game screen reports to lower layers, and the window the server opens by
// function id.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/Message.h"
#include "data/DataCenter.h"
#include "data/Task.h"
#include "features/quests/QuestMessageHandlers.h"
#include "game/GameScreen.h"
#include "screens/SecurityCodeWindow.h"
#include "ui/TutorialPointer.h"
#include "ui/WidgetTestSupport.h"
#include "world/Character.h"

namespace Nuvero::Game::Testing {
namespace {

class MainQuestStepTest : public WidgetTest {
 protected:
  void SetUp() override {
    WidgetTest::SetUp();
    GameScreen::ResetForTests();
    SecurityCodeWindow::ResetForTests();
    auto& data = DataCenter::GetInstance();
    auto task = std::make_shared<Task>();
    task->levelNeed = 2;
    for (const int32_t kind : {17, 43}) {
      auto step = std::make_shared<Step>();
      step->id = kind;
      task->vStep.push_back(step);
    }
    data.tasks = {task};
    data.exps = {10, 10, 10, 10};
  }
  void TearDown() override {
    auto& data = DataCenter::GetInstance();
    data.tasks.clear();
    data.exps.clear();
    Character::GetInstance()->exp = 0;
    SecurityCodeWindow::ResetForTests();
    GameScreen::ResetForTests();
    WidgetTest::TearDown();
  }
  static TutorialPointer::QuestStep Reported() {
    return TutorialPointer::currentQuestStep ? TutorialPointer::currentQuestStep()
                                             : TutorialPointer::QuestStep{};
  }
};

TEST_F(MainQuestStepTest, TheStepInProgressNeedsTheTasksLevelAndAStepInRange) {
  struct Case {
    int32_t taskId, idStep;
    int64_t exp;
    int32_t kind;
  };
  const auto screen = GameScreen::GetInstance();
  for (const Case c : {
           Case{0, 1, 20, 43},
           Case{0, 0, 35, 17},
           Case{0, 1, 19, -1},  // level 1, the task wants 2
           Case{0, 2, 20, -1},  // past the last step
           Case{0, -1, 20, -1},
           Case{1, 0, 20, -1},  // past the task table
           Case{-1, 0, 20, -1},
       }) {
    SCOPED_TRACE(testing::Message() << c.taskId << "/" << c.idStep << " exp " << c.exp);
    screen->taskId = c.taskId;
    screen->idStep = c.idStep;
    screen->idRequire = 7;
    Character::GetInstance()->exp = c.exp;
    const auto step = screen->GetCurrentStep();
    EXPECT_EQ(step ? step->id : -1, c.kind);
    const auto reported = Reported();
    EXPECT_EQ(reported.taskId, c.taskId);
    EXPECT_EQ(reported.stepId, c.idStep);
    EXPECT_EQ(reported.requireId, 7);
    EXPECT_EQ(reported.currentStepKind, c.kind);
  }
  // Once the game screen is gone the report is the first step, with no step in progress.
  GameScreen::ResetForTests();
  EXPECT_EQ(Reported().currentStepKind, -1);
  EXPECT_EQ(GameScreen::GetInstanceOrNull(), nullptr);
}

TEST_F(MainQuestStepTest, TheSecurityCodeFunctionOpensItsWindowOnlyOnAShownMap) {
  const auto screen = GameScreen::GetInstance();
  // Function 98, then the window's own payload: a code exists, locked, no pending deletion.
  const std::vector<uint8_t> payload = {98, 1, 0, 0, 0, 0, 0};
  Message loading(122, payload);
  QuestMessageHandlers::OnReceiveOpenFunc(loading);
  EXPECT_EQ(dynamic_cast<SecurityCodeWindow*>(screen->GetTopWindow()), nullptr);

  screen->isMapDataLoaded = true;
  Message shown(122, payload);
  QuestMessageHandlers::OnReceiveOpenFunc(shown);
  auto* window = dynamic_cast<SecurityCodeWindow*>(screen->GetTopWindow());
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->hasCode);
  EXPECT_FALSE(window->isUnlocked);

  // Another id opens nothing here.
  Message other(122, {92});
  QuestMessageHandlers::OnReceiveOpenFunc(other);
  EXPECT_EQ(screen->GetTopWindow(), window);
}

}  // namespace
}  // namespace Nuvero::Game::Testing
