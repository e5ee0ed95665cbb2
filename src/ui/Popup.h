#pragma once

#include <memory>
#include <vector>

#include "ui/UiControl.h"

namespace Nuvero::Game {

class Button;

// A small panel over a container, added last to its controls. A popup paints
// its own buttons; their presses are tracked by one-item scroll views whose
// regions belong to the popup.
class Popup : public UiControl {
 public:
  using UiControl::UiControl;

  // A one-item vertical view over each button (none for a missing button).
  static std::vector<std::shared_ptr<ScrollView>> CreateButtonViews(
      const std::vector<std::shared_ptr<Button>>& buttons);
  // Each button at its place relative to the popup's remembered origin.
  void PaintButtons(Graphics& g, const std::vector<std::shared_ptr<Button>>& buttons, int32_t originX,
                    int32_t originY);
  // A button looks pressed while its view is pressed.
  static void UpdateButtonPress(const std::vector<std::shared_ptr<Button>>& buttons,
                                const std::vector<std::shared_ptr<ScrollView>>& views);
  // Removes the popup from its parent's controls.
  void RemoveFromParent();
};

}  // namespace Nuvero::Game
