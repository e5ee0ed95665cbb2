#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "ui/UiWindow.h"

namespace Nuvero::Game {

class LoadingProgressBar;

// The loading bar of the version check and start-up downloads. One tick after
// it is full the login screen takes over.
class StartupLoadingBar : public UiWindow {
 public:
  // The next start-up loading bar runs as a reload.
  static inline bool isReload = false;
  // The login screen takes over once the bar is done; installed by the client at load and by
  // the process-wide reset (without it the bar only ends).
  static inline std::function<void()> handOverToLogin;

  explicit StartupLoadingBar(MainScreen* ownerScreen);

  void Paint(Graphics& g) override;
  void Update() override;
  void CreateTouchRegions(std::vector<TouchRegion>&) override {}
  void OnClick(const TouchRegion&, int32_t, int32_t) override {}
  void OnAction(int32_t, std::any, UiComponent*) override {}
  void OnActionHold(int32_t, std::any) override {}

  // The checks and downloads are done: the bar finishes quickly.
  void SpeedUp(int32_t unused);

  std::shared_ptr<LoadingProgressBar> progressBar;
  // The bar has been full for one tick.
  bool isDone = false;
  // Utils::Time when the shown percentage last changed.
  int64_t lastProgressTime;
  int32_t lastPercent;

 private:
  // Makes the login screen current and finishes the start-up.
  void HandOver();
};

}  // namespace Nuvero::Game
