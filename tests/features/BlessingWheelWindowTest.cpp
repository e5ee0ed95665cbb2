// The blessing wheel window: its requests, the state and spin answers, the turning and stopping
// of the wheel (random margin set by the test, clock injected), the rewards of a level and the
// reward columns' selection.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/DataWriter.h"
#include "core/Message.h"
#include "data/Caption.h"
#include "data/DataCenter.h"
#include "data/Item.h"
#include "features/TitledFeatureWindow.h"
#include "features/events/BlessingWheelWindow.h"
#include "features/events/EventMessageHandlers.h"
#include "game/GameScreen.h"
#include "game/GameWorldFixture.h"
#include "net/CommandTable.h"
#include "net/NetTestSupport.h"
#include "testserver/ClientFrameSplitter.h"
#include "ui/Button.h"
#include "ui/ScrollView.h"
#include "ui/TouchRegion.h"

namespace Nuvero::Game::Testing {

namespace {

using Localization::Caption;

class BlessingWheelWindowTest : public GameWorldFixture {
 protected:
  void SetUp() override {
    GameWorldFixture::SetUp();
    UseTestFonts();
    Caption::LoadVN();
    DataCenter::GetInstance().SetScreen(screen);
    EventMessageHandlers::Register(table);
    wheel = std::make_shared<BlessingWheelWindow>(screen.get());
    screen->OpenWindow(wheel);
    opening = Tools::ToHex(TakeQueued());
  }
  void TearDown() override {
    DataCenter::GetInstance().SetScreen(nullptr);
    wheel.reset();
    GameWorldFixture::TearDown();
  }
  void Dispatch(int8_t cmd, const std::vector<int8_t>& fields) {
    DataWriter body;
    for (const int8_t field : fields) body.WriteByte(field);
    Message msg(cmd, body.ToByteArray());
    table.Dispatch(msg);
  }
  void State(int8_t count, int8_t element, int8_t level, int8_t state) {
    Dispatch(-10, {count, element, level, state});
  }
  void Click(int32_t action) { wheel->OnClick(TouchRegion(action, 0, 0, 0, 0, nullptr, wheel.get()), 0, 0); }
  // Starts a spin from a wheel with spins left, with the given margin.
  void StartSpin(int32_t margin) {
    State(3, 0, 0, 0);
    wheel->Update();
    Click(BlessingWheelWindow::SpinAction);
    wheel->Spin().SetStopOffset(margin);
  }
  // Ticks until the wheel rests; the number of times its angle went back to 0 at the lowest speed.
  int32_t TurnsToRest() {
    int32_t turns = 0;
    for (int32_t guard = 0; wheel->IsSpinning() && guard < 10000; ++guard) {
      const int32_t before = wheel->WheelAngle();
      wheel->Update();
      if (wheel->Spin().Speed() == WheelSpin::LowestSpeed && wheel->WheelAngle() < before) ++turns;
    }
    return turns;
  }
  CommandTable table;
  std::shared_ptr<BlessingWheelWindow> wheel;
  std::string opening;
};

TEST_F(BlessingWheelWindowTest, OpeningAsksForTheStateAndTheStartWaitsForASpinCount) {
  EXPECT_EQ(opening, "F6 00 00");
  wheel->Update();
  EXPECT_EQ(wheel->SpinButton()->text, u"Bắt đầu");
  EXPECT_TRUE(wheel->SpinButton()->isDisabled);
  State(2, 0, 0, 0);
  wheel->Update();
  EXPECT_FALSE(wheel->SpinButton()->isDisabled);
  // The grids' places and the button's.
  EXPECT_EQ(wheel->RewardGrids()[0]->cx, 14);
  EXPECT_EQ(wheel->RewardGrids()[1]->cx, 203);
  EXPECT_EQ(wheel->RewardGrids()[1]->cy, 51);
  EXPECT_EQ(wheel->SpinButton()->cx, 95);
  EXPECT_EQ(wheel->SpinButton()->cy, 194);
}

TEST_F(BlessingWheelWindowTest, AStateAnswerShowsAtOnceAndTurnsTheWheelOnlyInStateOne) {
  struct Case {
    int8_t element, state;
    int32_t angle;
    const char16_t* button;
  };
  // In order: each case starts from the angle the one before left.
  for (const Case& c :
       {Case{3, 1, 180, u"Quay tiếp"}, Case{5, 0, 180, u"Bắt đầu"}, Case{4, 1, 108, u"Quay tiếp"},
        Case{9, 1, 108, u"Quay tiếp"}, Case{1, 2, 108, u"Nhận thưởng"}, Case{1, 1, 324, u"Quay tiếp"},
        Case{2, 7, 324, u"Quay tiếp"}}) {
    State(4, c.element, 2, c.state);
    EXPECT_EQ(wheel->WheelAngle(), c.angle) << int{c.element} << "/" << int{c.state};
    EXPECT_EQ(wheel->AccumulatedElement(), c.element);
    EXPECT_EQ(wheel->SpinState(), c.state);
    wheel->Update();
    EXPECT_EQ(wheel->SpinButton()->text, std::u16string(c.button)) << int{c.state};
  }
}

TEST_F(BlessingWheelWindowTest, ASpinLandsInsideItsSectorAndShowsItsResultOnlyOnceTheWheelRests) {
  for (const int32_t margin : {5, 17, 33, 50}) {
    for (const int32_t delay : {0, 3, 6, 9}) {
      StartSpin(margin);
      EXPECT_EQ(Tools::ToHex(TakeQueued()), "F5 00 00");
      ASSERT_TRUE(wheel->IsSpinning());
      for (int32_t i = 0; i < delay; ++i) wheel->Update();
      if (delay > 0) {
        EXPECT_TRUE(wheel->SpinButton()->isDisabled);
      }
      Dispatch(-11, {2, 1, 1, 1, 1});
      EXPECT_EQ(wheel->SpinCount(), 2);
      EXPECT_EQ(wheel->Spin().Target(), 4);
      TurnsToRest();
      ASSERT_FALSE(wheel->IsSpinning());
      EXPECT_GE(wheel->WheelAngle(), 289 + margin) << margin << " after " << delay;
      EXPECT_LE(wheel->WheelAngle(), 355) << margin << " after " << delay;
      // Stopped: the result shows on the next tick.
      EXPECT_EQ(wheel->AccumulatedElement(), 0);
      EXPECT_EQ(wheel->RewardItems()[0], nullptr);
      wheel->Update();
      EXPECT_EQ(wheel->AccumulatedElement(), 1);
      EXPECT_EQ(wheel->AccumulatedLevel(), 1);
      EXPECT_EQ(wheel->SpinState(), 1);
      ASSERT_NE(wheel->RewardItems()[0], nullptr);
      EXPECT_EQ(wheel->SpinButton()->text, u"Quay tiếp");
      EXPECT_FALSE(wheel->SpinButton()->isDisabled);
      State(3, 0, 0, 0);
      wheel->Update();
    }
  }
}

TEST_F(BlessingWheelWindowTest, ANarrowRestOfTheSectorCanBePassedOverAndIsReachedATurnLater) {
  // At 5 degrees a tick the stop test samples every 20 degrees: with margin 50 only 339..355 is left.
  int32_t mostTurns = 0;
  for (int32_t delay = 0; delay < 8; ++delay) {
    StartSpin(50);
    for (int32_t i = 0; i < delay; ++i) wheel->Update();
    Dispatch(-11, {2, 1, 1, 1, 1});
    mostTurns = std::max(mostTurns, TurnsToRest());
    EXPECT_GE(wheel->WheelAngle(), 339);
    wheel->Update();
  }
  EXPECT_GE(mostTurns, 1);
}

TEST_F(BlessingWheelWindowTest, ASpinWithoutAnswerOrWithAnUnknownElementStopsAndFreesTheButton) {
  // No answer: ten seconds after the click the wheel stops where it stands.
  StartSpin(20);
  now += WheelSpin::AnswerLimitMillis - 1;
  wheel->Update();
  EXPECT_TRUE(wheel->IsSpinning());
  now += 1;
  wheel->Update();
  EXPECT_FALSE(wheel->IsSpinning());
  wheel->Update();
  EXPECT_FALSE(wheel->SpinButton()->isDisabled);

  // A landing element outside 1..5 stops it on the next tick; the answer's values apply.
  StartSpin(20);
  wheel->Update();
  Dispatch(-11, {1, 2, 3, 1, 9});
  wheel->Update();
  EXPECT_FALSE(wheel->IsSpinning());
  wheel->Update();
  EXPECT_EQ(wheel->AccumulatedLevel(), 3);
  EXPECT_EQ(wheel->SpinCount(), 1);

  // An answer cut before its landing element: the count applies, one line is logged, and the
  // missing element reads as 0, which stops the wheel on the next tick and frees the button.
  StartSpin(20);
  LogCapture log;
  Dispatch(-11, {5, 2, 3, 1});
  EXPECT_EQ(wheel->SpinCount(), 5);
  EXPECT_EQ(log.CountContaining("blessing wheel"), 1);
  wheel->Update();
  EXPECT_FALSE(wheel->IsSpinning());
  wheel->Update();
  EXPECT_FALSE(wheel->SpinButton()->isDisabled);
}

TEST_F(BlessingWheelWindowTest, AStateAnswerCutShortAppliesZerosForWhatIsMissingAndLogsOneLine) {
  State(4, 3, 2, 1);
  LogCapture log;
  Dispatch(-10, {5, 4});
  EXPECT_EQ(log.CountContaining("blessing wheel"), 1);
  EXPECT_EQ(wheel->SpinCount(), 5);
  EXPECT_EQ(wheel->AccumulatedElement(), 4);
  EXPECT_EQ(wheel->AccumulatedLevel(), 0);
  EXPECT_EQ(wheel->SpinState(), 0);
  // State 0: the wheel keeps the angle of the answer before.
  EXPECT_EQ(wheel->WheelAngle(), 180);
}

TEST_F(BlessingWheelWindowTest, InStateTwoTheButtonClaimsWithoutTurningTheWheel) {
  State(1, 2, 6, 2);
  wheel->Update();
  EXPECT_EQ(wheel->SpinButton()->text, u"Nhận thưởng");
  Click(BlessingWheelWindow::SpinAction);
  EXPECT_EQ(Tools::ToHex(TakeQueued()), "F5 00 00");
  EXPECT_FALSE(wheel->IsSpinning());
}

TEST_F(BlessingWheelWindowTest, AnswersUnderAnotherWindowChangeNothing) {
  auto other = std::make_shared<TitledFeatureWindow>(screen.get(), u"Khác");
  screen->OpenWindow(other);
  ASSERT_EQ(screen->GetTopWindow(), other.get());
  State(4, 3, 2, 1);
  Dispatch(-11, {4, 3, 2, 1, 3});
  EXPECT_EQ(wheel->SpinCount(), 0);
  EXPECT_EQ(wheel->WheelAngle(), 0);
  EXPECT_EQ(wheel->SpinState(), 0);
}

TEST_F(BlessingWheelWindowTest, TheRewardsFollowFromTheLevel) {
  struct Case {
    int32_t level;
    std::vector<int32_t> ids;
  };
  for (const Case& c :
       {Case{0, {}}, Case{1, {164}}, Case{2, {164, 364, 265, 4}}, Case{4, {164, 364, 265, 4, 217, 218}},
        Case{6, {164, 364, 265, 4, 217, 218, 219, 7}}, Case{9, {164, 364, 265, 4, 217, 218, 219, 7}}}) {
    const auto items = BlessingWheelWindow::RewardsForLevel(c.level);
    std::vector<int32_t> ids;
    for (const auto& item : items) {
      if (item) ids.push_back(item->id);
    }
    EXPECT_EQ(ids, c.ids) << c.level;
    if (c.level >= 1) {
      EXPECT_EQ(items[0]->GetAmount(), c.level);
      EXPECT_TRUE(items[0]->isLock);
    }
    if (c.level >= 6) {
      EXPECT_TRUE(items[3]->isLock);
      EXPECT_FALSE(items[4]->isLock);
    }
  }
}

TEST_F(BlessingWheelWindowTest, ACellTapClearsTheOtherColumnAndAnEmptyCellShowsNoPopup) {
  State(3, 1, 1, 1);
  wheel->Update();
  auto& grids = wheel->RewardGrids();
  grids[1]->selectedIndex = 2;
  grids[0]->selectedIndex = 3;
  Click(BlessingWheelWindow::LeftGridAction);
  EXPECT_EQ(grids[1]->selectedIndex, -1);
  EXPECT_EQ(wheel->popup, nullptr);
  grids[1]->selectedIndex = 0;
  Click(BlessingWheelWindow::RightGridAction);
  EXPECT_EQ(grids[0]->selectedIndex, -1);
  EXPECT_EQ(wheel->popup, nullptr);
  // A spin clears both.
  grids[0]->selectedIndex = 1;
  grids[1]->selectedIndex = 1;
  Click(BlessingWheelWindow::SpinAction);
  EXPECT_EQ(grids[0]->selectedIndex, -1);
  EXPECT_EQ(grids[1]->selectedIndex, -1);
}

}  // namespace
}  // namespace Nuvero::Game::Testing
