#pragma once

#include <memory>

namespace Nuvero::Game {

class UiControl;

// What a control knows of the HUD panel it belongs to: the panel paints the control (the frame loop
// does not) and keeps its anchor last when a control is brought to the front. The HUD implements it.
class HudPanelLink {
 public:
  virtual ~HudPanelLink() = default;
  // Moves the control to the end of the panel's list, keeping the anchor last.
  virtual void BringToFront(UiControl* control) = 0;
  // The control the panel is anchored to, or none.
  virtual std::shared_ptr<UiControl> GetAnchorControl() const = 0;
};

}  // namespace Nuvero::Game
