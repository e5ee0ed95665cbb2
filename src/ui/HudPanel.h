#pragma once

#include <cstdint>
#include <memory>

namespace Nuvero::Game {

class Graphics;
class UiControl;

// A panel of the in-game HUD that paints its own controls (the HUD implements it). Only what the
// component tree calls; the panels come with the HUD.
class HudPanel {
 public:
  virtual ~HudPanel() = default;
  virtual void BringToFront(UiControl*) {}
  // The control the panel is anchored to, or none.
  virtual std::shared_ptr<UiControl> GetAnchorControl() { return nullptr; }
  // One tick of the panel.
  virtual void Update() {}
  // Paints the panel's controls in screen coordinates.
  virtual void Paint(Graphics&) {}
  // Sliding in or out.
  virtual bool IsAnimating() const { return false; }
  virtual bool IsExpandedOrExpanding() const { return true; }
  // The panel's height on the screen (popups open below it).
  virtual int32_t GetHeight() const { return 0; }
};

}  // namespace Nuvero::Game
