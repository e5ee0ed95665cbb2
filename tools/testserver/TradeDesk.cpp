/*
 * Plays the other side of a trade and keeps a small order list, with separate state for each
 * connection. Answer takes the lock, fetches the connection's Counter and passes the frame either
 * to AnswerOrders or to AnswerTrade. A trade runs accept, lock, agree or cancel: the lock step
 * only notes the player's offer, and bag and silver change on agreement. Orders and trades share
 * the Counter but not its fields, so buying or selling orders leaves the player's silver as it
 * was.
 */
#include "testserver/TradeDesk.h"

#include <algorithm>
#include <cstdint>

#include "core/DataWriter.h"
#include "testserver/AccountWorld.h"
#include "testserver/ServerFrames.h"

namespace Nuvero::Tools {

namespace {

using Game::DataWriter;

// Reads a big-endian signed number; the caller must have checked that the bytes exist. For the two
// bytes FF FE the loop gives 0xFFFE, the top bit is set, so the higher bits are filled with ones
// and the result is -2. Eight bytes skip that step, since shifting a 64-bit value by 64 is
// undefined.
int64_t ReadBig(const std::vector<uint8_t>& p, size_t at, size_t bytes) {
  uint64_t value = 0;
  for (size_t i = 0; i < bytes; ++i) value = (value << 8) | p[at + i];
  if (bytes < 8 && (value >> (bytes * 8 - 1)) != 0) value |= ~uint64_t{0} << (bytes * 8);
  return static_cast<int64_t>(value);
}

// The first bag cell no item takes.
int16_t FreeCell(const std::vector<ServerRecords::BagItem>& bag) {
  for (int16_t cell = 0; cell < AccountWorld::SampleBagSize; ++cell) {
    if (std::none_of(bag.begin(), bag.end(), [cell](const auto& item) { return item.bagIndex == cell; }))
      return cell;
  }
  // A full bag gives -1, which the caller must test before storing an item.
  return -1;
}

}  // namespace

std::vector<TradeDesk::Order> TradeDesk::SampleOrders() {
  return {{u"Sasuke", 1'500'000, 5000}, {u"Sakura", 800'000, 4500}, {u"Hinata", 2'000'000, 9000}};
}

std::vector<ServerRecords::BagItem> TradeDesk::PartnerOffer() {
  ServerRecords::BagItem potions;
  potions.templateId = 1;
  potions.amount = 10;
  potions.bagIndex = 0;
  ServerRecords::BagItem sword;
  sword.templateId = 0;
  sword.worn = true;
  sword.bagIndex = 1;
  return {potions, sword};
}

std::vector<uint8_t> TradeDesk::InviteFrame(const std::u16string& name) {
  DataWriter body;
  body.WriteUTF(name);
  return ServerFrames::Plain(InviteCommand, body.ToByteArray());
}

std::vector<uint8_t> TradeDesk::OrdersFrame(bool ownOrder, const std::vector<Order>& orders) {
  DataWriter body;
  body.WriteByte(OrdersFunction);
  body.WriteBoolean(ownOrder);
  body.WriteByte(static_cast<int32_t>(orders.size()));
  for (const auto& order : orders) {
    body.WriteUTF(order.seller);
    body.WriteInt(order.silver);
    body.WriteInt(order.rate);
    body.WriteInt(0);
  }
  return ServerFrames::Plain(OpenFuncCommand, body.ToByteArray());
}

std::vector<uint8_t> TradeDesk::BagPayload(const std::vector<ServerRecords::BagItem>& bag) {
  DataWriter body;
  body.WriteShort(static_cast<int32_t>(bag.size()));
  for (const auto& item : bag) ServerRecords::WriteBagItem(body, item);
  return body.ToByteArray();
}

// Call with mutex_ held. The first frame from a connection fills in the sample state; later ones
// find it as earlier trades and orders left it.
TradeDesk::Counter& TradeDesk::CounterOf(int connection) {
  auto& counter = counters_[connection];
  if (!counter.started) {
    counter.started = true;
    counter.silver = AccountWorld::SampleMoney[0];
    counter.bag = AccountWorld::SampleBagItems();
    counter.orders = SampleOrders();
  }
  return counter;
}

std::vector<std::vector<uint8_t>> TradeDesk::Answer(const ClientFrame& frame) {
  if (frame.kind == ClientFrameKind::Movement) return {};
  std::lock_guard lock(mutex_);
  auto& counter = CounterOf(frame.connection);
  if (frame.cmd == OrdersFamily) return AnswerOrders(frame, counter);
  return AnswerTrade(frame, counter);
}

std::vector<std::vector<uint8_t>> TradeDesk::AnswerTrade(const ClientFrame& frame, Counter& counter) {
  const auto& p = frame.payload;
  if (frame.cmd == AcceptCommand) {
    // Accepting again restarts the trade, and clearing the old offer keeps a previous lock from
    // being charged when the player agrees without locking.
    counter.tradeOpen = true;
    counter.offeredSilver = 0;
    counter.offeredCells.clear();
    DataWriter body;
    body.WriteByte(TradeFunction);
    body.WriteUTF(PartnerName);
    return {ServerFrames::Plain(OpenFuncCommand, body.ToByteArray())};
  }
  if (!counter.tradeOpen) return {};
  if (frame.cmd == LockCommand && p.size() >= 5) {
    counter.offeredSilver = static_cast<int32_t>(ReadBig(p, 0, 4));
    const size_t n = p[4];
    counter.offeredCells.clear();
    // The bound also checks the payload, because n is the client's claim. With 9 bytes and n = 5,
    // only the cells at offsets 5 and 7 are read.
    for (size_t i = 0; i < n && 5 + 2 * i + 2 <= p.size(); ++i)
      counter.offeredCells.push_back(static_cast<int16_t>(ReadBig(p, 5 + 2 * i, 2)));
    DataWriter body;
    body.WriteInt(PartnerSilver);
    const auto offer = PartnerOffer();
    body.WriteByte(static_cast<int32_t>(offer.size()));
    for (const auto& item : offer) ServerRecords::WriteBagItem(body, item);
    return {ServerFrames::Plain(LockCommand, body.ToByteArray())};
  }
  if (frame.cmd == AgreeCommand) {
    counter.tradeOpen = false;
    auto& bag = counter.bag;
    // The offered cells are emptied first so that the partner's items can use them. A cell listed
    // twice or already empty removes nothing more.
    for (const int16_t cell : counter.offeredCells)
      bag.erase(
          std::remove_if(bag.begin(), bag.end(), [cell](const auto& item) { return item.bagIndex == cell; }),
          bag.end());
    for (auto item : PartnerOffer()) {
      // The partner's own cell numbers are replaced by free ones in the player's bag. Each item is
      // added before the next search, so two never share a cell; one that finds no room is
      // dropped.
      item.bagIndex = FreeCell(bag);
      if (item.bagIndex >= 0) bag.push_back(item);
    }
    // The offer is capped at the silver held: offering 100 while holding 60 takes 60, leaving
    // 25000 after the partner's share.
    counter.silver += PartnerSilver - std::min<int64_t>(counter.offeredSilver, counter.silver);
    DataWriter body;
    body.WriteInt(static_cast<int32_t>(counter.silver));
    const auto rest = BagPayload(bag);
    auto payload = body.ToByteArray();
    payload.insert(payload.end(), rest.begin(), rest.end());
    return {ServerFrames::Plain(AgreeCommand, {}), ServerFrames::Plain(DoneCommand, payload)};
  }
  if (frame.cmd == CancelCommand) {
    counter.tradeOpen = false;
    DataWriter body;
    // Silver goes out as a long here but as an int in the completed trade, so the two payloads
    // can't share one writer.
    body.WriteLong(counter.silver);
    const auto rest = BagPayload(counter.bag);
    auto payload = body.ToByteArray();
    payload.insert(payload.end(), rest.begin(), rest.end());
    return {ServerFrames::Plain(CancelCommand, payload)};
  }
  return {};
}

std::vector<std::vector<uint8_t>> TradeDesk::AnswerOrders(const ClientFrame& frame, Counter& counter) {
  const auto sub = frame.Sub();
  const auto& p = frame.payload;
  if (sub == SellOrderSub && p.size() >= 9 && !counter.ownOrder) {
    const auto rate = static_cast<int32_t>(ReadBig(p, 1, 4));
    const auto gold = static_cast<int32_t>(ReadBig(p, 5, 4));
    counter.ownOrder = true;
    // The product is taken in 64 bits before clamping: rate 5000 times 500000 gold is 2500000000,
    // which is stored as INT32_MAX.
    counter.orders.push_back(
        {u"demo", static_cast<int32_t>(std::clamp<int64_t>(int64_t{rate} * gold, 0, INT32_MAX)), rate});
  } else if (sub == CancelOrderSub && counter.ownOrder) {
    counter.ownOrder = false;
    // The player's order is the last one, since only the sell branch appends and ownOrder lets it
    // do so once at a time.
    counter.orders.pop_back();
  } else if (sub == BuyOrderSub && p.size() >= 5 && !counter.orders.empty()) {
    const auto gold = static_cast<int32_t>(ReadBig(p, 1, 4));
    auto& first = counter.orders.front();
    // Buying 100 gold from the first sample order takes 500000 of its 1500000 silver. An order
    // drained to 0 stays in the list.
    first.silver = static_cast<int32_t>(std::max<int64_t>(0, first.silver - int64_t{gold} * first.rate));
  } else {
    return {};
  }
  return {OrdersFrame(counter.ownOrder, counter.orders)};
}

}  // namespace Nuvero::Tools
