#pragma once

#include <cstdint>
#include <memory>

#include "features/items/BagTabWindow.h"

namespace Nuvero::Game {

class TabBar;

// A shop: its goods stand before the bag.
class ShopWindow : public BagTabWindow {
 public:
  // The token shops of the four villages' leaders.
  static constexpr int8_t FirstTokenShop = 32;
  static constexpr int8_t LastTokenShop = 35;

  ShopWindow(MainScreen* screen, std::vector<std::u16string> extraTabs, int8_t type)
      : BagTabWindow(screen, std::move(extraTabs)), shopType(type) {}

  int8_t shopType = 0;
};

// The gold shop; its tab bar's tab 3 is shop 40, the others shop 6.
class GoldShopWindow : public FeatureWindow {
 public:
  using FeatureWindow::FeatureWindow;

  int8_t ShopId() const;

  std::shared_ptr<TabBar> tabBar;
};

}  // namespace Nuvero::Game
