/*
 * Keeps pointers to a window's slots and walks them, slot arrays before single slots, to return,
 * clear or test what they hold.
 */
#include "features/crafting/HeldItems.h"

#include "features/items/ItemMoveRules.h"

namespace Nuvero::Game {

void HeldItems::Hold(std::vector<ItemPtr>& slots) {
  arrays.push_back(&slots);
}

void HeldItems::Hold(ItemPtr& slot) {
  singles.push_back(&slot);
}

bool HeldItems::GiveBack(ItemPtr& slot) {
  return ItemMoves::SendHome(slot, ItemMoves::Rule::HomeStacking);
}

bool HeldItems::GiveBackAll() {
  bool all = true;
  // GiveBack stands left of &&, so a slot that stays full does not keep later slots from being
  // tried.
  ForEachSlot([&all](ItemPtr& slot) { all = GiveBack(slot) && all; });
  return all;
}

void HeldItems::Forget() {
  ForEachSlot([](ItemPtr& slot) { slot.reset(); });
}

bool HeldItems::IsEmpty() const {
  bool empty = true;
  ForEachSlot([&empty](ItemPtr& slot) { empty = empty && !slot; });
  return empty;
}

void HeldItems::ForEachSlot(const std::function<void(ItemPtr&)>& visit) const {
  for (auto* array : arrays) {
    for (auto& slot : *array) visit(slot);
  }
  for (auto* slot : singles) visit(*slot);
}

}  // namespace Nuvero::Game
