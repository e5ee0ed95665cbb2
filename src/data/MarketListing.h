#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace Nuvero::Game {

class Item;

// One listing of the player market.
class MarketListing {
 public:
  int64_t listingId = 0;
  std::u16string sellerName;
  int32_t price = 0;
  int32_t expireTime = 0;
  std::shared_ptr<Item> item;
};

// One order of the locked-silver trade window.
class SilverTradeOrder {
 public:
  std::u16string sellerName;
  int32_t silverAmount = 0;
  int32_t ratePerGold = 0;
  // Read from the message and not shown.
  int32_t unusedValue = 0;
};

}  // namespace Nuvero::Game
