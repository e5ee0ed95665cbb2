/*
 * Keeps a small shop: pages of fixed offers, and a wallet per connection with money, bag and
 * remaining sale stock. Answer passes a request to Answered, which builds a page with PageFrame
 * or, under the mutex, runs Buy or Use on the wallet from WalletOf, and then lets supplyTiming
 * handle the result. SetStart sets what new wallets begin with. A purchase and a used potion are
 * both reported through PurchaseFrame.
 */
#include "testserver/ShopCounter.h"

#include "core/DataWriter.h"
#include "gamedata/SampleWorld.h"
#include "testserver/RequestBytes.h"
#include "testserver/ServerFrames.h"

namespace Nuvero::Tools {

namespace {

using RequestBytes::ShortAt;

using Game::DataWriter;

constexpr int8_t WeaponShop = 8;
constexpr int8_t FoodShop = 5;
// The supplies auto-play buys in bulk cost one locked silver apiece.
constexpr int32_t SupplyPrice = 1;
using Supplies = SampleWorld;
constexpr size_t CurrencyCount = 4;

// The five prices in the page's order: crystal, gold, locked gold, locked silver, silver.
void WritePrices(DataWriter& body, const ShopCounter::Offer& offer) {
  // One of the prices is the offer's and the rest are 0: 40 locked silver goes out as 0, 0, 0, 40,
  // 0.
  const auto priced = [&](ShopCounter::Currency c) { return offer.currency == c ? offer.price : 0; };
  body.WriteInt(0);
  body.WriteInt(priced(ShopCounter::Currency::Gold));
  body.WriteInt(priced(ShopCounter::Currency::LockedGold));
  body.WriteInt(priced(ShopCounter::Currency::LockedSilver));
  body.WriteInt(priced(ShopCounter::Currency::Silver));
}

// The wallet's order is silver, locked silver, gold, locked gold. It differs from the page's price
// order, and PurchaseFrame sends the balances in it.
size_t WalletIndex(ShopCounter::Currency c) {
  switch (c) {
    case ShopCounter::Currency::Silver:
      return 0;
    case ShopCounter::Currency::LockedSilver:
      return 1;
    case ShopCounter::Currency::Gold:
      return 2;
    case ShopCounter::Currency::LockedGold:
      return 3;
  }
  return 0;
}

std::vector<uint8_t> RedMessage(const std::u16string& text) {
  DataWriter body;
  body.WriteUTF(text);
  return ServerFrames::Plain(ShopCounter::RedMessageCommand, body.ToByteArray());
}

}  // namespace

// Buy ids must differ across all pages, because a purchase names the id without its shop.
std::vector<ShopCounter::Offer> ShopCounter::OffersOf(int8_t functionId) {
  switch (functionId) {
    case 0:
      return {{1, PotionTemplate, false, Currency::Silver, 50}, {2, 0, true, Currency::Silver, 300}};
    case 1: {
      std::vector<Offer> offers{{3, PotionTemplate, false, Currency::LockedSilver, 40}};
      // Hp and mp potions alternate on the page, giving the ids 3, 4, 7, 5, 8, 6, 9.
      for (int16_t i = 0; i < 3; ++i) {
        offers.push_back({static_cast<int16_t>(4 + i),
                          static_cast<int16_t>(Supplies::FirstBoughtHpPotion + i), false,
                          Currency::LockedSilver, SupplyPrice});
        offers.push_back({static_cast<int16_t>(7 + i),
                          static_cast<int16_t>(Supplies::FirstBoughtMpPotion + i), false,
                          Currency::LockedSilver, SupplyPrice});
      }
      return offers;
    }
    case FoodShop:
      return {{11, static_cast<int16_t>(Supplies::BoughtFood), false, Currency::LockedSilver, SupplyPrice},
              {12, static_cast<int16_t>(Supplies::BoughtFood35), false, Currency::LockedSilver, SupplyPrice}};
    case WeaponShop:
      return {{10, 0, true, Currency::Silver, 500}};
    case 6:
      return {{101, PotionTemplate, false, Currency::Gold, 5},
              {102, 0, true, Currency::Gold, 20},
              {103, PotionTemplate, false, Currency::Gold, 7}};
    case 7:
      return {{111, PotionTemplate, false, Currency::LockedGold, 4}};
    case RankShop:
      // The first pack is marked as bought, so Buy refuses it while the other two can be
      // purchased.
      return {{121, 0, true, Currency::Gold, 100, 0, -1, true},
              {122, 0, true, Currency::Gold, 200},
              {123, 0, true, Currency::Gold, 300}};
    case SaleShop:
      // The last two numbers are the old price and the stock: 5 and 2 here. The -1 of offer 133
      // means that its stock is not limited.
      return {{131, PotionTemplate, false, Currency::Gold, 3, 5, 2},
              {132, 0, true, Currency::Gold, 15, 20, 1},
              {133, PotionTemplate, false, Currency::Gold, 9, 0, -1}};
    case 105:
      return {{141, 0, true, Currency::Silver, 1000}};
    default:
      return {};
  }
}

std::optional<std::vector<uint8_t>> ShopCounter::PageFrame(int8_t functionId, int8_t element) {
  const auto offers = OffersOf(functionId);
  // A function without offers has no page, and the request then gets no answer.
  if (offers.empty()) return std::nullopt;
  DataWriter body;
  body.WriteByte(functionId);
  // The weapon shop has its own layout: an element byte in the header, no locked flag in the rows
  // and an extra int after the prices.
  if (functionId == WeaponShop) body.WriteByte(element);
  body.WriteShort(static_cast<int32_t>(offers.size()));
  for (const auto& offer : offers) {
    body.WriteShort(offer.idBuy);
    body.WriteShort(offer.templateId);
    // The same rule as in Buy: what is paid for with locked silver is locked.
    if (functionId != WeaponShop) body.WriteBoolean(offer.currency == Currency::LockedSilver);
    body.WriteLong(-1);
    body.WriteUTF(u"");
    WritePrices(body, offer);
    if (functionId == WeaponShop) body.WriteInt(0);
    if (functionId == RankShop) {
      body.WriteBoolean(offer.bought);
      // Three reward records follow each pack, without a count in front, with amounts 1, 2 and 3.
      for (int32_t r = 0; r < 3; ++r) {
        // Potions: a worn item's record would carry its element, level and options instead.
        body.WriteShort(PotionTemplate);
        body.WriteBoolean(false);
        body.WriteLong(-1);
        body.WriteInt(r + 1);
        body.WriteShort(0);
      }
    } else if (functionId == SaleShop) {
      body.WriteInt(offer.oldPrice);
      body.WriteInt(offer.remaining);
    }
  }
  // The sale's start and end come once, after the last row.
  if (functionId == SaleShop) {
    body.WriteLong(SaleStart);
    body.WriteLong(SaleEnd);
  }
  return ServerFrames::Plain(PageCommand, body.ToByteArray());
}

std::vector<uint8_t> ShopCounter::SaleStockFrame(int32_t idBuy, int32_t left) {
  DataWriter body;
  body.WriteByte(SaleStockSub);
  body.WriteInt(idBuy);
  body.WriteInt(left);
  return ServerFrames::Plain(GeneralFamily, body.ToByteArray());
}

void ShopCounter::SetStart(const Money& money, std::vector<ServerRecords::BagItem> bag, int16_t bagSize) {
  std::lock_guard lock(mutex_);
  startMoney_ = money;
  startBag_ = std::move(bag);
  bagSize_ = bagSize;
  // Existing wallets are dropped, so each connection starts again from the new values at its next
  // purchase or use.
  wallets_.clear();
}

// The caller must hold `mutex_`. Locking it here again would not work, since Answered already
// holds it and std::mutex is not recursive.
ShopCounter::Wallet& ShopCounter::WalletOf(int connection) {
  auto found = wallets_.find(connection);
  if (found != wallets_.end()) return found->second;
  Wallet wallet;
  wallet.money = startMoney_;
  wallet.bag.assign(static_cast<size_t>(bagSize_), std::nullopt);
  for (const auto& item : startBag_) {
    // The position in `bag` is the cell number. Start items outside the bag are left out, and of
    // two with the same cell the later one stays.
    if (item.bagIndex >= 0 && item.bagIndex < bagSize_) wallet.bag[static_cast<size_t>(item.bagIndex)] = item;
  }
  return wallets_.emplace(connection, std::move(wallet)).first->second;
}

std::vector<std::vector<uint8_t>> ShopCounter::Answer(const ClientFrame& frame) {
  const auto& p = frame.payload;
  // Functions 1 and 5 sell the bulk supplies, so their page requests are the ones flagged for the
  // timing.
  const bool supplyPage = frame.kind != ClientFrameKind::Movement && frame.cmd == PageCommand && !p.empty() &&
                          (p[0] == 1 || p[0] == FoodShop);
  return supplyTiming.Apply(frame, Answered(frame), supplyPage);
}

std::vector<std::vector<uint8_t>> ShopCounter::Answered(const ClientFrame& frame) {
  if (frame.kind == ClientFrameKind::Movement) return {};
  const auto& p = frame.payload;
  if (frame.cmd == PageCommand && !p.empty()) {
    const auto id = static_cast<int8_t>(p[0]);
    // A request without a second byte gets element 1.
    const auto element = p.size() > 1 ? static_cast<int8_t>(p[1]) : int8_t{1};
    if (auto page = PageFrame(id, element)) return {*page};
    return {};
  }
  // Pages are answered before the lock because they are built from constants; from here on the
  // wallets are touched.
  std::lock_guard lock(mutex_);
  if (frame.cmd == PurchaseCommand && p.size() >= 4)
    return Buy(WalletOf(frame.connection), ShortAt(p, 0), ShortAt(p, 2));
  if (frame.cmd == UseCommand && p.size() >= 2) return Use(WalletOf(frame.connection), ShortAt(p, 0));
  return {};
}

std::vector<std::vector<uint8_t>> ShopCounter::Buy(Wallet& wallet, int16_t idBuy, int16_t quantity) {
  std::optional<Offer> offer;
  bool onSale = false;
  // The list has to name each function id that OffersOf knows. An offer on a page left out here
  // would be shown but could not be bought.
  for (int8_t shop :
       {int8_t{0}, int8_t{1}, FoodShop, WeaponShop, int8_t{6}, int8_t{7}, RankShop, SaleShop, int8_t{105}}) {
    for (const auto& o : OffersOf(shop)) {
      if (o.idBuy != idBuy) continue;
      offer = o;
      onSale = shop == SaleShop && o.remaining >= 0;
    }
  }
  // Refusing quantities below 1 also keeps the cost positive; a negative one would add money to
  // the wallet.
  if (!offer || quantity < 1) return {};
  if (offer->bought) return {RedMessage(u"Đã mua gói này")};
  if (onSale) {
    // The stock is kept per wallet. The emplace sets it at the first attempt and afterwards
    // returns the number already there. Two of offer 132, with a stock of 1, are refused.
    const auto left = wallet.saleLeft.emplace(idBuy, offer->remaining).first->second;
    if (left < quantity) return {RedMessage(u"Hết hàng")};
  }
  // A reference into the wallet, so the subtraction further down changes the real balance.
  int64_t& funds = wallet.money[WalletIndex(offer->currency)];
  // Widened before multiplying, so the product is computed in 64 bits. Two of offer 2 cost 600
  // silver.
  const int64_t cost = static_cast<int64_t>(offer->price) * quantity;
  if (funds < cost) return {RedMessage(u"Không đủ tiền")};
  const bool locked = offer->currency == Currency::LockedSilver;
  std::vector<ServerRecords::BagItem> changed;
  // The items are placed in a copy, so a purchase that runs out of cells leaves the wallet as it
  // was.
  auto bag = wallet.bag;
  if (offer->worn) {
    // Worn items do not stack: each unit takes the first free cell. Three units with two free
    // cells are refused as a whole.
    for (int16_t unit = 0; unit < quantity; ++unit) {
      size_t cell = 0;
      while (cell < bag.size() && bag[cell]) ++cell;
      if (cell == bag.size()) return {RedMessage(u"Hành trang đã đầy")};
      ServerRecords::BagItem item{offer->templateId, true, 1, static_cast<int16_t>(cell), locked};
      bag[cell] = item;
      changed.push_back(item);
    }
  } else {
    size_t cell = 0;
    // Looks for a stack to add to. The lock has to match as well, so potions bought with silver
    // and with locked silver stay in separate cells.
    while (cell < bag.size() && !(bag[cell] && bag[cell]->templateId == offer->templateId &&
                                  bag[cell]->locked == locked && !bag[cell]->worn)) {
      ++cell;
    }
    if (cell == bag.size()) {
      cell = 0;
      while (cell < bag.size() && bag[cell]) ++cell;
      if (cell == bag.size()) return {RedMessage(u"Hành trang đã đầy")};
      // Starts at amount 0 because the addition below serves both a new and an existing stack.
      bag[cell] = ServerRecords::BagItem{offer->templateId, false, 0, static_cast<int16_t>(cell), locked};
    }
    bag[cell]->amount += quantity;
    changed.push_back(*bag[cell]);
  }
  // Past this point nothing can refuse the purchase, so money, bag and stock change together.
  funds -= cost;
  wallet.bag = std::move(bag);
  if (!onSale) return {PurchaseFrame(wallet.money, changed)};
  // The entry exists since the stock check. The reduced number is stored and sent: one unit of
  // offer 131 takes it from 2 to 1.
  const int32_t left = wallet.saleLeft[idBuy] -= quantity;
  return {PurchaseFrame(wallet.money, changed), SaleStockFrame(idBuy, left)};
}

std::vector<std::vector<uint8_t>> ShopCounter::Use(Wallet& wallet, int16_t slot) {
  if (slot < 0 || static_cast<size_t>(slot) >= wallet.bag.size()) return {};
  auto& cell = wallet.bag[static_cast<size_t>(slot)];
  // Only a potion that is not worn can be used; an empty cell or another item gets no answer.
  if (!cell || cell->worn || cell->templateId != PotionTemplate) return {};
  // Copied first because the reset below erases the item, while the answer still needs its
  // template and cell number. Amount 0 then marks the cell as emptied.
  ServerRecords::BagItem left = *cell;
  if (--cell->amount <= 0) {
    cell.reset();
    left.amount = 0;
    left.expiry = 0;
  } else {
    // Copied again to pick up the lowered amount: a stack of 3 is reported as 2.
    left = *cell;
  }
  return {PurchaseFrame(wallet.money, {left})};
}

// Sends the full balances, not the differences, but just the bag cells that changed.
std::vector<uint8_t> ShopCounter::PurchaseFrame(const Money& money,
                                                const std::vector<ServerRecords::BagItem>& cells) {
  DataWriter body;
  for (size_t i = 0; i < CurrencyCount; ++i) body.WriteLong(money[i]);
  body.WriteShort(static_cast<int32_t>(cells.size()));
  for (const auto& item : cells) ServerRecords::WriteBagItem(body, item);
  return ServerFrames::Plain(PurchaseCommand, body.ToByteArray());
}

}  // namespace Nuvero::Tools
