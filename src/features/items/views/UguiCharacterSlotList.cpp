/*
 * Reuses slot elements from frame to frame, so a slot is created only when a frame needs more than
 * the pool holds. Begin resets the count, Next or Add takes slots in order, and End hides the
 * rest; without End, slots from a longer frame would stay visible.
 */
#include "features/items/views/UguiCharacterSlotList.h"

#include "views/UguiDraw.h"
#include "views/UguiItemSlot.h"

namespace Nuvero::Game {

UguiCharacterSlotList::UguiCharacterSlotList(Node* parent, const std::string& name)
    : root(UguiDraw::Group(parent, name, 0, 0)) {}

UguiCharacterSlotList::~UguiCharacterSlotList() = default;

void UguiCharacterSlotList::SetVisible(bool visible) {
  UguiDraw::SetVisible(root, visible);
}

UguiItemSlot& UguiCharacterSlotList::Next() {
  const auto index = static_cast<size_t>(used);
  // With 2 slots pooled and both used, index is 2 and a third, "slot2", is made.
  if (index == slots.size()) slots.push_back(UguiItemSlot::Create(root, "slot" + std::to_string(index)));
  ++used;
  UguiItemSlot& slot = *slots[index];
  slot.SetVisible(true);
  return slot;
}

void UguiCharacterSlotList::Add(int32_t x, int32_t y, const std::shared_ptr<Item>& item, bool selected) {
  Next().Set(x, y, item, selected);
}

void UguiCharacterSlotList::Add(int32_t x, int32_t y, const std::shared_ptr<Item>& item, bool selected,
                                const std::u16string& emptyLabel) {
  Next().Set(x, y, item, selected, emptyLabel);
}

void UguiCharacterSlotList::Add(int32_t x, int32_t y, const std::shared_ptr<Item>& item, bool selected,
                                int32_t emptyIconId) {
  Next().Set(x, y, item, selected, emptyIconId);
}

void UguiCharacterSlotList::End() {
  for (size_t i = static_cast<size_t>(used); i < slots.size(); ++i) slots[i]->SetVisible(false);
}

void UguiCharacterSlotList::PaintIslands() {
  // Slots past the used count are hidden leftovers and must not paint.
  for (size_t i = 0; i < static_cast<size_t>(used) && i < slots.size(); ++i) slots[i]->PaintIslands();
}

}  // namespace Nuvero::Game
