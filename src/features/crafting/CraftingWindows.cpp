#include "features/crafting/CraftingWindows.h"

#include <algorithm>

#include "data/Item.h"
#include "data/ItemTemplate.h"
#include "features/crafting/CombineWindows.h"
#include "features/crafting/SplitWindows.h"
#include "features/items/ItemMoveRules.h"
#include "world/Character.h"

namespace Nuvero::Game {

namespace {

bool Holds(const ItemSlots& slots, const Item* item) {
  return std::any_of(slots.begin(), slots.end(), [item](const auto& slot) { return slot.get() == item; });
}

}  // namespace

bool SlotKindCraftingWindow::CoTheChon(const Item* item) const {
  return item != nullptr && !Holds(slotItems, item);
}

void SlotKindCraftingWindow::Chon(std::shared_ptr<Item> item) {
  if (!CoTheChon(item.get())) return;
  const auto free = std::find(slotItems.begin(), slotItems.end(), nullptr);
  if (free != slotItems.end()) *free = std::move(item);
}

void SlotKindCraftingWindow::LayRa(const std::shared_ptr<Item>& item) {
  const auto placed = std::find(slotItems.begin(), slotItems.end(), item);
  if (item && placed != slotItems.end()) placed->reset();
}

bool TachHaoQuangWindow::IsTargetType(const Item* item) const {
  return GhepHaoQuangWindow::IsOfTargetType(targetType, item);
}

}  // namespace Nuvero::Game
