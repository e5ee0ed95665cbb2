// The server's bag, equipment and storage-chest messages: the client's containers change only here.
// Every handler reads its fields into locals first; a message cut short, a count that does not fit
// the bytes left, an unknown item template or a cell outside its container is logged in one line.
// Items already applied by a handler that stops stay applied; the failing one is lost.
#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Errors.h"
#include "core/Message.h"
#include "core/Utils.h"
#include "data/DataCenter.h"
#include "data/Item.h"
#include "data/ItemTemplate.h"
#include "features/crafting/CraftingWindows.h"
#include "features/crafting/ListExchangeWindow.h"
#include "features/items/CharacterWindow.h"
#include "features/items/ItemMessageHandlers.h"
#include "game/GameScreen.h"
#include "ui/TabBar.h"
#include "world/Character.h"

namespace Nuvero::Game {

namespace {

using Items = std::vector<std::shared_ptr<Item>>;

// The smallest item record: a template id below 0 ends it.
constexpr int64_t MinItemRecordBytes = 2;
// Received items of these templates are stored without a word.
constexpr int32_t FirstSilentItemId = 269;
constexpr int32_t LastSilentItemId = 273;
constexpr int32_t BagExpansionType = 28;
constexpr int32_t FirstPetType = 40;
constexpr int32_t LastPetType = 43;
constexpr int32_t MountSlot = 16;
constexpr int32_t BagContainer = 0;
constexpr int32_t BeastSlot = 10;
constexpr int8_t BeastMoveTicks = 50;

void LogBad(int32_t cmd, const std::string& reason) {
  Utils::Println("[Nuvero-Bag] bad message " + std::to_string(cmd) + ": " + reason);
}

Character& Me() {
  return *Character::GetInstance();
}

GameScreen* Game() {
  return GameScreen::GetInstanceOrNull().get();
}

UiContainer* TopWindow() {
  auto* game = Game();
  return game ? game->GetTopWindow() : nullptr;
}

CharacterWindow* TopCharacterWindow() {
  return dynamic_cast<CharacterWindow*>(TopWindow());
}

int32_t SelectedSideTab(const CharacterWindow& window) {
  return window.sideTabBar && window.sideTabBar->tabs ? window.sideTabBar->tabs->selectedIndex : 0;
}

// The cell `index` of `items`, or none (logged) when the container has no such cell.
std::optional<size_t> Cell(int32_t cmd, int32_t index, const Items& items, const char* container) {
  if (index >= 0 && static_cast<size_t>(index) < items.size()) return static_cast<size_t>(index);
  LogBad(cmd, std::string(container) + " cell " + std::to_string(index) + " outside " +
                  std::to_string(items.size()));
  return std::nullopt;
}

// A message that ran past its end: logged, and the handler stops.
bool CutShort(int32_t cmd, const Message& msg, const char* what) {
  if (!msg.RanPastEnd()) return false;
  LogBad(cmd, std::string(what) + " cut short");
  return true;
}

// A count read from the wire: none (logged) when it ran past the end or cannot fit the bytes left.
std::optional<int32_t> Count(int32_t cmd, const Message& msg, int32_t count, int64_t minBytesEach) {
  if (CutShort(cmd, msg, "count")) return std::nullopt;
  if (count > 0 && count * minBytesEach > msg.Available()) {
    LogBad(cmd, "count " + std::to_string(count) + " does not fit the bytes left");
    return std::nullopt;
  }
  return count;
}

// One item record; none when the message cannot be read on (logged). An empty record (a template
// id below 0) carries no cell: it is read and skipped, with `skipped` set.
std::shared_ptr<Item> ReadItem(int32_t cmd, Message& msg, bool& skipped) {
  skipped = false;
  auto item = std::make_shared<Item>();
  try {
    item->Read(msg);
  } catch (const InvalidDataException& error) {
    // The record's shape follows its template: nothing after it can be read.
    LogBad(cmd, error.what());
    return nullptr;
  }
  if (CutShort(cmd, msg, "item")) return nullptr;
  if (item->id < 0) {
    LogBad(cmd, "empty item record skipped");
    skipped = true;
  }
  return item;
}

int32_t TypeOf(const Item& item) {
  const auto templ = item.GetItemTemplate();
  return templ ? templ->type : -1;
}

int32_t SumOfAmounts(const Item& a, const Item& b) {
  const int64_t sum = static_cast<int64_t>(a.GetAmount()) + b.GetAmount();
  return static_cast<int32_t>(std::min<int64_t>(sum, std::numeric_limits<int32_t>::max()));
}

enum class Announce { No, Yes };

// Puts a received item into its bag cell; an expiry of 0 empties the cell instead.
void StoreInBag(int32_t cmd, const std::shared_ptr<Item>& item, Announce announce) {
  auto& bag = Me().arrItemBag;
  const auto cell = Cell(cmd, item->index, bag, "bag");
  if (!cell) return;
  // The message carries the new stack: what was received is the difference.
  const int32_t gained = item->GetAmount() - (bag[*cell] ? bag[*cell]->GetAmount() : 0);
  bag[*cell] = item;
  ForgetOverwrittenHeldItems(BagContainer, item->index);
  if (item->expiry == 0) {
    bag[*cell] = nullptr;
    return;
  }
  if (announce == Announce::Yes) GameScreen::AnnounceItemReceived(gained, *item);
}

// Commands 120 and -29: a count, then that many items, each into its cell.
void StoreBagItems(int32_t cmd, Message& msg, Announce announce) {
  const auto count = Count(cmd, msg, msg.ReadShort(), MinItemRecordBytes);
  if (!count) return;
  for (int32_t i = 0; i < *count; ++i) {
    bool skipped = false;
    const auto item = ReadItem(cmd, msg, skipped);
    if (!item) return;
    if (!skipped) StoreInBag(cmd, item, announce);
  }
}

// Equipment used from the bag changes places with what `slots[slot]` holds.
void ExchangeWithBag(std::shared_ptr<Item>& worn, size_t bagCell, const std::shared_ptr<Item>& used,
                     int32_t slot) {
  if (worn) {
    worn->index = used->index;
    Me().arrItemBag[bagCell] = worn;
  }
  used->index = slot;
  worn = used;
}

struct MoveToBagRules {
  // The worn set's mount slot and the cloak's skill panel follow the moved item.
  bool followsWornSet = true;
  // What a character window on top refreshes.
  bool clearsInfo = true;
};

// A worn, pet or halo item back into the bag cell the server names.
void MoveToBag(int32_t cmd, Items& source, int32_t slot, int32_t bagIndex, const char* container,
               MoveToBagRules rules) {
  auto& bag = Me().arrItemBag;
  const auto from = Cell(cmd, slot, source, container);
  const auto to = Cell(cmd, bagIndex, bag, "bag");
  if (!from || !to) return;
  const auto item = source[*from];
  if (!item) {
    LogBad(cmd, std::string(container) + " cell " + std::to_string(slot) + " is empty");
    return;
  }
  item->index = bagIndex;
  bag[*to] = item;
  source[*from] = nullptr;
  if (rules.followsWornSet) {
    if (&source == &Me().arrItemBody && slot == MountSlot) Me().CapNhatEffect100();
    if (item->IsItachiCloak()) {
      DataCenter::GetInstance().isHudCached = false;
      if (auto* game = Game()) game->RebuildSkillButtonPanel();
    }
  }
  if (auto* window = TopCharacterWindow()) {
    if (rules.clearsInfo) window->isInfoLoaded = false;
    window->RefreshElementEffects(SelectedSideTab(*window));
  }
}

// Commands 115 and 114: an item between the bag and the chest. A stack already in the target cell
// takes the amount and the moved item is dropped.
void MoveBetween(int32_t cmd, Message& msg, Items& from, const char* fromName, Items& to,
                 const char* toName) {
  const int16_t fromIndex = msg.ReadShort();
  const int16_t toIndex = msg.ReadShort();
  if (CutShort(cmd, msg, "move")) return;
  const auto source = Cell(cmd, fromIndex, from, fromName);
  const auto target = Cell(cmd, toIndex, to, toName);
  if (!source || !target) return;
  const auto item = from[*source];
  if (!item) {
    LogBad(cmd, std::string(fromName) + " cell " + std::to_string(fromIndex) + " is empty");
    return;
  }
  from[*source] = nullptr;
  if (to[*target]) {
    to[*target]->SetAmount(SumOfAmounts(*to[*target], *item));
    return;
  }
  item->index = toIndex;
  to[*target] = item;
}

}  // namespace

void ItemMessageHandlers::OnReceiveBagItemsAdded(Message& msg) {
  StoreBagItems(120, msg, Announce::Yes);
}

void ItemMessageHandlers::OnReceiveBagSlotUpdates(Message& msg) {
  StoreBagItems(-29, msg, Announce::No);
}

void ItemMessageHandlers::OnReceiveBagItemAdded(Message& msg) {
  bool skipped = false;
  const auto item = ReadItem(109, msg, skipped);
  if (!item || skipped) return;
  const bool silent = item->id >= FirstSilentItemId && item->id <= LastSilentItemId;
  StoreInBag(109, item, silent ? Announce::No : Announce::Yes);
}

void ItemMessageHandlers::OnReceiveBagItemsRemoved(Message& msg) {
  auto* top = TopWindow();
  if (dynamic_cast<DeliverItemsWindow*>(top) != nullptr || dynamic_cast<EquipExchangeWindow*>(top) != nullptr)
    Game()->CloseWindow(top);
  const auto count = Count(10, msg, msg.ReadByte(), 2);
  if (!count) return;
  auto& bag = Me().arrItemBag;
  for (int32_t i = 0; i < *count; ++i) {
    if (const auto cell = Cell(10, msg.ReadShort(), bag, "bag")) {
      bag[*cell] = nullptr;
      ForgetOverwrittenHeldItems(BagContainer, static_cast<int32_t>(*cell));
    }
  }
}

void ItemMessageHandlers::OnReceiveItemSplit(Message& msg) {
  const int16_t index = msg.ReadShort();
  const int32_t amount = msg.ReadInt();
  const int16_t secondIndex = msg.ReadShort();
  const int32_t secondAmount = msg.ReadInt();
  if (CutShort(118, msg, "split")) return;
  auto& bag = Me().arrItemBag;
  const auto first = Cell(118, index, bag, "bag");
  const auto second = Cell(118, secondIndex, bag, "bag");
  if (!first || !second) return;
  const auto item = bag[*first];
  if (!item) {
    LogBad(118, "bag cell " + std::to_string(index) + " is empty");
    return;
  }
  item->SetAmount(amount);
  item->index = index;
  auto copy = item->Copy();
  if (!copy) return;
  copy->SetAmount(secondAmount);
  copy->index = secondIndex;
  bag[*second] = std::move(copy);
}

void ItemMessageHandlers::OnReceiveItemsSorted(Message& msg) {
  const int8_t container = msg.ReadByte();
  if (CutShort(117, msg, "container")) return;
  if (container == 0) GameScreen::CompactAndStackItems(Me().arrItemBag);
  if (container == 1) GameScreen::CompactAndStackItems(Me().arrItemBox);
}

void ItemMessageHandlers::OnReceiveItemUsed(Message& msg) {
  constexpr int32_t Cmd = 116;
  Character& me = Me();
  auto& bag = me.arrItemBag;
  const int16_t index = msg.ReadShort();
  if (CutShort(Cmd, msg, "bag index")) return;
  const auto cell = Cell(Cmd, index, bag, "bag");
  if (!cell) return;
  auto item = bag[*cell];
  if (!item) {
    // The stone window holds the stone it took out of this cell.
    if (auto* stones = dynamic_cast<GhepDaWindow*>(TopWindow())) {
      for (const auto& stone : stones->stoneItems) {
        if (stone && stone->index == index) {
          item = stone->Copy();
          break;
        }
      }
    }
  }
  if (!item) {
    Utils::Println("116: arrItemBag[" + std::to_string(index) + "] null, bo qua");
    return;
  }
  const bool locked = msg.ReadBoolean();
  if (CutShort(Cmd, msg, "lock")) return;
  const int32_t type = TypeOf(*item);
  const bool equipment = type >= 0 && item->IsTypeTrangBi() && !item->IsTypePet();
  const bool pet = type >= FirstPetType && type <= LastPetType;
  const bool halo = type >= Item::TypeAura && type <= Item::TypeHonHoan;
  // The worn, pet or halo cell the item goes to.
  Items* wornSet = equipment ? &me.arrItemBody : pet ? &me.arrItemPet : halo ? &me.arrItemHoaQuang : nullptr;
  const int32_t wornSlot = equipment ? type : pet ? type - FirstPetType : type - Item::TypeAura;
  std::optional<size_t> wornCell;
  int32_t newSize = 0;
  int32_t newAmount = 0;
  if (wornSet != nullptr) {
    wornCell = Cell(Cmd, wornSlot, *wornSet, equipment ? "worn" : pet ? "pet" : "halo");
    if (!wornCell) return;
  } else if (type == BagExpansionType) {
    newSize = msg.ReadShort();
    if (CutShort(Cmd, msg, "bag size")) return;
    // Every old cell moves over in order: a bag that cannot take them is refused.
    if (newSize < static_cast<int32_t>(bag.size())) {
      LogBad(Cmd, "bag size " + std::to_string(newSize) + " below the " + std::to_string(bag.size()) +
                      " cells held");
      return;
    }
  } else {
    newAmount = msg.ReadInt();
    if (CutShort(Cmd, msg, "amount")) return;
  }

  item->isLock = locked;
  bag[*cell] = nullptr;
  if (wornSet != nullptr) {
    ExchangeWithBag((*wornSet)[*wornCell], *cell, item, wornSlot);
    if (equipment) {
      me.beastMoveCounter = me.arrItemBody[BeastSlot] ? BeastMoveTicks : int8_t{-1};
      if (type == BeastSlot) me.tailedBeastMob = nullptr;
      if (item->index == MountSlot) me.CapNhatEffect100();
    }
  } else if (type == BagExpansionType) {
    Items grown(static_cast<size_t>(newSize));
    std::copy(bag.begin(), bag.end(), grown.begin());
    bag = std::move(grown);
    auto& extension = me.arrItemExtend;
    const auto free = std::find(extension.begin(), extension.end(), nullptr);
    if (free != extension.end()) {
      item->index = static_cast<int32_t>(free - extension.begin());
      *free = item;
    }
  } else {
    item->SetAmount(newAmount);
    bag[*cell] = item;
  }
  if (auto* window = TopCharacterWindow()) {
    window->isInfoLoaded = false;
    window->RefreshElementEffects(0);
  }
  if (item->IsItachiCloak()) {
    if (auto* game = Game()) game->RebuildSkillButtonPanel();
    DataCenter::GetInstance().isHudCached = false;
  }
}

void ItemMessageHandlers::OnReceiveEquippedToBackupSet(Message& msg) {
  constexpr int32_t Cmd = 36;
  Character& me = Me();
  const int16_t index = msg.ReadShort();
  if (CutShort(Cmd, msg, "bag index")) return;
  const auto cell = Cell(Cmd, index, me.arrItemBag, "bag");
  if (!cell) return;
  const auto item = me.arrItemBag[*cell];
  if (!item) {
    LogBad(Cmd, "bag cell " + std::to_string(index) + " is empty");
    return;
  }
  const bool equipment = TypeOf(*item) >= 0 && item->IsTypeTrangBi();
  std::optional<size_t> backupCell;
  if (equipment) {
    backupCell = Cell(Cmd, TypeOf(*item), me.arrItemBody2, "backup");
    if (!backupCell) return;
  }
  item->isLock = true;
  me.arrItemBag[*cell] = nullptr;
  if (backupCell) ExchangeWithBag(me.arrItemBody2[*backupCell], *cell, item, TypeOf(*item));
  if (auto* window = TopCharacterWindow()) window->RefreshElementEffects(1);
}

void ItemMessageHandlers::OnReceiveItemUnequipped(Message& msg) {
  const int8_t slot = msg.ReadByte();
  const int16_t index = msg.ReadShort();
  if (CutShort(113, msg, "slot")) return;
  Character& me = Me();
  if (slot >= Item::TypeAura && slot <= Item::TypeHonHoan) {
    MoveToBag(113, me.arrItemHoaQuang, slot - Item::TypeAura, index, "halo", {});
  } else {
    MoveToBag(113, me.arrItemBody, slot, index, "worn", {});
  }
}

void ItemMessageHandlers::ItemPetToBag(Message& msg) {
  const int8_t slot = msg.ReadByte();
  const int16_t index = msg.ReadShort();
  if (CutShort(-116, msg, "slot")) return;
  MoveToBag(-116, Me().arrItemPet, slot, index, "pet", {});
}

void ItemMessageHandlers::ItemHoaQuangToBag(Message& msg) {
  const int8_t slot = msg.ReadByte();
  const int16_t index = msg.ReadShort();
  if (CutShort(-116, msg, "slot")) return;
  MoveToBag(-116, Me().arrItemHoaQuang, slot, index, "halo", {});
}

void ItemMessageHandlers::OnReceiveUnequippedFromBackupSet(Message& msg) {
  const int8_t slot = msg.ReadByte();
  const int16_t index = msg.ReadShort();
  if (CutShort(37, msg, "slot")) return;
  MoveToBag(37, Me().arrItemBody2, slot, index, "backup", {.followsWornSet = false, .clearsInfo = false});
}

void ItemMessageHandlers::OnReceiveEquipSets(Message& msg) {
  Character& me = Me();
  // Both sets are read aside, so that a message cut short leaves the worn items as they were.
  Items body(me.arrItemBody.size());
  Items backup(me.arrItemBody2.size());
  Character halo;
  try {
    Character::ReadItemBody(msg, body, nullptr);
    Character::ReadItemBody(msg, backup, &halo);
  } catch (const std::exception& error) {
    LogBad(35, error.what());
    return;
  }
  me.arrItemBody = std::move(body);
  me.arrItemBody2 = std::move(backup);
  ForgetOverwrittenHeldItems(EquipBagTabWindow::WornSetContainer, -1);
  ForgetOverwrittenHeldItems(EquipBagTabWindow::BackupSetContainer, -1);
  me.arrItemHoaQuang = std::move(halo.arrItemHoaQuang);
  me.CapNhatEffect100();
  if (auto* window = TopCharacterWindow()) {
    window->isInfoLoaded = false;
    window->RefreshElementEffects(SelectedSideTab(*window));
  }
}

void ItemMessageHandlers::OnReceiveBagExpansionRemoved(Message& msg) {
  constexpr int32_t Cmd = 112;
  Character& me = Me();
  const int8_t slot = msg.ReadByte();
  const int16_t newSize = msg.ReadShort();
  if (CutShort(Cmd, msg, "bag size")) return;
  const auto extensionCell = Cell(Cmd, slot, me.arrItemExtend, "extension");
  if (!extensionCell) return;
  if (newSize < 0) {
    LogBad(Cmd, "bag size " + std::to_string(newSize));
    return;
  }
  const auto removed = me.arrItemExtend[*extensionCell];
  if (!removed) {
    LogBad(Cmd, "extension cell " + std::to_string(slot) + " is empty");
    return;
  }
  me.arrItemExtend[*extensionCell] = nullptr;
  auto& bag = me.arrItemBag;
  GameScreen::CompactAndStackItems(bag);
  const auto held = static_cast<size_t>(std::find(bag.begin(), bag.end(), nullptr) - bag.begin());
  if (held > static_cast<size_t>(newSize)) {
    LogBad(Cmd, "bag size " + std::to_string(newSize) + " below the " + std::to_string(held) + " items held");
    return;
  }
  Items smaller(static_cast<size_t>(newSize));
  std::copy(bag.begin(), bag.begin() + static_cast<std::ptrdiff_t>(held), smaller.begin());
  if (held < smaller.size()) {
    removed->index = static_cast<int32_t>(held);
    smaller[held] = removed;
  }
  bag = std::move(smaller);
}

void ItemMessageHandlers::OnReceiveItemPutInChest(Message& msg) {
  MoveBetween(115, msg, Me().arrItemBag, "bag", Me().arrItemBox, "chest");
}

void ItemMessageHandlers::OnReceiveItemTakenFromChest(Message& msg) {
  MoveBetween(114, msg, Me().arrItemBox, "chest", Me().arrItemBag, "bag");
}

void ItemMessageHandlers::OnReceiveBagAndPhanThanInfo(Message& msg) {
  constexpr int32_t Cmd = -95;
  const int64_t silver = msg.ReadLong();
  const auto count = Count(Cmd, msg, msg.ReadShort(), MinItemRecordBytes);
  if (!count) return;
  // The whole message first: the bag is replaced only by a whole one.
  Items received;
  for (int32_t i = 0; i < *count; ++i) {
    bool skipped = false;
    auto item = ReadItem(Cmd, msg, skipped);
    if (!item) return;
    if (!skipped) received.push_back(std::move(item));
  }
  const int8_t skillLevel = msg.ReadByte();
  const int8_t skillMaxLevel = msg.ReadByte();
  const int32_t skillExp = msg.ReadInt();
  if (CutShort(Cmd, msg, "clone skill")) return;
  Character& me = Me();
  std::fill(me.arrItemBag.begin(), me.arrItemBag.end(), nullptr);
  ForgetOverwrittenHeldItems(BagContainer, -1);
  me.bac = silver;
  for (auto& item : received) {
    if (const auto cell = Cell(Cmd, item->index, me.arrItemBag, "bag"))
      me.arrItemBag[*cell] = std::move(item);
  }
  me.phanThanSkillLevel = skillLevel;
  me.phanThanSkillMaxLevel = skillMaxLevel;
  me.phanThanSkillExp = skillExp;
  if (auto* window = TopCharacterWindow()) window->combatBookItem = nullptr;
}

}  // namespace Nuvero::Game
