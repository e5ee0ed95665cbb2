#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "features/items/BagTabWindow.h"

namespace Nuvero::Game {

// The trade with another player: the own offer slots beside the bag.
class TradeWindow : public BagTabWindow {
 public:
  static constexpr int32_t OfferOpen = 0;
  static constexpr int32_t OwnOfferSide = 1;

  explicit TradeWindow(MainScreen* screen, std::vector<std::u16string> extraTabs = {})
      : BagTabWindow(screen, std::move(extraTabs)) {}

  int32_t GetCurrentTab() const { return GetSelectedTab(); }

  std::vector<std::shared_ptr<Item>> myOfferItems;
  int32_t myTradeState = OfferOpen;
  int32_t selectedOfferSide = 0;
};

}  // namespace Nuvero::Game
