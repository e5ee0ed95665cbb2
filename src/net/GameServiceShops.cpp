// The requests of shops, the market, trading between players, the
// locked-silver exchange and the recipe exchanges.
#include "core/Message.h"
#include "net/GameService.h"

namespace Nuvero::Game {

namespace {
// The first sub-command of the event exchange tabs; tab n is this plus n.
constexpr int FirstEventExchangeTab = 107;
}  // namespace

// The shop id is itself the sub-command of 122, so it must not be a number another request uses. A
// shop id of 112, for example, would produce the same message as ExchangeWeddingItem.
void GameService::OpenElementShop(int shopId, int element) {
  SendWithByte(Create(122, shopId), element);
}

void GameService::InviteToTrade(std::u16string_view playerName) {
  SendWithText(Create(86), playerName);
}

void GameService::AcceptTradeInvite() {
  Send(85);
}

void GameService::DeclineTradeInvite() {
  Send(84);
}

void GameService::ExchangeWeddingItem(int recipeIndex) {
  SendWithByte(Create(122, 112), recipeIndex);
}

void GameService::BuyShopItem(int buyId, int quantity) {
  auto message = Create(121);
  message->WriteShort(buyId);
  message->WriteShort(quantity);
  Send(message);
}

void GameService::RequestMarketListings(int category, int sortMode, int page) {
  auto message = Create(101);
  message->WriteByte(category);
  message->WriteByte(sortMode);
  message->WriteShort(page);
  Send(message);
}

void GameService::RequestMyMarketListings() {
  Send(100);
}

// The duration is sent as an index, not as a length of time, and sits between the bag position and
// the price.
void GameService::ListMarketItem(int bagIndex, int durationIndex, int32_t price) {
  auto message = Create(99);
  message->WriteShort(bagIndex);
  message->WriteByte(durationIndex);
  message->WriteInt(price);
  Send(message);
}

// Listings are identified by 64-bit ids, so the id must not pass through an int on its way here.
void GameService::AdvertiseMarketListing(int64_t listingId) {
  SendWithLong(Create(-19), listingId);
}

void GameService::BuyMarketListing(int64_t listingId) {
  SendWithLong(Create(98), listingId);
}

// Sends the whole offer at once, silver first and then the items; ConfirmTrade and CancelTrade
// repeat none of it.
void GameService::LockTradeOffer(int32_t silver, ItemSlots items) {
  auto message = Create(82);
  message->WriteInt(silver);
  WritePlacedItemIndexList(*message, items);
  Send(message);
}

void GameService::ConfirmTrade() {
  Send(81);
}

void GameService::CancelTrade() {
  Send(83);
}

void GameService::CancelLockedSilverOrder() {
  Send(-123, -87);
}

void GameService::BuyLockedSilver(int32_t gold) {
  SendWithInt(Create(-123, -88), gold);
}

// Price and amount are both ints, so the order matters: price per unit of gold first, then the
// gold offered.
void GameService::SellLockedSilver(int32_t pricePerGold, int32_t goldAmount) {
  auto message = Create(-123, -89);
  message->WriteInt(pricePerGold);
  message->WriteInt(goldAmount);
  Send(message);
}

void GameService::ExchangeNpcItem(int recipeIndex) {
  SendWithByte(Create(122, 106), recipeIndex);
}

// Tab 2 gives sub-command 109. The index must stay within 0 to 3, because 4 would give 111, which
// is ClaimEventMilestone, and -1 would give 106, which is ExchangeNpcItem.
void GameService::OpenEventExchangeTab(int tabIndex) {
  Send(122, FirstEventExchangeTab + tabIndex);
}

// Uses the tab's own sub-command again, and the added recipe byte turns opening into exchanging:
// tab 2 with recipe 5 sends 109 and then 5. The same limits on the tab index apply.
void GameService::ExchangeEventItem(int tabIndex, int recipeIndex) {
  SendWithByte(Create(122, FirstEventExchangeTab + tabIndex), recipeIndex);
}

}  // namespace Nuvero::Game
