#include "features/shops/ShopMessageHandlers.h"

#include <exception>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/Message.h"
#include "core/TextUtils.h"
#include "core/Utils.h"
#include "data/Caption.h"
#include "data/Item.h"
#include "data/ItemTemplate.h"
#include "data/MarketListing.h"
#include "features/items/BagTabWindow.h"
#include "features/shops/BuyItemWindow.h"
#include "features/shops/GoldShopWindow.h"
#include "features/shops/MarketWindow.h"
#include "features/shops/TradeSilverWindow.h"
#include "features/shops/TradeWindow.h"
#include "game/GameScreen.h"
#include "game/GeneralMessages.h"
#include "net/CommandTable.h"
#include "world/Character.h"

namespace Nuvero::Game {

namespace {

// The chat channel of the game's notices.
constexpr int32_t NoticeChannel = 7;
// Gains of this template are placed without a notice.
constexpr int32_t SilentTemplate = 160;
// The least bytes of one item record: an empty record is its template id alone.
constexpr int64_t MinItemRecordBytes = 2;
// The game screen's answers to the trade invitation.
constexpr int32_t AcceptTradeAction = 2998;
constexpr int32_t DeclineTradeAction = 2999;

void RequireRead(const Message& msg, const char* what) {
  if (msg.RanPastEnd()) throw std::runtime_error(std::string(what) + " cut short");
}

std::u16string Number(int64_t value) {
  return TextUtils::FromUtf8(std::to_string(value));
}

// What a purchased item adds to its cell: the difference to the same item there, else all of it.
int32_t GainOver(const Item& bought, const std::shared_ptr<Item>& old) {
  if (old && old->id == bought.id && old->isLock == bought.isLock)
    return bought.GetAmount() - old->GetAmount();
  return bought.GetAmount();
}

void AnnounceGain(const Item& bought, int32_t gained) {
  const auto templ = bought.GetItemTemplate();
  const std::u16string text = Localization::Caption::youReceived + u" " + Number(gained) + u" " +
                              (templ ? templ->name : std::u16string());
  const auto& notices = Character::currencyNotices;
  if (notices.addChatLog) notices.addChatLog(NoticeChannel, Localization::Caption::notification, text);
  if (notices.showMessage) notices.showMessage(text, -1);
}

// Places one purchased record in the bag; throws for a record the bag cannot take.
void PlacePurchased(Message& msg, Character& player) {
  auto bought = std::make_shared<Item>();
  bought->Read(msg);
  RequireRead(msg, "purchased item");
  if (bought->id < 0) return;
  auto& bag = player.arrItemBag;
  if (bought->index < 0 || static_cast<size_t>(bought->index) >= bag.size())
    throw std::out_of_range("purchased item for bag cell " + std::to_string(bought->index) + " of " +
                            std::to_string(bag.size()));
  auto& cell = bag[static_cast<size_t>(bought->index)];
  const int32_t gained = GainOver(*bought, cell);
  if (bought->expiry == 0) {
    cell = nullptr;
    return;
  }
  cell = bought;
  if (bought->id != SilentTemplate && gained > 0) AnnounceGain(*bought, gained);
}

// The bag-tab windows open on the game screen show the bag's cells again: a purchase or a sale
// put new items in place of those they hold.
void RefreshOpenBags() {
  const auto game = GameScreen::GetInstanceOrNull();
  if (!game) return;
  const auto stack = game->windowStack;
  for (const auto& window : stack) {
    if (auto* bag = dynamic_cast<BagTabWindow*>(window.get())) bag->RefreshBagItems();
  }
}

// False, logged, for a count read past the end, negative or more records than the bytes left can
// hold.
bool CountFits(const Message& msg, int32_t count, int64_t minRecord, const char* where, const char* what) {
  if (!msg.RanPastEnd() && count >= 0 && count * minRecord <= msg.Available()) return true;
  Utils::Println(std::string(where) + ": " + std::to_string(count) + " " + what + " in " +
                 std::to_string(msg.Available()) + " bytes; dropped");
  return false;
}

// The first window of the class on the game screen's stack, from the bottom.
template <class T>
T* FirstOnStack() {
  const auto game = GameScreen::GetInstanceOrNull();
  if (!game) return nullptr;
  for (const auto& window : game->windowStack) {
    if (auto* typed = dynamic_cast<T*>(window.get())) return typed;
  }
  return nullptr;
}

MarketWindow* FirstMarketWindow() {
  return FirstOnStack<MarketWindow>();
}

// A count of listings and the listings: id, the seller's name on the buy list only, price, expiry
// and the item. A count the bytes left cannot hold, or records that run past the end, drop the
// whole list.
std::optional<std::vector<std::shared_ptr<MarketListing>>> ReadListings(Message& msg, bool withSeller,
                                                                        const char* where) {
  // Id, price, expiry and the least item record; the buy list adds the name's length.
  const int64_t minRecord = 8 + 4 + 4 + MinItemRecordBytes + (withSeller ? 2 : 0);
  const int32_t count = msg.ReadShort();
  if (!CountFits(msg, count, minRecord, where, "listings")) return std::nullopt;
  std::vector<std::shared_ptr<MarketListing>> listings;
  listings.reserve(static_cast<size_t>(count));
  for (int32_t i = 0; i < count; ++i) {
    auto listing = std::make_shared<MarketListing>();
    listing->listingId = msg.ReadLong();
    if (withSeller) listing->sellerName = msg.ReadUTF();
    listing->price = msg.ReadInt();
    listing->expireTime = msg.ReadInt();
    listing->item = std::make_shared<Item>();
    listing->item->Read(msg);
    if (msg.RanPastEnd()) {
      Utils::Println(std::string(where) + ": listing " + std::to_string(i) + " cut short; dropped");
      return std::nullopt;
    }
    listings.push_back(std::move(listing));
  }
  return listings;
}

// The trade window wherever it is on the game screen's stack.
TradeWindow* FirstTradeWindow() {
  return FirstOnStack<TradeWindow>();
}

// The trade windows and their silver dialogs leave the stack, each through its close hook.
void CloseTradeWindows(GameScreen& game) {
  game.RemoveWindows([](const UiContainer& w) {
    return dynamic_cast<const TradeWindow*>(&w) != nullptr ||
           dynamic_cast<const TradeSilverWindow*>(&w) != nullptr;
  });
}

// The server ended the trade: its bag replaces the offer, so nothing goes back and no cancel is sent.
void EndTradeByServer() {
  const auto game = GameScreen::GetInstanceOrNull();
  if (!game) return;
  for (const auto& window : game->windowStack) {
    if (auto* trade = dynamic_cast<TradeWindow*>(window.get())) trade->EndByServer();
  }
  CloseTradeWindows(*game);
}

// The bag that ends a trade: a count the bytes left can hold (else nothing, logged: the message is
// dropped with nothing applied).
std::optional<int32_t> ReadTradeBagCount(Message& msg, const char* where) {
  const int32_t count = msg.ReadShort();
  if (!CountFits(msg, count, MinItemRecordBytes, where, "items")) return std::nullopt;
  return count;
}

// Every bag cell is emptied and the records fill their own cells; a record cut short ends the
// reading (logged), the cells before it stay.
void ReadTradeBag(Message& msg, int32_t count, const char* where) {
  auto& bag = Character::GetInstance()->arrItemBag;
  for (auto& cell : bag) cell.reset();
  for (int32_t i = 0; i < count; ++i) {
    auto item = std::make_shared<Item>();
    item->Read(msg);
    if (msg.RanPastEnd()) {
      Utils::Println(std::string(where) + ": bag item " + std::to_string(i) + " cut short");
      return;
    }
    if (item->index >= 0 && static_cast<size_t>(item->index) < bag.size())
      bag[static_cast<size_t>(item->index)] = std::move(item);
  }
}

}  // namespace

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
  table.RegisterSub(GeneralMessages::Family, -56, OnReceiveSaleItemStock);
}

