#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "features/TitledFeatureWindow.h"

namespace Nuvero::Game {

class Message;

// The locked-silver exchange: the players' open orders of locked silver for gold. Its page comes
// with its feature; the window keeps the order list the server sends.
class LockedSilverTradeWindow : public TitledFeatureWindow {
 public:
  struct Order {
    std::u16string sellerName;
    int32_t silverAmount = 0;
    int32_t ratePerGold = 0;
    int32_t extra = 0;
  };

  LockedSilverTradeWindow(MainScreen* screen, Message& msg);

  // The order list: own order open, a signed count, then the orders. A count that runs past the
  // message keeps the orders read so far.
  void ReadOrders(Message& msg);

  bool hasOwnOrder = false;
  std::vector<Order> orders;
};

}  // namespace Nuvero::Game
