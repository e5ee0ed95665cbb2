#include "features/items/ItemMoveRules.h"

#include <limits>
#include <optional>
#include <stdexcept>

#include "core/Utils.h"
#include "data/Item.h"
#include "data/ItemTemplate.h"
#include "world/Character.h"

namespace Nuvero::Game::ItemMoves {

namespace {

// A cell an item goes into: written into it, or added to the stack it holds.
struct Placement {
  ItemArray* array = nullptr;
  size_t cell = 0;
  bool merge = false;
};

bool IsTakeOut(Rule rule) {
  return rule == Rule::Home || rule == Rule::HomeStacking || rule == Rule::Bag || rule == Rule::BagMerging;
}

ItemArray* HomeArray(const Item& item, Rule rule) {
  auto& player = *Character::GetInstance();
  if (rule == Rule::Bag || rule == Rule::BagMerging) return &player.arrItemBag;
  return player.GetItemArray(item.containerType);
}

bool Stacks(const Item& item) {
  const auto templ = item.GetItemTemplate();
  return templ && (templ->isXepChong || ItemTemplate::ShouldForceXepChong(templ.get()));
}

bool SameStack(const Item& a, const Item& b) {
  return a.id == b.id && a.isLock == b.isLock;
}

bool CanMerge(const Item& held, const Item& item, Rule rule) {
  if (!SameStack(held, item)) return false;
  if (rule == Rule::BagMerging || rule == Rule::OneUnitFixedSlot) return true;
  return rule == Rule::HomeStacking && Stacks(held);
}

// Where `item` goes in `array`: its own cell when empty, holding the item itself or allowing
// the rule's merge; else the first empty cell; none when the array is full.
std::optional<Placement> PlanHome(const Item& item, ItemArray* array, Rule rule) {
  if (array == nullptr) return std::nullopt;
  if (item.index >= 0 && static_cast<size_t>(item.index) < array->size()) {
    const auto cell = static_cast<size_t>(item.index);
    const auto& held = (*array)[cell];
    if (!held || held.get() == &item) return Placement{array, cell, false};
    if (CanMerge(*held, item, rule)) return Placement{array, cell, true};
  }
  for (size_t cell = 0; cell < array->size(); ++cell) {
    if (!(*array)[cell]) return Placement{array, cell, false};
  }
  return std::nullopt;
}

int32_t AddAmounts(int32_t a, int32_t b) noexcept {
  const int64_t sum = static_cast<int64_t>(a) + b;
  return sum > std::numeric_limits<int32_t>::max() ? std::numeric_limits<int32_t>::max()
                                                   : static_cast<int32_t>(sum);
}

void Place(const Placement& placement, const ItemPtr& item) noexcept {
  auto& cell = (*placement.array)[placement.cell];
  if (placement.merge) {
    cell->SetAmount(AddAmounts(cell->GetAmount(), item->GetAmount()));
  } else {
    cell = item;
  }
}

void LogStays(const Item& item) {
  Utils::Println("item " + std::to_string(item.id) + " of cell " + std::to_string(item.index) +
                 " finds no room in its home array and stays in its slot");
}

// The chosen item's cell in its source array; logged when the item is no longer there.
std::optional<size_t> SourceCell(const ItemArray& source, const Item& item) {
  const int32_t cell = FindCell(source, item);
  if (cell < 0) {
    Utils::Println("item " + std::to_string(item.id) + " is no longer in its source array");
    return std::nullopt;
  }
  return static_cast<size_t>(cell);
}

std::optional<size_t> FirstEmpty(Slots slots) {
  for (size_t i = 0; i < slots.size(); ++i) {
    if (!slots[i]) return i;
  }
  return std::nullopt;
}

// The previous item of a one-slot rule going back; `planned` stays empty for an empty slot.
bool PlanReturn(const ItemPtr& previous, ItemArray& source, Rule rule, std::optional<Placement>& planned) {
  // A result item a window shows (index -1) belongs to no cell: it is let go.
  if (!previous || previous->index < 0) return true;
  ItemArray* array = nullptr;
  Rule placeRule = Rule::Home;
  switch (rule) {
    case Rule::ReplaceToBag:
      array = HomeArray(*previous, Rule::Bag);
      placeRule = Rule::Bag;
      break;
    case Rule::OneUnitFixedSlot:
      array = &source;
      placeRule = Rule::OneUnitFixedSlot;
      break;
    default:
      array = HomeArray(*previous, Rule::Home);
      break;
  }
  planned = PlanHome(*previous, array, placeRule);
  if (!planned) LogStays(*previous);
  return planned.has_value();
}

// A one-unit copy of the item, or null (logged by the copy).
ItemPtr OneUnit(const Item& item) {
  auto unit = item.Copy();
  if (unit) unit->SetAmount(1);
  return unit;
}

// Takes one unit off the stack in `cell`: one less, or the cell empties on the last one.
void TakeUnit(ItemArray& source, size_t cell, Item& item) noexcept {
  if (item.GetAmount() >= 2) {
    item.SetAmount(item.GetAmount() - 1);
  } else {
    source[cell].reset();
  }
}

}  // namespace

int32_t FindCell(const ItemArray& source, const Item& item) {
  if (item.index >= 0 && static_cast<size_t>(item.index) < source.size() &&
      source[static_cast<size_t>(item.index)].get() == &item) {
    return item.index;
  }
  for (size_t cell = 0; cell < source.size(); ++cell) {
    if (source[cell].get() == &item) return static_cast<int32_t>(cell);
  }
  return -1;
}

Outcome Choose(Rule rule, const ItemPtr& chosen, ItemArray& source, Slots slots, size_t slot) {
  // Held here: `chosen` may be the very source cell the move empties.
  const ItemPtr item = chosen;
  if (!item || IsTakeOut(rule)) return Outcome::Unchanged;
  const bool oneSlot = rule == Rule::Replace || rule == Rule::ReplaceToBag || rule == Rule::OneUnitFixedSlot;
  if (oneSlot && slot >= slots.size()) throw std::out_of_range("item move: no slot " + std::to_string(slot));
  std::optional<size_t> target = slot;
  if (!oneSlot) {
    target = FirstEmpty(slots);
    if (!target) return Outcome::Full;
  }
  const auto cell = SourceCell(source, *item);
  if (!cell) return Outcome::Unchanged;

  auto& into = slots[*target];
  switch (rule) {
    case Rule::Replace:
    case Rule::ReplaceToBag: {
      std::optional<Placement> previous;
      if (!PlanReturn(into, source, rule, previous)) return Outcome::Unchanged;
      const ItemPtr leaving = into;
      [&]() noexcept {
        if (previous) Place(*previous, leaving);
        source[*cell].reset();
        into = item;
      }();
      return Outcome::Moved;
    }
    case Rule::FirstFree:
      [&]() noexcept {
        into = item;
        source[*cell].reset();
      }();
      return Outcome::Moved;
    case Rule::OneUnitFirstFree: {
      auto unit = OneUnit(*item);
      if (!unit) return Outcome::Unchanged;
      [&]() noexcept {
        into = std::move(unit);
        TakeUnit(source, *cell, *item);
      }();
      return Outcome::Moved;
    }
    case Rule::OneUnitFixedSlot: {
      std::optional<Placement> previous;
      if (!PlanReturn(into, source, rule, previous)) return Outcome::Unchanged;
      auto unit = OneUnit(*item);
      if (!unit) return Outcome::Unchanged;
      const ItemPtr leaving = into;
      [&]() noexcept {
        // The returning unit may join the very stack the new unit comes from.
        if (previous) Place(*previous, leaving);
        into = std::move(unit);
        TakeUnit(source, *cell, *item);
      }();
      return Outcome::Moved;
    }
    default:
      return Outcome::Unchanged;
  }
}

bool SendHome(ItemPtr& slot, Rule rule) {
  if (!slot) return true;
  if (slot->index < 0) {
    slot.reset();
    return true;
  }
  const auto placement = PlanHome(*slot, HomeArray(*slot, rule), rule);
  if (!placement) {
    LogStays(*slot);
    return false;
  }
  [&]() noexcept {
    const ItemPtr leaving = std::move(slot);
    slot.reset();
    Place(*placement, leaving);
  }();
  return true;
}

bool TakeOut(Rule rule, const Item& item, Slots slots) {
  if (!IsTakeOut(rule)) return false;
  for (auto& slot : slots) {
    if (slot.get() != &item) continue;
    SendHome(slot, rule);
    return true;
  }
  return false;
}

Outcome StackMerge(const ItemPtr& chosen, ItemArray& bag, Slots slots) {
  const ItemPtr item = chosen;
  if (!item) return Outcome::Unchanged;
  ItemPtr* match = nullptr;
  for (auto& slot : slots) {
    if (slot && slot->index == item->index && SameStack(*slot, *item)) {
      match = &slot;
      break;
    }
  }
  const auto empty = FirstEmpty(slots);
  if (match == nullptr && !empty) return Outcome::Full;
  const auto cell = SourceCell(bag, *item);
  if (!cell) return Outcome::Unchanged;
  if (match != nullptr) {
    // The server resent the stack: the slot holds what the player owns now, not the sum.
    [&]() noexcept {
      (*match)->SetAmount(item->GetAmount());
      bag[*cell].reset();
    }();
    return Outcome::Moved;
  }
  auto stack = item->Copy();
  if (!stack) return Outcome::Unchanged;
  stack->SetAmount(item->GetAmount());
  [&]() noexcept {
    slots[*empty] = std::move(stack);
    bag[*cell].reset();
  }();
  return Outcome::Moved;
}

}  // namespace Nuvero::Game::ItemMoves
