#pragma once

#include <memory>

#include "data/Item.h"
#include "ui/TextBox.h"
#include "ui/UiWindow.h"

namespace Nuvero::Game {

// The window to use several items of a bag stack at once; its quantity box and
// item are its own controls.
class UseItemQuantityWindow : public FeatureWindow {
 public:
  using FeatureWindow::FeatureWindow;

  std::shared_ptr<TextBox> quantityTextBox;
  // The bag item; its index is its bag slot.
  std::shared_ptr<Item> item;
};

}  // namespace Nuvero::Game