void ShopMessageHandlers::OnReceiveTradeCompleted(Message& msg) {
  constexpr const char* where = "GameScreen.OnReceiveTradeCompleted";
  const int32_t silver = msg.ReadInt();
  const auto count = ReadTradeBagCount(msg, where);
  if (!count) return;
  EndTradeByServer();
  Character::GetInstance()->UpdateBac(silver, false, true);
  ReadTradeBag(msg, *count, where);
  RefreshOpenBags();
  if (msg.RanPastEnd()) return;
  if (auto game = GameScreen::GetInstanceOrNull())
    game->ShowMessage(Localization::Caption::tradeSuccessful, MainScreen::NoticeYellow);
}

void ShopMessageHandlers::OnTradePartnerConfirmed(Message&) {
  if (auto* trade = FirstTradeWindow()) trade->TakePartnerAgree();
}

void ShopMessageHandlers::OnReceiveTradePartnerLocked(Message& msg) {
  constexpr const char* where = "GameScreen.OnReceiveTradePartnerLocked";
  const int32_t silver = msg.ReadInt();
  const int32_t n = msg.ReadByte();
  // A count past the offer's cells, or an offer cut short, shows nothing as locked: agreeing to an
  // offer only partly seen would carry out a trade the player never looked at.
  if (n > TradeWindow::OfferCells) {
    Utils::Println(std::string(where) + ": " + std::to_string(n) + " items past the offer's cells; dropped");
    return;
  }
  if (!CountFits(msg, n, MinItemRecordBytes, where, "items")) return;
  std::vector<std::shared_ptr<Item>> items;
  for (int32_t i = 0; i < n; ++i) {
    auto item = std::make_shared<Item>();
    item->Read(msg);
    if (msg.RanPastEnd()) {
      Utils::Println(std::string(where) + ": item " + std::to_string(i) + " cut short; dropped");
      return;
    }
    items.push_back(std::move(item));
  }
  auto* trade = FirstTradeWindow();
  if (!trade) return;
  if (trade->myTradeState >= TradeWindow::OfferAgreed) {
    // The partner changed the offer the player already agreed to: the trade is called off.
    auto game = GameScreen::GetInstanceOrNull();
    if (game) {
      CloseTradeWindows(*game);
      game->ShowMessage(Localization::Caption::tradePartnerChangedOffer, TradeWindow::RefusalColor);
    }
    return;
  }
  trade->TakePartnerLock(silver, std::move(items));
}

