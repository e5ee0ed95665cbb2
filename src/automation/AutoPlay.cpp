/*
 * Drives the automation as a small state machine that gets one Resume per Update. The cycle starts
 * the welfare, potion and food routines through Run, one at a time, and then pauses until its next
 * start is due. The routines report back through shared static values, above all the time of the
 * last purchase, which spaces out the next one. Time comes from Now, so an injected clock steers
 * the cycle's waits.
 */
#include "automation/AutoPlay.h"

#include <chrono>
#include <exception>

#include "core/Utils.h"
#include "data/DataCenter.h"
#include "game/GameScreen.h"
#include "screens/SettingsTab.h"

namespace Nuvero::Game {

namespace {

bool IsGameScreenCurrent() {
  // The cast of a null pointer gives null, so having no current screen counts as false.
  return dynamic_cast<const GameScreen*>(DataCenter::GetInstance().currentScreen.get()) != nullptr;
}

// One cycle after another: the welfare step, the potion purchase and the food purchase, each when
// its switch is on, then a wait until CycleIntervalMs after the cycle's start.
class AutomationCycle final : public AutoRoutine {
 protected:
  Status Step() override {
    switch (stage) {
      case Stage::Begin:
        // Taken before the screen check, since Wait reckons the next start from it even when the
        // cycle ends right here.
        cycleStart = AutoPlay::Now();
        if (!IsGameScreenCurrent()) return Wait();
        stage = Stage::Potions;
        if (AutoPlay::IsAuto(AutoPlay::WelfareSwitch)) Run(AutoPlay::ClaimWelfareRewards());
        return Status::Running;
      case Stage::Potions:
        // The stage moves on before Run, so the next Step continues with food whether or not
        // potions were bought.
        stage = Stage::Food;
        if (AutoPlay::IsAuto(AutoPlay::BuyPotionsSwitch) && AutoPlay::isBuyHPMP && PurchaseGapPassed())
          Run(AutoPlay::BuyPotions());
        return Status::Running;
      case Stage::Food:
        // The time is read again: a potion purchase that just ended holds this one back.
        if (AutoPlay::IsAuto(AutoPlay::BuyFoodSwitch) && AutoPlay::isBuyTA && PurchaseGapPassed()) {
          stage = Stage::Finish;
          Run(AutoPlay::BuyFood());
          return Status::Running;
        }
        return Wait();
      case Stage::Finish:
        return Wait();
      case Stage::Waiting:
        if (AutoPlay::Now() < nextCycle) return Status::Paused;
        stage = Stage::Begin;
        return Status::Running;
    }
    return Status::Paused;
  }

 private:
  enum class Stage { Begin, Potions, Food, Finish, Waiting };

  Status Wait() {
    // A cycle begun at 5000 is due again at 5100. If its routines last until 5300, the wait is
    // already over when next checked.
    nextCycle = cycleStart + AutoPlay::CycleIntervalMs;
    stage = Stage::Waiting;
    return Status::Paused;
  }
  static bool PurchaseGapPassed() {
    // The comparison is strict: with a gap of 1999, a purchase is allowed from 2000 ms after the
    // last one ended.
    return AutoPlay::Now() - AutoPlay::delayMuaHPMP > AutoPlay::PurchaseGapMs;
  }

  Stage stage = Stage::Begin;
  int64_t cycleStart = 0;
  int64_t nextCycle = 0;
};

}  // namespace

void AutoPlay::Update() {
  try {
    if (!automationCycle) automationCycle = RunAutomationCycles();
    automationCycle->Resume();
  } catch (const std::exception& error) {
    Utils::Println(error, "AutoPlay.Update");
    // Taken out of the static before Abandon runs, so even a throwing cleanup leaves it empty and
    // the next Update can build a new cycle.
    auto failed = std::move(automationCycle);
    automationCycle.reset();
    try {
      if (failed) failed->Abandon();
    } catch (const std::exception& cleanupError) {
      Utils::Println(cleanupError, "AutoPlay.Update");
    }
  }
}

std::unique_ptr<AutoRoutine> AutoPlay::RunAutomationCycles() {
  return std::make_unique<AutomationCycle>();
}

bool AutoPlay::IsAuto(int32_t option) {
  const auto& settings = SettingsTab::instance;
  if (!settings) return false;
  // Widened to 64 bits so that a large option cannot overflow. Option 6 reads byte 106, which
  // needs a block of at least 107 bytes.
  const int64_t index = int64_t{100} + option;
  const auto& block = settings->autoSettings;
  return index >= 0 && static_cast<uint64_t>(index) < block.size() && block[static_cast<size_t>(index)] == 0;
}

int64_t AutoPlay::Now() {
  if (clock) return clock();
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

void AutoPlay::ResetForTests() {
  automationCycle.reset();
  isBuyHPMP = isBuyTA = isTat = false;
  delayMuaHPMP = delayCheckPL = delayNhanPhucLoi = 0;
  VER = "0.4";
  srcPL.reset();
  welfareRoutine = potionRoutine = foodRoutine = nullptr;
  clock = nullptr;
}

}  // namespace Nuvero::Game
