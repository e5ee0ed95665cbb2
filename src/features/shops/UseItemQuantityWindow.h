#pragma once

#include "features/shops/ItemQuantityWindow.h"

namespace Nuvero::Game {

// The window to use several items of a bag stack at once.
class UseItemQuantityWindow : public ItemQuantityWindow {
 public:
  using ItemQuantityWindow::ItemQuantityWindow;
};

}  // namespace Nuvero::Game
