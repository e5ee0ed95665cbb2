#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ui/UiWindow.h"

namespace Nuvero::Game {

class Graphics;
class MainScreen;

// The bar of a timed action the server runs (harvesting, opening a chest, a
// quest action): 150 x 16 near the bottom of the screen. A touch anywhere on
// the screen asks the server to cancel; the server's end message removes it.
class ActionProgressWindow : public FeatureWindow {
 public:
  // The whole-screen region that cancels the action.
  static constexpr int32_t CancelAction = 1000;

  ActionProgressWindow(MainScreen* ownerScreen, int32_t durationMs, const std::u16string& text,
                       int32_t actionType);

  void Paint(Graphics& g) override;
  void Update() override;
  void CreateTouchRegions(std::vector<TouchRegion>& regions) override;
  void OnClick(const TouchRegion& region, int32_t x, int32_t y) override;
  void OnAction(int32_t, std::any, UiComponent*) override {}
  void OnActionHold(int32_t, std::any) override {}

  // Whole percent done: elapsedMs x 100 / durationMs (0 for an empty duration).
  int32_t Percent() const;

  // Milliseconds elapsed, capped at durationMs.
  int32_t elapsedMs = 0;
  int32_t durationMs = 0;
  // The kind of action as the server sent it.
  int32_t actionType = 0;
  // Utils::Time at creation.
  int64_t startTime = 0;
  // Shown before the percentage.
  std::u16string label;
  // The owner's top window when the action started (the end message opens it again).
  std::shared_ptr<UiContainer> previousWindow;

 private:
  // The painted text, rebuilt when the percentage changes.
  std::u16string text;
  int32_t paintedPercent = -1;
};

}  // namespace Nuvero::Game
