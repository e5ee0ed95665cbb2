#pragma once

#include "ui/UiComponent.h"

namespace Nuvero::Game {

class UiContainer;
class HudPanel;

// A control or popup inside a container.
class UiControl : public UiComponent {
 public:
  using UiComponent::UiComponent;

  UiContainer* parent = nullptr;
  // The HUD panel the control belongs to; the canvas leaves those to the HUD.
  HudPanel* hudPanel = nullptr;
  bool hasFocus = false;
  bool isHidden = false;
};

}  // namespace Nuvero::Game
