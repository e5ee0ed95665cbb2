// The auto-play cycle: the switches, one cycle start per 100 ms, the routines it runs in turn,
// and a fresh cycle after a failure with every running routine cleaned up.
#include "automation/AutoPlay.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "game/GameWorldFixture.h"
#include "screens/SettingsTab.h"

namespace Nuvero::Game::Testing {
namespace {

// A routine that notes its start, pauses for a number of resumes, may fail, and notes its cleanup.
class ScriptedRoutine : public AutoRoutine {
 public:
  // The journal is held by reference and shared by all routines of a test, so it shows their order
  // across the whole cycle. It must outlive every routine that writes to it.
  ScriptedRoutine(std::vector<std::string>& journal, std::string name, int pauses, bool fails)
      : journal(journal), name(std::move(name)), pauses(pauses), fails(fails) {}

 protected:
  Status Step() override {
    if (!started) {
      started = true;
      journal.push_back(name + "@" + std::to_string(AutoPlay::Now()));
    }
    // Counts resumes, not time: with 2 pauses the first two resumes return Paused and the third
    // ends or fails. With 0 the routine starts and ends within one resume.
    if (pauses-- > 0) return Status::Paused;
    if (fails) throw std::runtime_error(name + " failed");
    return Status::Done;
  }
  // Noted after a failure as well as after a normal end, so a missing entry means a routine was
  // dropped without its cleanup.
  void Cleanup() override { journal.push_back(name + " cleanup"); }

 private:
  std::vector<std::string>& journal;
  std::string name;
  int pauses;
  bool fails;
  bool started = false;
};

class AutoPlayTest : public GameWorldFixture {
 protected:
  void SetUp() override {
    GameWorldFixture::SetUp();
    AutoPlay::ResetForTests();
    AutoPlay::clock = [this] { return clockMs; };
    DataCenter::GetInstance().currentScreen = screen;
    settings = SettingsTab::GetInstance();
  }
  void TearDown() override {
    DataCenter::GetInstance().currentScreen.reset();
    AutoPlay::ResetForTests();
    GameWorldFixture::TearDown();
  }
  void SetSwitch(int32_t option, bool on) {
    // A switch is on when its byte is 0, and option numbers start at index 100 of the block:
    // option 12 is byte 112.
    settings->autoSettings[static_cast<size_t>(100 + option)] = on ? 0 : 255;
  }
  AutoPlay::RoutineFactory Scripted(std::string name, int pauses = 0, bool fails = false) {
    // The values are captured by copy because the cycle calls the factory again for every run,
    // long after this function has returned.
    return [this, name, pauses, fails] {
      return std::make_unique<ScriptedRoutine>(journal, name, pauses, fails);
    };
  }
  // Pumps every 16 ms up to and including the last time.
  void PumpUntil(int64_t last) {
    // The clock is left on the first tick not yet pumped, so calls can follow each other: after
    // 240 it stands at 256.
    for (; clockMs <= last; clockMs += 16) AutoPlay::Update();
  }