void ShopMessageHandlers::OnTradeCancelled(Message& msg) {
  constexpr const char* where = "GameScreen.OnTradeCancelled";
  const int64_t silver = msg.ReadLong();
  const auto count = ReadTradeBagCount(msg, where);
  if (!count) return;
  EndTradeByServer();
  Character::GetInstance()->bac = silver;
  ReadTradeBag(msg, *count, where);
  RefreshOpenBags();
}

void ShopMessageHandlers::OnTradeInvitation(Message& msg) {
  const std::u16string inviter = msg.ReadUTF();
  if (msg.RanPastEnd()) {
    Utils::Println("GameScreen.OnTradeInvitation: cut short; dropped");
    return;
  }
  auto game = GameScreen::GetInstanceOrNull();
  if (!game || game->IsPickingUpValuableItem()) return;
  // The dialog is of the layer that holds one: a later invitation takes its place.
  game->ShowConfirmDialog(u"'" + inviter + Localization::Caption::tradeInviteSuffix,
                          Localization::Caption::notification, AcceptTradeAction, DeclineTradeAction,
                          game.get());
}

void ShopMessageHandlers::OnReceiveMarketBuyResult(Message& msg) {
  const int64_t silver = msg.ReadLong();
  // The handling stops where the message does: a balance cut short is not a balance.
  if (msg.RanPastEnd()) {
    Utils::Println("GameScreen.OnReceiveMarketBuyResult: cut short; dropped");
    return;
  }
  Character::GetInstance()->UpdateBac(silver, false, true);
  if (auto* market = FirstMarketWindow()) {
    MarketWindow::RequestMyListings();
    market->RequestListings();
  }
}

void ShopMessageHandlers::OnItemPutUpForSaleOnMarket(Message& msg) {
  const int64_t lockedSilver = msg.ReadLong();
  const int32_t index = msg.ReadShort();
  auto player = Character::GetInstance();
  auto& bag = player->arrItemBag;
  if (msg.RanPastEnd() || index < 0 || static_cast<size_t>(index) >= bag.size()) {
    Utils::Println("GameScreen.OnItemPutUpForSaleOnMarket: bag cell " + std::to_string(index) + " of " +
                   std::to_string(bag.size()) + (msg.RanPastEnd() ? ", cut short" : "") + "; dropped");
    return;
  }
  player->UpdateBacKhoa(lockedSilver, false, true);
  bag[static_cast<size_t>(index)] = nullptr;
  const auto game = GameScreen::GetInstanceOrNull();
  if (auto* market = game ? dynamic_cast<MarketWindow*>(game->GetTopWindow()) : nullptr)
    market->OnItemListed();
}

