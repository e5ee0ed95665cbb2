#pragma once

#include <memory>

namespace Nuvero::Game {

class UiControl;

// A panel of the in-game HUD that paints its own controls (the HUD implements it). Only what the
// component tree calls; the panels come with the HUD.
class HudPanel {
 public:
  virtual ~HudPanel() = default;
  virtual void BringToFront(UiControl*) {}
  // The control the panel is anchored to, or none.
  virtual std::shared_ptr<UiControl> GetAnchorControl() { return nullptr; }
};

}  // namespace Nuvero::Game
