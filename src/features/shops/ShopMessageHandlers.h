#pragma once

namespace Nuvero::Game {

class CommandTable;
class Message;

// The server commands of shops, the market and trade: each command has its named handler here,
// registered with the command table. A handler whose area is not built yet
// reads nothing; the message is then dropped as an unhandled one would be.
//
// The shop family's answers (all values big-endian):
//   121        purchase done   long silver, long locked silver, long gold, long locked gold, short n,
//                              n item records (Item::Read), each with its bag index
//   119        item sold       long locked silver, long silver, short bag index
//   -123/-56   sale stock      int idBuy, int purchases left
//   101        market page     short page, short n, n times: long id, string seller, int price,
//                              int expiry (seconds), item record
//   100        own listings    short n, n times: long id, int price, int expiry, item record
//   98         market purchase long silver
//   99         item listed     long locked silver, short bag index
class ShopMessageHandlers {
 public:
  static void Register(CommandTable& table);

  // 80: trade done
  static void OnReceiveTradeCompleted(Message& msg);
  // 81: trade partner confirmed
  static void OnTradePartnerConfirmed(Message& msg);
  // 82: trade partner locked the offer
  static void OnReceiveTradePartnerLocked(Message& msg);
  // 83: trade cancelled
  static void OnTradeCancelled(Message& msg);
  // 86: trade invitation
  static void OnTradeInvitation(Message& msg);
  // 98: market purchase done
  static void OnReceiveMarketBuyResult(Message& msg);
  // 99: item put up for sale on the market
  static void OnItemPutUpForSaleOnMarket(Message& msg);
  // 100: own market listings
  static void OnReceiveMyMarketListings(Message& msg);
  // 101: market listing page
  static void OnReceiveMarketListings(Message& msg);
  // 119: item sold to a shop
  static void OnReceiveItemSold(Message& msg);
  // 121: shop purchase done
  static void OnReceiveShopPurchase(Message& msg);
  // -123/-56: purchases left of a sale item
  static void OnReceiveSaleItemStock(Message& msg);
};

}  // namespace Nuvero::Game
