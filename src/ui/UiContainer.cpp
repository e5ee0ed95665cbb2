#include "ui/UiContainer.h"

#include <algorithm>

namespace Nuvero::Game {

bool UiContainer::hideControls = false;

void UiContainer::AddControl(std::shared_ptr<UiControl> control) {
  if (!control) return;
  control->parent = this;
  controls.push_back(std::move(control));
}

void UiContainer::RemoveControl(const std::shared_ptr<UiControl>& control) {
  if (popup == control) popup.reset();
  std::erase(controls, control);
}

}  // namespace Nuvero::Game