void ShopMessageHandlers::OnReceiveMyMarketListings(Message& msg) {
  auto read = ReadListings(msg, false, "GameScreen.OnReceiveMyMarketListings");
  if (!read) return;
  const auto game = GameScreen::GetInstanceOrNull();
  if (!game) return;
  const auto player = Character::GetInstance();
  for (auto& listing : *read) listing->sellerName = player ? player->name : u"";
  game->myMarketListings = std::move(*read);
  if (auto* market = FirstMarketWindow()) market->CreateMyListingViews();
}

void ShopMessageHandlers::OnReceiveMarketListings(Message& msg) {
  const int32_t page = msg.ReadShort();
  if (msg.RanPastEnd()) {
    Utils::Println("GameScreen.OnReceiveMarketListings: cut short; dropped");
    return;
  }
  auto read = ReadListings(msg, true, "GameScreen.OnReceiveMarketListings");
  if (!read) return;
  const auto game = GameScreen::GetInstanceOrNull();
  if (!game) return;
  const bool wasEmpty = game->marketListings.empty();
  game->marketListings = std::move(*read);
  auto* market = FirstMarketWindow();
  if (!market) return;
  if (!(wasEmpty && game->marketListings.empty())) market->currentPage = page;
  market->CreateBuyListViews();
}

void ShopMessageHandlers::OnReceiveItemSold(Message& msg) {
  // What was read whole is applied in order; the handling ends where the message does.
  try {
    auto player = Character::GetInstance();
    const int64_t lockedSilver = msg.ReadLong();
    RequireRead(msg, "locked silver");
    player->UpdateBacKhoa(lockedSilver, false, true);
    const int64_t silver = msg.ReadLong();
    RequireRead(msg, "silver");
    player->UpdateBac(silver, false, true);
    const int32_t index = msg.ReadShort();
    RequireRead(msg, "bag index");
    auto& bag = player->arrItemBag;
    if (index < 0 || static_cast<size_t>(index) >= bag.size())
      throw std::out_of_range("bag cell " + std::to_string(index) + " of " + std::to_string(bag.size()));
    bag[static_cast<size_t>(index)] = nullptr;
  } catch (const std::exception& error) {
    Utils::Println(error, "GameScreen.OnReceiveItemSold");
  }
  RefreshOpenBags();
}

void ShopMessageHandlers::OnReceiveShopPurchase(Message& msg) {
  auto player = Character::GetInstance();
  const int64_t silver = msg.ReadLong();
  const int64_t lockedSilver = msg.ReadLong();
  const int64_t gold = msg.ReadLong();
  const int64_t lockedGold = msg.ReadLong();
  const int32_t count = msg.ReadShort();
  if (!CountFits(msg, count, MinItemRecordBytes, "GameScreen.OnReceiveShopPurchase", "items")) return;
  player->bac = silver;
  player->bacKhoa = lockedSilver;
  player->vang = gold;
  player->vangKhoa = lockedGold;
  try {
    for (int32_t i = 0; i < count; ++i) PlacePurchased(msg, *player);
  } catch (const std::exception& error) {
    // The balances and the records before this one stay.
    Utils::Println(error, "GameScreen.OnReceiveShopPurchase");
    RefreshOpenBags();
    return;
  }
  RefreshOpenBags();
  const auto game = GameScreen::GetInstanceOrNull();
  auto* top = game ? game->GetTopWindow() : nullptr;
  if (auto* dialog = dynamic_cast<BuyItemWindow*>(top)) {
    game->CloseWindowsOfLayer(dialog->layer);
  } else if (auto* goldShop = dynamic_cast<GoldShopWindow*>(top)) {
    goldShop->DisablePendingBuyButton();
  }
}

void ShopMessageHandlers::OnReceiveSaleItemStock(Message& msg) {
  const int32_t idBuy = msg.ReadInt();
  const int32_t stock = msg.ReadInt();
  if (msg.RanPastEnd()) {
    Utils::Println("GameScreen.OnReceiveSaleItemStock: cut short; dropped");
    return;
  }
  const auto game = GameScreen::GetInstanceOrNull();
  if (!game) return;
  for (const auto& item : game->shopItems) {
    if (item && item->idBuy == idBuy) {
      item->amountBuy = stock;
      return;
    }
  }
}

}  // namespace Nuvero::Game
