#pragma once

namespace Nuvero::Game {

class Graphics;
class MainScreen;
class UiContainer;

// The retained mirror of the HUD; inactive until the retained layer exists.
class UguiHud {
 public:
  static bool IsActive() { return false; }
  static void BeginFrame() {}
  // True when the retained HUD already painted this window's controls.
  static bool PaintedControlsOf(const UiContainer&) { return false; }
  static void EndWindows() {}
  // True when the retained overlay drew the notices and the greeting.
  static bool RenderOverlays(MainScreen&, Graphics&, int) { return false; }
};

}  // namespace Nuvero::Game