  int64_t clockMs = 0;
  std::shared_ptr<SettingsTab> settings;
  std::vector<std::string> journal;
};

TEST_F(AutoPlayTest, SwitchesReadTheBlockAndNothingOutsideIt) {
  SettingsTab::ResetForTests();
  EXPECT_FALSE(AutoPlay::IsAuto(0)) << "no settings yet";
  settings = SettingsTab::GetInstance();
  settings->autoSettings[0] = 0;
  SetSwitch(0, true);
  SetSwitch(12, true);
  struct Case {
    int32_t option;
    // Option -100 is index 0, set to on above; -101 would be index -1 and must read as off instead
    // of reaching before the block.
    bool on;
  } cases[] = {{0, true}, {12, true}, {1, false}, {-100, true}, {-101, false}, {923, false}, {924, false}};
  for (const auto& c : cases) EXPECT_EQ(AutoPlay::IsAuto(c.option), c.on) << c.option;
  settings->autoSettings.clear();
  EXPECT_FALSE(AutoPlay::IsAuto(0)) << "no block";
}

TEST_F(AutoPlayTest, ACycleBeginsEveryHundredMillisecondsFromThePreviousStart) {
  SetSwitch(AutoPlay::WelfareSwitch, true);
  AutoPlay::welfareRoutine = Scripted("welfare");
  PumpUntil(240);
  // The next start is due 100 ms after the actual last one, on a 16 ms tick: 0, then 112, then
  // 224. A fixed grid of hundreds would have given 208 for the third.
  EXPECT_EQ(journal, (std::vector<std::string>{"welfare@0", "welfare cleanup", "welfare@112",
                                               "welfare cleanup", "welfare@224", "welfare cleanup"}));
}

TEST_F(AutoPlayTest, OutsideTheGameScreenTheCycleOnlyWaits) {
  SetSwitch(AutoPlay::WelfareSwitch, true);
  AutoPlay::welfareRoutine = Scripted("welfare");
  DataCenter::GetInstance().currentScreen.reset();
  PumpUntil(300);
  EXPECT_TRUE(journal.empty());
  ASSERT_NE(AutoPlay::automationCycle, nullptr);
}

TEST_F(AutoPlayTest, PurchasesRunInTurnAndAPurchaseHoldsTheNextBackForTwoSeconds) {
  for (int32_t option : {AutoPlay::BuyPotionsSwitch, AutoPlay::BuyFoodSwitch}) SetSwitch(option, true);
  AutoPlay::isBuyHPMP = AutoPlay::isBuyTA = true;
  // The potion purchase waits two pumps and, as a real one does, marks when it ended.
  AutoPlay::potionRoutine = [this] {
    class Potions final : public ScriptedRoutine {
     public:
      using ScriptedRoutine::ScriptedRoutine;
      void Cleanup() override {
        ScriptedRoutine::Cleanup();
        AutoPlay::delayMuaHPMP = AutoPlay::Now();
      }
    };
    return std::make_unique<Potions>(journal, "potions", 2, false);
  };
  AutoPlay::foodRoutine = Scripted("food");
  // Far enough back that the first purchase is due at time 0.
  AutoPlay::delayMuaHPMP = -5000;
  PumpUntil(32);
  // The food purchase reads the time after the potions ended at 32 ms.
  EXPECT_EQ(journal, (std::vector<std::string>{"potions@0", "potions cleanup"}));
  AutoPlay::isBuyHPMP = false;
  PumpUntil(2032);
  EXPECT_EQ(journal.size(), 2u) << "held until more than 1999 ms passed";
  PumpUntil(2200);
  EXPECT_EQ(journal.back(), "food cleanup");
  // Cycles start every 112 ms. The one at 2016 is only 1984 ms after the potions ended at 32, so
  // the food waits for the one at 2128.
  EXPECT_EQ(journal[2], "food@2128");
}

TEST_F(AutoPlayTest, AFailureCleansTheChainAndTheNextPumpBeginsWithTheWelfareStep) {
  SetSwitch(AutoPlay::WelfareSwitch, true);
  SetSwitch(AutoPlay::BuyPotionsSwitch, true);
  AutoPlay::isBuyHPMP = true;
  AutoPlay::delayMuaHPMP = -5000;
  AutoPlay::welfareRoutine = Scripted("welfare");
  AutoPlay::potionRoutine = Scripted("potions", 1, true);
  AutoPlay::Update();  // welfare, then the purchase pauses
  clockMs = 16;
  AutoPlay::Update();  // the purchase fails
  EXPECT_EQ(AutoPlay::automationCycle, nullptr);
  EXPECT_TRUE(Logged("potions failed"));
  AutoPlay::potionRoutine = Scripted("potions");
  clockMs = 32;
  // Only 32 ms have passed since the last start, yet a cycle begins: the failed one was discarded
  // together with its wait for the 100 ms.
  AutoPlay::Update();
  EXPECT_EQ(journal,
            (std::vector<std::string>{"welfare@0", "welfare cleanup", "potions@0", "potions cleanup",
                                      "welfare@32", "welfare cleanup", "potions@32", "potions cleanup"}));
}

}  // namespace
}  // namespace Nuvero::Game::Testing
