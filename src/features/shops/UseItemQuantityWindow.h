#pragma once

#include "features/shops/ItemQuantityWindow.h"

namespace Nuvero::Game {

// The window to use several items of a bag stack at once: the use requests go out one per tick.
class UseItemQuantityWindow : public ItemQuantityWindow {
 public:
  UseItemQuantityWindow(MainScreen* ownerScreen, std::shared_ptr<Item> selectedItem);

  void Paint(Graphics& g) override;
  void Update() override {}
  void OnClick(const TouchRegion& region, int32_t x, int32_t y) override;
};

}  // namespace Nuvero::Game
