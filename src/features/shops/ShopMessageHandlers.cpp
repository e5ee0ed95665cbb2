#include "features/shops/ShopMessageHandlers.h"

#include "core/Message.h"
#include "net/CommandTable.h"

namespace Nuvero::Game {

void ShopMessageHandlers::Register(CommandTable& table) {
  table.Register(80, OnReceiveTradeCompleted);
  table.Register(81, OnTradePartnerConfirmed);
  table.Register(82, OnReceiveTradePartnerLocked);
  table.Register(83, OnTradeCancelled);
  table.Register(86, OnTradeInvitation);
  table.Register(98, OnReceiveMarketBuyResult);
  table.Register(99, OnItemPutUpForSaleOnMarket);
  table.Register(100, OnReceiveMyMarketListings);
  table.Register(101, OnReceiveMarketListings);
  table.Register(119, OnReceiveItemSold);
  table.Register(121, OnReceiveShopPurchase);
}

void ShopMessageHandlers::OnReceiveTradeCompleted(Message&) {}

void ShopMessageHandlers::OnTradePartnerConfirmed(Message&) {}

void ShopMessageHandlers::OnReceiveTradePartnerLocked(Message&) {}

void ShopMessageHandlers::OnTradeCancelled(Message&) {}

void ShopMessageHandlers::OnTradeInvitation(Message&) {}

void ShopMessageHandlers::OnReceiveMarketBuyResult(Message&) {}

void ShopMessageHandlers::OnItemPutUpForSaleOnMarket(Message&) {}

void ShopMessageHandlers::OnReceiveMyMarketListings(Message&) {}

void ShopMessageHandlers::OnReceiveMarketListings(Message&) {}

void ShopMessageHandlers::OnReceiveItemSold(Message&) {}

void ShopMessageHandlers::OnReceiveShopPurchase(Message&) {}

}  // namespace Nuvero::Game
