#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "data/Item.h"
#include "ui/ScrollView.h"
#include "ui/UiWindow.h"

namespace Nuvero::Game {

// The window to buy a quantity of a shop item: the item's slot, its price, the
// total and what the player owns in the shop's currency.
class BuyItemWindow : public FeatureWindow {
 public:
  using FeatureWindow::FeatureWindow;

  // The not-enough warning is to be shown now.
  bool ShowsShortfallWarning() const { return showsShortfallWarning; }
  const std::u16string& ShortfallCurrencyName() const { return shortfallCurrencyName; }

  std::shared_ptr<Item> item;
  // A currency type code.
  int8_t currencyType = 0;
  int8_t shopId = 0;
  // Its position is the item slot's.
  std::shared_ptr<GridView> itemSlotView;
  bool isSlotSelected = false;
  int64_t totalPrice = 0;
  std::u16string ownedAmountText;
  bool showsShortfallWarning = false;
  std::u16string shortfallCurrencyName;
};

}  // namespace Nuvero::Game
