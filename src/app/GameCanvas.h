#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "app/Canvas.h"
#include "core/XYEntity.h"
#include "ui/ScreenNotices.h"

namespace Nuvero::Game {

class UiContainer;

// The one canvas: ticks and paints the current screen's window stack, the
// screen notices and the tutorial pointer, and hands input to the top window.
class GameCanvas : public Canvas {
 public:
  static constexpr std::u16string_view MarqueeText = BottomMarquee::Text;
  static_assert(MarqueeText.size() == 28, "the greeting restarts after 28 x 50 units");
  // The hand of the tutorial pointer.
  static constexpr int32_t HandIconId = 419;

  GameCanvas() = default;

  void Update() override;
  void Paint(Graphics& g) override;
  void PaintTutorialPointer(Graphics& g) override;
  // The greeting's offset: 2 more per painted frame, back to 0 after 1400 and at
  // each whole minute. Returns the value before any reset.
  int32_t StepMarquee();

  void OnKeyPressed(int32_t keyCode) override;
  void OnKeyTyped(char16_t ch) override;
  void OnKeyReleased(int32_t keyCode) override;
  void OnPointerDragged(int32_t x, int32_t y) override;
  void OnPointerPressed(int32_t x, int32_t y) override;
  void OnPointerReleased(int32_t x, int32_t y) override;

  XYEntity pressPoint{0, 0};
  bool isPointerDown = false;
  int32_t marqueeOffset = 0;

 private:
  // The room of the window list a paint walks, empty between paints.
  std::vector<std::shared_ptr<UiContainer>> paintedWindows;
};

}  // namespace Nuvero::Game
