#pragma once

#include <cstdint>

#include "ui/UiWindow.h"

namespace Nuvero::Game {

// The loading indicator (layer 4): nothing for its first 10 paints, then a
// dimmed screen with a still, then a turning icon; it closes itself after 10 s.
class LoadingDialog : public UiWindow {
 public:
  static constexpr int32_t SpinnerIcon = 459;
  static constexpr int32_t HiddenPaints = 10;
  static constexpr int32_t TurningFrom = 15;
  static constexpr int64_t SelfCloseMillis = 10000;

  explicit LoadingDialog(MainScreen* owner);

  void Paint(Graphics& g) override;
  void Update() override;
  void OnAction(int32_t, std::any, UiComponent*) override {}
  void OnActionHold(int32_t, std::any) override {}
  // The frame counting of Paint without painting; the count before the step.
  int32_t RunFrameLogic();

  int32_t spinAngle = 0;
  int32_t frameCount = 0;
  int64_t startTime = 0;
};

}  // namespace Nuvero::Game
