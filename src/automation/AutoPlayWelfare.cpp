// The automatic welfare claiming: a hidden copy of the welfare window, built from the server's
// answer and never opened, whose claimable rewards are claimed by themselves.
#include "automation/AutoPlay.h"
#include "features/events/PhucLoiWindow.h"
#include "game/GameScreen.h"

namespace Nuvero::Game {

namespace {

// One run: fetch the window when none is held or its hold is over; else claim what it offers
// (at most once per rest) and drop it once the rewards it had are all claimed.
class ClaimWelfareRoutine final : public AutoRoutine {
 protected:
  Status Step() override {
    const auto screen = GameScreen::GetInstance();
    if (request) {
      // The answer kept the window in srcPL while the wait ran.
      if (AutoPlay::srcPL) {
        if (screen->hasWelfareReward) AutoPlay::isTat = true;
        AutoPlay::delayCheckPL = AutoPlay::Now() + AutoPlay::WelfareHoldMs;
      }
      return Status::Done;
    }
    if (!AutoPlay::srcPL || AutoPlay::Now() - AutoPlay::delayCheckPL >= 0) {
      AutoPlay::srcPL.reset();
      request = std::make_shared<AutoPlay::WindowRequest>();
      request->Function = AutoPlay::WelfareFunction;
      Run(AutoPlay::AwaitWindow(request, AutoPlay::WelfareWindowTimeoutMs));
      return Status::Running;
    }
    if (AutoPlay::Now() - AutoPlay::delayNhanPhucLoi > AutoPlay::ClaimGapMs) {
      AutoPlay::srcPL->ClaimAllRewards();
      AutoPlay::delayNhanPhucLoi = AutoPlay::Now() + AutoPlay::WelfareHoldMs;
    }
    if (AutoPlay::isTat && !screen->hasWelfareReward) {
      AutoPlay::srcPL.reset();
      AutoPlay::isTat = false;
      screen->hasWelfareReward = false;
    }
    return Status::Done;
  }

 private:
  std::shared_ptr<AutoPlay::WindowRequest> request;
};

}  // namespace

std::unique_ptr<AutoRoutine> AutoPlay::ClaimWelfareRewards() {
  if (welfareRoutine) return welfareRoutine();
  return std::make_unique<ClaimWelfareRoutine>();
}

}  // namespace Nuvero::Game
