/*
 * Caches one placeholder item per slot, so that refreshing an unchanged recipe makes no new items.
 */
#include "features/shops/views/UguiShopsRecipeItems.h"

#include "data/Item.h"

namespace Nuvero::Game {

UguiShopsRecipeItems::UguiShopsRecipeItems(size_t slotCount)
    : items(slotCount), itemIds(slotCount), amounts(slotCount) {}

const std::shared_ptr<Item>& UguiShopsRecipeItems::ItemFor(int32_t slot, int32_t itemId, int32_t amount) {
  const auto s = static_cast<size_t>(slot);
  // The checked at() throws for a slot out of range, negative ones included, before the unchecked
  // accesses run.
  if (!items.at(s) || itemIds[s] != itemId || amounts[s] != amount) {
    items[s] = std::make_shared<Item>(itemId, true, amount);
    itemIds[s] = itemId;
    amounts[s] = amount;
  }
  return items[s];
}

}  // namespace Nuvero::Game
