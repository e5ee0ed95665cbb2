#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "testserver/ClientFrameSplitter.h"
#include "testserver/ServerRecords.h"

namespace Nuvero::Tools {

// The scripted trade partner and the locked-silver exchange of the sample world, written from
// their layouts (big-endian, strings as charset strings, items as bag records).
// The partner (Sasuke) invites through the elder's menu (InviteFrame: 86 [UTF name]); then, per
// connection:
//   85 []                 accepting opens the trade: 122 [sbyte 59, UTF partner]
//   84 []                 declining: nothing
//   82 [int silver, byte n, n x short bag cell]  the player's lock; the partner locks too:
//                         82 [int PartnerSilver, sbyte 2, two bag records]
//   81 []                 the player agrees; the partner agrees (81 []) and the trade is done:
//                         80 [int silver, short n, n bag records: the whole new bag]
//   83 []                 while a trade is open: 83 [long silver, short n, n bag records]
// The player's bag and silver start as the sample character's and follow the trades.
// The locked-silver exchange (function 57 of the open-function message 122):
//   122 [sbyte 57, bool own order, sbyte n, n x (UTF seller, int silver, int rate, int 0)]
// opened by the elder's menu with the sample orders; -123/-89 [int rate, int gold] posts the
// player's order, -123/-87 [] cancels it, -123/-88 [int gold] buys (the first order loses that many
// gold's worth); each is answered with the list as it now stands.
class TradeDesk {
 public:
  static constexpr int8_t InviteCommand = 86;
  static constexpr int8_t AcceptCommand = 85;
  static constexpr int8_t DeclineCommand = 84;
  static constexpr int8_t LockCommand = 82;
  static constexpr int8_t AgreeCommand = 81;
  static constexpr int8_t DoneCommand = 80;
  static constexpr int8_t CancelCommand = 83;
  static constexpr int8_t OpenFuncCommand = 122;
  static constexpr int8_t TradeFunction = 59;
  static constexpr int8_t OrdersFunction = 57;
  static constexpr int8_t OrdersFamily = -123;
  static constexpr int8_t CancelOrderSub = -87;
  static constexpr int8_t BuyOrderSub = -88;
  static constexpr int8_t SellOrderSub = -89;
  static constexpr int32_t PartnerSilver = 25000;
  static constexpr const char16_t* PartnerName = u"Sasuke";

  struct Order {
    std::u16string seller;
    int32_t silver = 0;
    int32_t rate = 0;
  };
  static std::vector<Order> SampleOrders();
  static std::vector<uint8_t> InviteFrame(const std::u16string& name);
  static std::vector<uint8_t> OrdersFrame(bool ownOrder, const std::vector<Order>& orders);
  // The partner's offer: potions and a sword, in the partner's own cells 0 and 1.
  static std::vector<ServerRecords::BagItem> PartnerOffer();

  std::vector<std::vector<uint8_t>> Answer(const ClientFrame& frame);

 private:
  struct Counter {
    bool started = false;
    int64_t silver = 0;
    std::vector<ServerRecords::BagItem> bag;
    bool tradeOpen = false;
    int32_t offeredSilver = 0;
    std::vector<int16_t> offeredCells;
    bool ownOrder = false;
    std::vector<Order> orders;
  };
  Counter& CounterOf(int connection);
  static std::vector<uint8_t> BagPayload(const std::vector<ServerRecords::BagItem>& bag);
  std::vector<std::vector<uint8_t>> AnswerTrade(const ClientFrame& frame, Counter& counter);
  std::vector<std::vector<uint8_t>> AnswerOrders(const ClientFrame& frame, Counter& counter);

  std::mutex mutex_;
  std::map<int, Counter> counters_;
};

}  // namespace Nuvero::Tools
