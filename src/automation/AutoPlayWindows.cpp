// Feature windows that automation asks the server for and waits on.
#include "automation/AutoPlay.h"
#include "core/NamedSignals.h"
#include "features/quests/OpenFuncHandler.h"
#include "game/GameScreen.h"

namespace Nuvero::Game {

namespace {

// Begins the wait before the request goes out, so that the answer, handled on a later tick,
// always finds it running; then pauses until the answer released it or the time is up.
class AwaitWindowRoutine final : public AutoRoutine {
 public:
  AwaitWindowRoutine(std::shared_ptr<AutoPlay::WindowRequest> windowRequest, int64_t timeout)
      : request(std::move(windowRequest)), timeoutMs(timeout) {}

 protected:
  Status Step() override {
    if (!wait) {
      wait = NamedSignals::Get(AutoPlay::OpenFunctionSignal(request->Function));
      wait->BeginWait();
      GameScreen::OpenFunc(request->Function);
    }
    return wait->IsStillWaiting(timeoutMs) ? Status::Paused : Status::Done;
  }
  void Cleanup() override {
    if (wait) request->Opened = wait->EndWait();
  }

 private:
  std::shared_ptr<AutoPlay::WindowRequest> request;
  int64_t timeoutMs;
  std::shared_ptr<NamedSignals::Wait> wait;
};

}  // namespace

std::string AutoPlay::OpenFunctionSignal(int32_t functionId) {
  return OpenFuncHandler::SignalName(functionId);
}

std::unique_ptr<AutoRoutine> AutoPlay::AwaitWindow(std::shared_ptr<WindowRequest> request,
                                                   int64_t timeoutMs) {
  return std::make_unique<AwaitWindowRoutine>(std::move(request), timeoutMs);
}

}  // namespace Nuvero::Game
