#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "features/items/BagTabWindow.h"

namespace Nuvero::Game {

class MarketListing;
class TabBar;

// The player market: listings to buy, the player's own listings, and the bag filtered to what can
// be sold (unlocked items that never expire).
class MarketWindow : public BagTabWindow {
 public:
  // What the last tap picked.
  static constexpr int32_t ClickBuyListing = 1;
  static constexpr int32_t ClickBuyListingAlt = 2;
  static constexpr int32_t ClickOwnListing = 3;

  explicit MarketWindow(MainScreen* screen, std::vector<std::u16string> extraTabs = {})
      : BagTabWindow(screen, std::move(extraTabs)) {}

  void RefreshBagItems() override;
  // True for the bag items the market takes.
  static bool CanSell(const Item& item);
  // The selected market tab: 0 the buy list, 1 the own listings.
  int32_t GetMarketTab() const;
  // Points the current list at the buy list (tab 0) or the own listings (tab 1).
  void BindCurrentList();
  // The market's own sending arrives with its feature; until then these only keep the choice.
  virtual void SendBuy(bool askConfirm, std::shared_ptr<MarketListing> listing);
  virtual void AdvertiseSelected(bool askConfirm);

  std::vector<std::shared_ptr<MarketListing>> listings;
  std::vector<std::shared_ptr<MarketListing>> ownListings;
  std::vector<std::shared_ptr<MarketListing>>* currentList = &listings;
  int32_t selectedListingIndex = -1;
  std::shared_ptr<Item> sellItem;
  std::shared_ptr<TabBar> marketTabs;
  int32_t lastClickKind = 0;
};

}  // namespace Nuvero::Game
