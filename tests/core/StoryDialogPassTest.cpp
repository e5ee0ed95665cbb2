/*
 * Checks that a StoryDialogPass freezes the answer of Utils::IsStoryDialogShowing for its scope.
 * The pass takes the answer from the installed ClientFlow when it is constructed, and its
 * destructor hands the question back to the flow. The tests change the flow in mid-pass to tell
 * the frozen answer from the live one.
 */
#include "core/StoryDialogPass.h"

#include <gtest/gtest.h>

#include "core/ClientFlow.h"
#include "core/Utils.h"

namespace Nuvero::Game {
namespace {

// A flow whose story dialog shows or not as the test says.
class StoryFlow : public ClientFlow {
 public:
  void Restart() override {}
  void Exit() override {}
  bool IsStoryDialogShowing() const override { return showing; }
  void PrepareGameScreen() override {}
  void UpdateGameScreen() override {}
  void ShowGameScreen() override {}
  void RequestSdkLogin() override {}

  bool showing = false;
};

class StoryDialogPassTest : public ::testing::Test {
 protected:
  void SetUp() override {
    previous = ClientFlow::Installed();
    ClientFlow::Install(&flow);
  }
  // The installed pointer refers to a fixture member, so it must be replaced before the fixture is
  // destroyed.
  void TearDown() override { ClientFlow::Install(previous); }

  StoryFlow flow;
  ClientFlow* previous = nullptr;
};

TEST_F(StoryDialogPassTest, KeepsTheAnswerOfItsStartUntilItEnds) {
  for (const bool atStart : {false, true}) {
    flow.showing = atStart;
    {
      const StoryDialogPass pass;
      flow.showing = !atStart;
      EXPECT_EQ(Utils::IsStoryDialogShowing(), atStart);
    }
    // Once the pass is over the flow answers again.
    EXPECT_EQ(Utils::IsStoryDialogShowing(), !atStart);
  }
}

TEST_F(StoryDialogPassTest, NestedPassKeepsTheOuterAnswerAndLeavesTheOuterPassStanding) {
  flow.showing = true;
  {
    const StoryDialogPass outer;
    flow.showing = false;
    {
      // The flow already says false here, so true can only come from the outer pass: an inner pass
      // does not ask the flow again, and its end must not release the outer answer.
      const StoryDialogPass inner;
      EXPECT_TRUE(Utils::IsStoryDialogShowing());
    }
    EXPECT_TRUE(Utils::IsStoryDialogShowing());
  }
  EXPECT_FALSE(Utils::IsStoryDialogShowing());
}

TEST_F(StoryDialogPassTest, WithoutAFlowNoStoryShowsInOrOutOfAPass) {
  ClientFlow::Install(nullptr);
  {
    const StoryDialogPass pass;
    // The pass began with no flow and so holds false; a flow installed later that says true cannot
    // change it.
    ClientFlow::Install(&flow);
    flow.showing = true;
    EXPECT_FALSE(Utils::IsStoryDialogShowing());
  }
  ClientFlow::Install(nullptr);
  EXPECT_FALSE(Utils::IsStoryDialogShowing());
}

}  // namespace
}  // namespace Nuvero::Game
