#pragma once

#include <cstdint>
#include <memory>

namespace Nuvero::Game {

class GameScreen;
class Graphics;
class MainScreen;
class UiContainer;
class UguiHudOverlayView;
class UguiHudView;
template <typename TController>
class UguiView;

// The bridge between the legacy paint pass and the retained HUD. While the
// retained layer is active the HUD view draws the game screen's HUD (and shows
// its own controls through its control mirror) and the overlay view draws the
// notices; the canvas then paints neither. Called by the canvas in this order
// each pass: BeginFrame, the windows (the game screen's painting calls
// RenderHud, and PaintedControlsOf decides whether a window's controls are still
// painted), EndWindows, RenderOverlays. Main thread; both views live for the process.
class UguiHud {
 public:
  static bool IsActive();
  static void BeginFrame() { ++paintFrame; }
  // Renders the HUD view in place; true when rendered (no legacy HUD is painted then).
  static bool RenderHud(GameScreen& screen, Graphics& g);
  // True when the HUD view rendered this window's controls in this pass.
  static bool PaintedControlsOf(const UiContainer& window) {
    return paintFrame == hudRenderedFrame && &window == hudScreen;
  }
  // Hides the HUD view when it is shown but was not rendered in this pass.
  static void EndWindows();
  // Renders the overlay view in place; true when rendered (no legacy notices or greeting then).
  static bool RenderOverlays(MainScreen& screen, Graphics& g, int32_t marqueeOffset);

  static UguiHudView* HudView() { return hudView.get(); }
  static UguiHudOverlayView* OverlayView() { return overlayView.get(); }
  static int32_t PaintFrame() { return paintFrame; }
  // The views go with the retained layer they live on.
  static void ResetForTests();

 private:
  static void Park(UguiView<void>& view);

  static std::shared_ptr<UguiHudView> hudView;
  static std::shared_ptr<UguiHudOverlayView> overlayView;
  inline static int32_t paintFrame = 0;
  inline static int32_t hudRenderedFrame = -1;
  inline static const UiContainer* hudScreen = nullptr;
};

}  // namespace Nuvero::Game
