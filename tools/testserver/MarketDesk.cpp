/*
 * Plays a market of sample sellers for each client connection and builds a sample storage chest
 * frame. Answer locks mutex_, fetches the connection's Stall through StallOf, changes its silver
 * or listings and returns the reply frames; an unhandled command or too short a payload gives
 * none. A stall's sample listings are dated by the clock when it is made, so a clock set later
 * does not move their expiry.
 */
#include "testserver/MarketDesk.h"

#include <algorithm>
#include <ctime>

#include "core/DataWriter.h"
#include "testserver/AccountWorld.h"
#include "testserver/ServerFrames.h"
#include "testserver/WorldEvents.h"

namespace Nuvero::Tools {

namespace {

using Game::DataWriter;

// Indexed by the duration byte of a list request, which Answer clamps to 0..4: 2 gives 24 hours,
// and 9 counts as 4, so 72.
constexpr int32_t HoursOfDuration[5] = {8, 16, 24, 48, 72};

// Joins the bytes most significant first, then extends the sign when fewer than 8 are read: FF FE
// gives 65534, which becomes -2. Eight bytes already fill the value, and a shift by 64 would be
// undefined. The caller must have checked that p holds at + bytes bytes.
int64_t ReadBig(const std::vector<uint8_t>& p, size_t at, size_t bytes) {
  uint64_t value = 0;
  for (size_t i = 0; i < bytes; ++i) value = (value << 8) | p[at + i];
  if (bytes < 8 && (value >> (bytes * 8 - 1)) != 0) value |= ~uint64_t{0} << (bytes * 8);
  return static_cast<int64_t>(value);
}

ServerRecords::BagItem Potions(int32_t amount, int16_t cell) {
  ServerRecords::BagItem item;
  item.templateId = 1;
  item.amount = amount;
  item.bagIndex = cell;
  return item;
}

ServerRecords::BagItem Sword(int16_t cell) {
  ServerRecords::BagItem item;
  item.templateId = 0;
  item.worn = true;
  item.bagIndex = cell;
  return item;
}

}  // namespace

std::vector<MarketDesk::Listing> MarketDesk::SampleListings(int64_t nowSeconds) {
  const auto at = [nowSeconds](int32_t seconds) { return static_cast<int32_t>(nowSeconds + seconds); };
  return {{77, u"Sasuke", 5000, at(LongLasting), Sword(0)},
          {78, u"Sakura", 120, at(LongLasting), Potions(20, 0)},
          {79, u"Hinata", 800, at(NearlyEnded), Potions(5, 0)}};
}

std::vector<uint8_t> MarketDesk::ChestFrame(bool keepsMoney) {
  DataWriter body;
  body.WriteByte(ChestFunction);
  body.WriteShort(ChestSize);
  const std::vector<ServerRecords::BagItem> items{Sword(0), Potions(15, 1), Potions(3, 4), Sword(9),
                                                  Potions(99, 20)};
  body.WriteShort(static_cast<int32_t>(items.size()));
  for (const auto& item : items) ServerRecords::WriteBagItem(body, item);
  body.WriteBoolean(keepsMoney);
  // Without money the four amounts are still written, as zeros, so the frame keeps its length.
  for (int64_t amount :
       {keepsMoney ? 2750000 : 0, keepsMoney ? 48000 : 0, keepsMoney ? 1200 : 0, keepsMoney ? 35 : 0}) {
    body.WriteLong(amount);
  }
  return ServerFrames::Plain(OpenFuncCommand, body.ToByteArray());
}

MarketDesk::MarketDesk(int64_t silver, int64_t lockedSilver)
    : startSilver_(silver), lockedSilver_(lockedSilver), now_([] { return int64_t{std::time(nullptr)}; }) {}

void MarketDesk::SetClock(std::function<int64_t()> nowSeconds) {
  std::lock_guard lock(mutex_);
  // An empty function is ignored, so now_ can always be called. It runs with mutex_ held, so a
  // clock must not call back into this desk.
  if (nowSeconds) now_ = std::move(nowSeconds);
}

// The caller must hold mutex_. The reference stays valid while other connections are added,
// because std::map does not move its entries.
MarketDesk::Stall& MarketDesk::StallOf(int connection) {
  auto found = stalls_.find(connection);
  if (found != stalls_.end()) return found->second;
  Stall stall;
  stall.silver = startSilver_;
  stall.listings = SampleListings(now_());
  return stalls_.emplace(connection, std::move(stall)).first->second;
}

std::vector<uint8_t> MarketDesk::PageFrame(const std::vector<Listing>& listings, int32_t page) {
  const auto count = static_cast<int32_t>(listings.size());
  // Rounds up to whole pages: 3 listings give (3 + 1) / 2 - 1 = 1, so a request for page 5 shows
  // page 1 with one listing. An empty list gives -1, raised to 0 to keep the clamp's bounds in
  // order.
  const int32_t last = std::max(0, (count + PageSize - 1) / PageSize - 1);
  const int32_t shown = std::clamp(page, 0, last);
  DataWriter body;
  body.WriteShort(shown);
  const int32_t first = shown * PageSize;
  const int32_t n = std::clamp(count - first, 0, PageSize);
  body.WriteShort(n);
  for (int32_t i = first; i < first + n; ++i) {
    const auto& listing = listings[static_cast<size_t>(i)];
    body.WriteLong(listing.id);
    body.WriteUTF(listing.seller);
    body.WriteInt(listing.price);
    body.WriteInt(listing.expiry);
    ServerRecords::WriteBagItem(body, listing.item);
  }
  return ServerFrames::Plain(ListingsCommand, body.ToByteArray());
}

std::vector<uint8_t> MarketDesk::OwnFrame(const std::vector<Listing>& own) {
  DataWriter body;
  body.WriteShort(static_cast<int32_t>(own.size()));
  for (const auto& listing : own) {
    body.WriteLong(listing.id);
    body.WriteInt(listing.price);
    body.WriteInt(listing.expiry);
    ServerRecords::WriteBagItem(body, listing.item);
  }
  return ServerFrames::Plain(OwnListingsCommand, body.ToByteArray());
}

std::vector<std::vector<uint8_t>> MarketDesk::Answer(const ClientFrame& frame) {
  if (frame.kind == ClientFrameKind::Movement) return {};
  const auto& p = frame.payload;
  std::lock_guard lock(mutex_);
  if (frame.cmd == ListingsCommand && p.size() >= 4) {
    return {PageFrame(StallOf(frame.connection).listings, static_cast<int32_t>(ReadBig(p, 2, 2)))};
  }
  if (frame.cmd == OwnListingsCommand) return {OwnFrame(StallOf(frame.connection).own)};
  if (frame.cmd == BuyCommand && p.size() >= 8) {
    auto& stall = StallOf(frame.connection);
    const int64_t id = ReadBig(p, 0, 8);
    const auto found = std::find_if(stall.listings.begin(), stall.listings.end(),
                                    [id](const Listing& l) { return l.id == id; });
    // A bought listing is erased from the stall, so asking for the same id again ends here.
    if (found == stall.listings.end()) return {WorldMessages::RedMessage(u"Vật phẩm đã được bán")};
    if (stall.silver < found->price) return {WorldMessages::RedMessage(u"Không đủ bạc")};
    // The price must be taken before erase, which invalidates found. With 1000 silver, buying id
    // 78 at 120 leaves 880.
    stall.silver -= found->price;
    stall.listings.erase(found);
    DataWriter body;
    body.WriteLong(stall.silver);
    return {ServerFrames::Plain(BuyCommand, body.ToByteArray())};
  }
  if (frame.cmd == ListCommand && p.size() >= 7) {
    auto& stall = StallOf(frame.connection);
    const auto cell = static_cast<int16_t>(ReadBig(p, 0, 2));
    const auto duration = static_cast<size_t>(std::clamp<int64_t>(ReadBig(p, 2, 1), 0, 4));
    const auto price = static_cast<int32_t>(ReadBig(p, 3, 4));
    const auto bag = AccountWorld::SampleBagItems();
    const auto item = std::find_if(bag.begin(), bag.end(),
                                   [cell](const ServerRecords::BagItem& b) { return b.bagIndex == cell; });
    if (item == bag.end() || price < 1) return {WorldMessages::RedMessage(u"Không thể bán vật phẩm này")};
    // The listing copies the item and goes only into own, so the market pages do not show it.
    // Duration 2 at time 1000 expires at 1000 + 24 * 3600 = 87400.
    stall.own.push_back(
        {stall.nextId++, u"", price, static_cast<int32_t>(now_() + HoursOfDuration[duration] * 3600), *item});
    DataWriter body;
    body.WriteLong(lockedSilver_);
    body.WriteShort(cell);
    return {ServerFrames::Plain(ListCommand, body.ToByteArray())};
  }
  if (frame.cmd == AdvertiseCommand && p.size() >= 8)
    return {WorldMessages::ScreenMessage(u"Đã rao bán vật phẩm")};
  return {};
}

}  // namespace Nuvero::Tools
