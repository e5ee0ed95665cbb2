#include "features/shops/LockedSilverTradeWindow.h"

#include "core/Message.h"
#include "data/Caption.h"

namespace Nuvero::Game {

namespace {
// A seller name, an amount, a rate and one more value: the least bytes of an order.
constexpr int32_t MinOrderBytes = 2 + 4 + 4 + 4;
}  // namespace

LockedSilverTradeWindow::LockedSilverTradeWindow(MainScreen* screen, Message& msg)
    : TitledFeatureWindow(screen, ListEntry(Localization::Caption::shopNames, 11)) {
  ReadOrders(msg);
}

void LockedSilverTradeWindow::ReadOrders(Message& msg) {
  hasOwnOrder = msg.ReadBoolean();
  const int32_t n = msg.ReadByte();
  orders.clear();
  for (int32_t i = 0; i < n && msg.Available() >= MinOrderBytes; ++i) {
    Order order;
    order.sellerName = msg.ReadUTF();
    order.silverAmount = msg.ReadInt();
    order.ratePerGold = msg.ReadInt();
    order.extra = msg.ReadInt();
    orders.push_back(std::move(order));
  }
}

}  // namespace Nuvero::Game
