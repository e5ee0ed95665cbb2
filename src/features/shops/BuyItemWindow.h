#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "features/shops/ItemQuantityWindow.h"
#include "ui/ScrollView.h"

namespace Nuvero::Game {

// The window to buy a quantity of a shop item: the item's slot, its price, the total and what the
// player owns in the item's currency, with a warning when that falls short. Each confirmation
// sends the purchase; the purchase answer closes the window.
class BuyItemWindow : public ItemQuantityWindow {
 public:
  static constexpr int32_t SlotAction = 1000;
  static constexpr int32_t MostBought = 9999;
  // The sale items of the gold shop are bought one at a time.
  static constexpr int8_t FixedQuantityShop = 40;
  // The warning blinks this long after a confirmation the player cannot pay, shown 4 ticks of 10.
  static constexpr int32_t WarningBlinkTicks = 50;
  static constexpr int32_t NameColor = -1;
  static constexpr int32_t OwnedColor = static_cast<int32_t>(0xFFFFF600u);

  // What the player pays with: the first positive of the item's prices in the order of
  // Item::GetBuyPrice; an item without prices counts as always affordable.
  struct Currency {
    int8_t type = 0;
    bool hasPrice = false;
    std::u16string shortfallName;
  };
  static Currency CurrencyOf(const Item& item);
  // What the player owns of a currency type.
  static int64_t OwnedAmount(int8_t currencyType);

  BuyItemWindow(MainScreen* ownerScreen, std::shared_ptr<Item> shopItem, int8_t shop);

  void Paint(Graphics& g) override;
  void Update() override;
  void OnClick(const TouchRegion& region, int32_t x, int32_t y) override;

  const std::shared_ptr<Item>& ShopItem() const { return item; }
  int32_t CurrencyType() const { return currencyType; }
  const std::shared_ptr<GridView>& ItemSlotView() const { return itemSlotView; }
  int64_t TotalPrice() const { return totalPrice; }
  const std::u16string& OwnedAmountText() const { return ownedAmountText; }
  // The not-enough line is to be shown now: steadily, or in the shown phase of its blinking.
  bool ShowsShortfallWarning() const {
    return !canAfford && (warningBlinkTicks == 0 || warningBlinkTicks % 10 > 5);
  }
  const std::u16string& ShortfallCurrencyName() const { return shortfallCurrencyName; }

  // A currency type code.
  int8_t currencyType = 0;
  // Its position is the item slot's.
  std::shared_ptr<GridView> itemSlotView;
  int64_t totalPrice = 0;
  bool canAfford = true;
  std::u16string ownedAmountText;
  int32_t warningBlinkTicks = 0;
  int8_t shopId = 0;
  bool isSlotSelected = false;
  std::u16string shortfallCurrencyName;

 protected:
  void AddContentRegions(std::vector<TouchRegion>& regions) override;
};

}  // namespace Nuvero::Game
