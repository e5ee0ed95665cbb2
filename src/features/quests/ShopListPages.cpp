/*
 * Decodes a shop page from a message into the screen's shopItems list and then shows it in a shop
 * window. Both readers check the record count before clearing the old list, and stop without
 * opening anything when the signal for that page is being waited on. Element pages and ordinary
 * list pages end in ShowInShop, while gold shop pages take their own branch. Ordinary list pages
 * finish by running a pending food purchase or equipment sale.
 */
#include "features/quests/ShopListPages.h"

#include <algorithm>
#include <set>
#include <stdexcept>
#include <utility>

#include "core/Message.h"
#include "core/NamedSignals.h"
#include "core/Utils.h"
#include "data/Caption.h"
#include "data/Item.h"
#include "data/ItemTemplate.h"
#include "features/quests/OpenFuncHandler.h"
#include "features/shops/ShopWindows.h"
#include "game/GameScreen.h"
#include "net/GameService.h"
#include "screens/SettingsTab.h"
#include "world/Character.h"

namespace Nuvero::Game {

using Localization::Caption;

namespace {

// The least bytes of one record: ids, flags, expiry, an options string's first byte and prices.
constexpr int32_t MinElementRecordBytes = 2 + 2 + 8 + 1 + 6 * 4;
// This adds up to 34 bytes. Pages 39 and 40 carry further fields in each record, so for them it is
// a lower bound and not the exact size.
constexpr int32_t MinListRecordBytes = 2 + 2 + 1 + 8 + 1 + 5 * 4;
constexpr int32_t FoodType = 24;
constexpr int32_t MostFoodBought = 3;
constexpr int32_t AutoSellCloseTicks = 10;

const std::u16string& First(const std::vector<std::u16string>& list) {
  static const std::u16string none;
  return list.empty() ? none : list[0];
}

// The page's count, refused when it runs past the message, is negative or promises more records
// than the bytes left could hold.
int32_t ReadCount(Message& msg, int32_t minRecordBytes, const char* what) {
  const int32_t n = msg.ReadShort();
  // The product is widened to 64 bits before the comparison with the bytes still unread. Ten list
  // records need at least 340 bytes, so with 339 left the count is refused; zero passes and gives
  // an empty page.
  if (msg.RanPastEnd() || n < 0 || static_cast<int64_t>(n) * minRecordBytes > msg.Available()) {
    throw std::length_error(std::string("shop page count of ") + what);
  }
  return n;
}

void ReadPrices(Message& msg, Item& item) {
  item.tinhThachBuy = msg.ReadInt();
  item.vangBuy = msg.ReadInt();
  item.vangKhoaBuy = msg.ReadInt();
  item.bacKhoaBuy = msg.ReadInt();
  item.bacBuy = msg.ReadInt();
}

// The shop window on top, when it shows pages of that shop type.
ShopWindow* TopShopFor(GameScreen& screen, int32_t functionId) {
  auto* top = dynamic_cast<ShopWindow*>(screen.GetTopWindow());
  return top != nullptr && top->ShowsShopType(functionId) ? top : nullptr;
}

void ShowInShop(GameScreen& screen, int32_t functionId, const std::u16string& title, int32_t tab) {
  if (!ShopWindow::IsShopType(functionId)) {
    // Reported the first time only: a server may keep sending such a page.
    static std::set<int32_t> reported;
    if (reported.insert(functionId).second)
      Utils::Println("GameScreen.OnReceiveOpenFunc: shop page " + std::to_string(functionId) + " has no shop");
    return;
  }
  if (auto* top = TopShopFor(screen, functionId)) {
    // Element 0 arrives here as tab -1, which is raised to 0; a newly opened window below gets the
    // raw value.
    top->SetTabItems(std::max(tab, 0));
    return;
  }
  screen.OpenWindow(MakeBagTabWindow<ShopWindow>(&screen, static_cast<int8_t>(functionId), title, tab));
}

}  // namespace

bool ShopListPages::IsElementPage(int32_t id) {
  return (id >= 8 && id <= 17) || (id >= 20 && id <= 29) || (id >= 32 && id <= 36);
}

bool ShopListPages::IsListPage(int32_t id) {
  return (id >= 0 && id <= 7) || id == 18 || id == 19 || id == 30 || (id >= 37 && id <= 40) || id == 105;
}

bool ShopListPages::IsGoldShopPage(int32_t id) {
  return id == 6 || id == 7 || id == 39 || id == 40 || id == 105;
}

std::u16string ShopListPages::ElementPageTitle(int32_t id) {
  if (id >= 32 && id <= 35) {
    const auto i = static_cast<size_t>(id - 32);
    return i < Caption::kageSetNames.size() ? Caption::kageSetNames[i] : u"";
  }
  if (id == 36) return Caption::cloak;
  // Pages 20 to 29 reuse the titles of 8 to 17: 23 becomes 11, the gloves.
  switch (id >= 20 ? id - 12 : id) {
    case 8:
      return Caption::weaponry;
    case 9:
      return Caption::headband;
    case 10:
      return Caption::shirt;
    case 11:
      return Caption::gloves;
    case 12:
      return Caption::pants;
    case 13:
      return Caption::shoes;
    case 14:
      return Caption::rope;
    case 15:
      return Caption::ironHook;
    case 16:
      return Caption::dartTube;
    case 17:
      return Caption::ninjaPouch;
    default:
      return u"";
  }
}

std::u16string ShopListPages::ListPageTitle(int32_t id) {
  switch (id) {
    case 0:
    case 1:
      return First(Caption::pharmacyShops);
    case 2:
    case 3:
      return First(Caption::groceryShops);
    case 4:
    case 5:
      return First(Caption::restaurantShops);
    case 18:
    case 30:
    case 19:
    case 37:
    case 38:
      return Caption::outfits;
    default:
      return u"";
  }
}

// The outfit pages 18, 30, 19, 37 and 38 fill tabs 0 to 4 in that order, and the gold shop pages
// 6, 7, 39, 40 and 105 do the same.
int32_t ShopListPages::ListPageTab(int32_t id) {
  switch (id) {
    case 19:
    case 39:
      return 2;
    case 37:
    case 40:
      return 3;
    case 38:
    case 105:
      return 4;
    case 30:
      return 1;
    case 18:
      return 0;
    default:
      // Ids 0 to 7 come in even and odd pairs sharing a shop: 4 gives tab 0 and 5 gives tab 1.
      return id >= 0 && id <= 7 ? id % 2 : 0;
  }
}

void ShopListPages::ReadElementShopPage(int32_t id, Message& msg, GameScreen& screen) {
  const int32_t element = msg.ReadByte();
  // Element 0 is accepted on pages 8 and 20 alone; elsewhere it must be 1 to 5. A refused page
  // returns before the list is touched.
  const bool plainSilver = element == 0 && (id == 8 || id == 20);
  if (!plainSilver && (element < 1 || element > 5)) {
    Utils::Println("GameScreen.OnReceiveOpenFunc: shop page " + std::to_string(id) + " of element " +
                   std::to_string(element) + " has no tab; not shown");
    return;
  }
  const int32_t n = ReadCount(msg, MinElementRecordBytes, "an element shop");
  // The record carries no lock flag here, so it follows from the page id; 33 and 34 stay unlocked.
  const bool locked = (id >= 20 && id <= 29) || id == 32 || id == 35 || id == 36;
  screen.shopItems.clear();
  for (int32_t i = 0; i < n; ++i) {
    auto item = std::make_shared<Item>();
    item->idBuy = msg.ReadShort();
    item->id = msg.ReadShort();
    item->expiry = msg.ReadLong();
    item->strOptions = msg.ReadUTF();
    ReadPrices(msg, *item);
    item->moneyNew = msg.ReadInt();
    item->he = static_cast<int8_t>(element);
    item->isLock = locked;
    screen.shopItems.push_back(std::move(item));
  }
  // An auto-play task waiting for this page takes it from the list; nothing opens.
  if (NamedSignals::Get(OpenFuncHandler::SignalName(id))->isWait) return;
  ShowInShop(screen, id, ElementPageTitle(id), element - 1);
}

void ShopListPages::ReadShopListPage(int32_t id, Message& msg, GameScreen& screen) {
  const int32_t n = ReadCount(msg, MinListRecordBytes, "a shop list");
  screen.shopItems.clear();
  // Both lists run parallel to shopItems by index and keep their empty or false entries on pages
  // other than 39.
  std::vector<std::vector<std::shared_ptr<Item>>> rankRewards(static_cast<size_t>(n));
  std::vector<bool> rankBoughtFlags(static_cast<size_t>(n));
  for (int32_t i = 0; i < n; ++i) {
    auto item = std::make_shared<Item>();
    item->idBuy = msg.ReadShort();
    item->id = msg.ReadShort();
    item->isLock = msg.ReadBoolean();
    item->expiry = msg.ReadLong();
    item->strOptions = msg.ReadUTF();
    ReadPrices(msg, *item);
    item->isLucDao = id == 105;
    if (id == 39) {
      rankBoughtFlags[static_cast<size_t>(i)] = msg.ReadBoolean();
      auto& rewards = rankRewards[static_cast<size_t>(i)];
      for (int32_t r = 0; r < 3; ++r) {
        auto reward = std::make_shared<Item>();
        reward->Read(msg);
        rewards.push_back(std::move(reward));
      }
    } else if (id == 40) {
      item->moneyOld = msg.ReadInt();
      item->amountBuy = msg.ReadInt();
    }
    screen.shopItems.push_back(std::move(item));
  }
  if (id == 39) {
    auto& items = screen.shopItems;
    // Sorts ascending by idBuy and moves the rewards and flags along, so each index still
    // describes one item. Ids 3, 1, 2 become 1, 3, 2 and then 1, 2, 3. Writing i + 1 on the left
    // keeps an empty list from wrapping the unsigned bound.
    for (size_t i = 0; i + 1 < items.size(); ++i) {
      for (size_t j = i + 1; j < items.size(); ++j) {
        if (items[i]->idBuy <= items[j]->idBuy) continue;
        std::swap(items[i], items[j]);
        std::swap(rankRewards[i], rankRewards[j]);
        // A vector of bool hands out proxy objects and not bool references, so the flags are
        // exchanged through a plain bool.
        const bool flag = rankBoughtFlags[i];
        rankBoughtFlags[i] = rankBoughtFlags[j];
        rankBoughtFlags[j] = flag;
      }
    }
  }
  // An auto-play task waiting for this page takes it from the list; nothing opens.
  if (NamedSignals::Get(OpenFuncHandler::SignalName(id))->isWait) return;
  int64_t saleStart = -1;
  int64_t saleEnd = -1;
  if (id == 40) {
    saleStart = msg.ReadLong();
    saleEnd = msg.ReadLong();
  }
  const int32_t tab = ListPageTab(id);
  if (IsGoldShopPage(id)) {
    if (auto* top = dynamic_cast<GoldShopWindow*>(screen.GetTopWindow())) {
      if (id == 40) {
        top->saleStartTime = saleStart;
        top->saleEndTime = saleEnd;
      }
      top->LoadTabItems(tab, rankRewards, rankBoughtFlags);
    } else {
      screen.OpenWindow(std::make_shared<GoldShopWindow>(&screen));
    }
    return;
  }
  ShowInShop(screen, id, ListPageTitle(id), tab);
  RunAutomation(screen);
}

void ShopListPages::RunAutomation(GameScreen& screen) {
  auto player = Character::GetInstance();
  if (SettingsTab::pendingAutoBuyFood) {
    // The flag is cleared before the search, so a page without matching food drops the request and
    // does not leave it for a later page.
    SettingsTab::pendingAutoBuyFood = false;
    const auto freeCells = std::count(player->arrItemBag.begin(), player->arrItemBag.end(), nullptr);
    // No free cell still asks for 1, two free cells ask for 2, and ten are capped at 3.
    const auto quantity = static_cast<int32_t>(std::clamp<std::ptrdiff_t>(freeCells, 1, MostFoodBought));
    // Integer division rounds down to a multiple of five: level 37 looks for food of level 35,
    // level 4 for level 0.
    const int32_t wantedLevel = 5 * (player->Level() / 5);
    for (const auto& item : screen.shopItems) {
      auto templ = item ? item->GetItemTemplate() : nullptr;
      if (!templ || templ->type != FoodType || templ->levelNeed != wantedLevel) continue;
      GameService::BuyShopItem(item->idBuy, quantity);
      break;
    }
    // A pending sale keeps its flag and waits for the next page that gets here.
    return;
  }
  if (!SettingsTab::pendingAutoSell) return;
  SettingsTab::pendingAutoSell = false;
  // This copies the list, so the loop does not depend on the live bag while sales are being sent.
  const auto bag = player->arrItemBag;
  for (const auto& item : bag) {
    if (item && item->IsMainEquipment() && item->GetTinhThachValue() == 0)
      GameScreen::SendSellItem(*item, true);
  }
  // The countdown starts even when no item qualified.
  screen.closeFeatureWindowCountdown = AutoSellCloseTicks;
}

}  // namespace Nuvero::Game
