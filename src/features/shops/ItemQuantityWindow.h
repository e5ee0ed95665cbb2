#pragma once

#include <memory>

#include "data/Item.h"
#include "ui/TextBox.h"
#include "ui/UiWindow.h"

namespace Nuvero::Game {

// The windows that ask for a quantity of a bag stack; the quantity box and the
// item are their own controls.
class ItemQuantityWindow : public FeatureWindow {
 public:
  using FeatureWindow::FeatureWindow;

  std::shared_ptr<TextBox> quantityTextBox;
  // The bag item; its index is its bag slot.
  std::shared_ptr<Item> item;
};

}  // namespace Nuvero::Game
