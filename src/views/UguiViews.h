#pragma once

#include <cstdint>

namespace Nuvero::Game {

class Graphics;
class UiContainer;

// The registry of retained views: one display-only view bound to each open
// window of a registered type, painted in the window's place. No type is
// registered yet, so every window paints itself.
class UguiViews {
 public:
  // Once per rendered frame: binds, releases and refreshes the views.
  static void Update() {}
  // True when a bound view was rendered in the window's place.
  static bool PaintInPlaceOf(UiContainer& window, Graphics& g);
  static bool IsPointerOverInteractiveView() { return false; }
  static bool IsTextInputFocused() { return false; }
  // Records the frame of the latest input.
  static void NoteInputHandled();
  static int64_t LastInputFrame() { return lastInputFrame; }
  // Counted by the paint pass.
  static int64_t frameNumber;

 private:
  static int64_t lastInputFrame;
};

}  // namespace Nuvero::Game
