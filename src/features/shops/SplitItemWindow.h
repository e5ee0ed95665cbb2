#pragma once

#include "features/shops/ItemQuantityWindow.h"

namespace Nuvero::Game {

// The window to split a bag stack.
class SplitItemWindow : public ItemQuantityWindow {
 public:
  using ItemQuantityWindow::ItemQuantityWindow;
};

}  // namespace Nuvero::Game
