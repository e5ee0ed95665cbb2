#pragma once

#include <cstdint>
#include <memory>

#include "features/items/BagTabWindow.h"

namespace Nuvero::Game {

class Item;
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

// Asks how many of a stack to buy, split or use.
class ItemQuantityWindow : public FeatureWindow {
 public:
  ItemQuantityWindow(MainScreen* ownerScreen, std::shared_ptr<Item> item)
      : FeatureWindow(ownerScreen), selectedItem(std::move(item)) {}

  std::shared_ptr<Item> selectedItem;
};

// Buys a quantity of a shop item; `shopId` takes the codes of ShopWindow::shopType.
class BuyItemWindow : public ItemQuantityWindow {
 public:
  BuyItemWindow(MainScreen* ownerScreen, std::shared_ptr<Item> shopItem, int8_t shop)
      : ItemQuantityWindow(ownerScreen, std::move(shopItem)), shopId(shop) {}

  int8_t shopId = 0;
};

class SplitItemWindow : public ItemQuantityWindow {
 public:
  using ItemQuantityWindow::ItemQuantityWindow;
};

class UseItemQuantityWindow : public ItemQuantityWindow {
 public:
  using ItemQuantityWindow::ItemQuantityWindow;
};

}  // namespace Nuvero::Game
