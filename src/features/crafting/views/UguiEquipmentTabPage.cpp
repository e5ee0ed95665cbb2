/*
 * Lays out the equipment tab: the set selector, the item slots of the selected set and the figure
 * wearing it. Refresh reads the window's grids and items and takes slots one after another from a
 * pool that grows on demand, with usedSlots as the cursor. PaintIslands then paints just the slots
 * taken by the last Refresh, and the figure when there are items. Build has to come first, as it
 * makes the selector and the group the slots are created in.
 */
#include "features/crafting/views/UguiEquipmentTabPage.h"

#include <algorithm>
#include <exception>
#include <string>

#include "core/Utils.h"
#include "data/Caption.h"
#include "render/Graphics.h"
#include "ui/ScrollView.h"
#include "views/UguiDraw.h"
#include "views/UguiIsland.h"
#include "views/UguiItemSlot.h"
#include "views/UguiVerticalTabBar.h"

namespace Nuvero::Game {

using Localization::Caption;

UguiEquipmentTabBody::UguiEquipmentTabBody() = default;
// Defined here because the header only forward-declares the types held by unique_ptr, and
// destroying them needs the full definitions.
UguiEquipmentTabBody::~UguiEquipmentTabBody() = default;

void UguiEquipmentTabBody::Build(Node* page) {
  setTabs = UguiVerticalTabBar::Create(page, "equipSets");
  slotGroup = UguiDraw::Group(page, "slots", 0, 0);
  // Drops slots made for an earlier page, so that new ones are created in the new slotGroup.
  slots.clear();
}

void UguiEquipmentTabBody::SetCharacterIsland(std::unique_ptr<UguiWindowIsland> island) {
  character = std::move(island);
}

void UguiEquipmentTabBody::Refresh(EquipBagTabWindow& window) {
  setTabs->Refresh(window.EquipSetTabs().get(), PanelImageId);
  usedSlots = 0;
  const auto* items = window.GetSelectedEquipItems();
  // Without items the span stays empty, every grid lookup below gives null, and *items is never
  // dereferenced.
  const auto grids = items != nullptr ? window.GetEquipGrids(window.GetSelectedEquipSet())
                                      : std::span<const std::shared_ptr<GridView>>();
  const auto grid = [&grids](int32_t index) {
    return static_cast<size_t>(index) < grids.size() ? grids[static_cast<size_t>(index)].get() : nullptr;
  };
  // The order of these calls decides which pool slot shows what. With all grids full, the left
  // column takes 0 to 4, the right 5 to 9, the special row 10 to 13 and the costumes 14 and 15.
  if (const GridView* left = grid(LeftColumnGrid))
    AddColumn(*left, *items, LeftColumnSlots, Caption::clothingSlotNames);
  if (const GridView* right = grid(RightColumnGrid)) {
    AddColumn(*right, *items, RightColumnSlots, Caption::weaponAccessorySlotNames);
  }
  if (const GridView* special = grid(SpecialRowGrid)) AddSpecialRow(*special, *items, window.EquipSlotSize());
  if (const GridView* first = grid(FirstCostumeGrid)) {
    AddCostume(*first, *items, FirstCostumeSlot, LabelAt(Caption::costumeTypeNames, 0));
  }
  if (const GridView* second = grid(SecondCostumeGrid)) {
    AddCostume(*second, *items, SecondCostumeSlot, LabelAt(Caption::costumeTypeNames, 1));
  }
  // Hides slots left over from a fuller refresh: after 16 used slots and then none, all 16 are
  // hidden but stay in the pool.
  for (size_t i = static_cast<size_t>(usedSlots); i < slots.size(); ++i) slots[i]->SetVisible(false);
}

const std::u16string& UguiEquipmentTabBody::LabelAt(const std::vector<std::u16string>& labels, size_t index) {
  static const std::u16string none;
  return index < labels.size() ? labels[index] : none;
}

const std::shared_ptr<Item>& UguiEquipmentTabBody::ItemAt(const Items& items, int32_t index) {
  static const std::shared_ptr<Item> none;
  return index >= 0 && static_cast<size_t>(index) < items.size() ? items[static_cast<size_t>(index)] : none;
}

void UguiEquipmentTabBody::AddColumn(const GridView& grid, const Items& items,
                                     std::span<const int32_t> slotIndices,
                                     const std::vector<std::u16string>& labels) {
  // The smaller count wins, so a grid with more than five cells can't read past slotIndices.
  const int32_t count = std::min(grid.itemCount, static_cast<int32_t>(slotIndices.size()));
  for (int32_t i = 0; i < count; ++i) {
    // The row is mapped to a set slot: row 2 of the left column stands at cy + 2 * itemSize and
    // shows items[4].
    AddSlot(grid.cx, grid.cy + grid.itemSize * i, ItemAt(items, slotIndices[static_cast<size_t>(i)]),
            i == grid.selectedIndex, LabelAt(labels, static_cast<size_t>(i)));
  }
}

void UguiEquipmentTabBody::AddSpecialRow(const GridView& grid, const Items& items, int32_t slotSize) {
  const int32_t count = std::min(grid.columns, SpecialSlotCount);
  for (int32_t i = 0; i < count; ++i) {
    // Steps by the window's slot size, not the grid's itemSize. The cell at i = 3 shows set slot
    // 13.
    AddSlot(grid.cx + i * slotSize, grid.cy, ItemAt(items, FirstSpecialSlot + i), i == grid.selectedIndex,
            LabelAt(Caption::specialSlotNames, static_cast<size_t>(i)));
  }
}

void UguiEquipmentTabBody::AddCostume(const GridView& grid, const Items& items, int32_t slotIndex,
                                      const std::u16string& label) {
  AddSlot(grid.cx, grid.cy, ItemAt(items, slotIndex), grid.selectedIndex == 0, label);
}

void UguiEquipmentTabBody::AddSlot(int32_t x, int32_t y, const std::shared_ptr<Item>& item, bool selected,
                                   const std::u16string& emptyLabel) {
  const auto index = static_cast<size_t>(usedSlots);
  // Created only when the cursor reaches the end of the pool; otherwise an existing slot is reused
  // and fully set again below.
  if (index == slots.size()) slots.push_back(UguiItemSlot::Create(slotGroup, "slot" + std::to_string(index)));
  ++usedSlots;
  auto& slot = *slots[index];
  slot.SetVisible(true);
  slot.Set(x, y, item, selected, emptyLabel);
}

void UguiEquipmentTabBody::PaintIslands(EquipBagTabWindow& window) {
  for (size_t i = 0; i < static_cast<size_t>(usedSlots); ++i) slots[i]->PaintIslands();
  const auto* items = window.GetSelectedEquipItems();
  if (!character) return;
  // Slots are painted before this point, so a missing island or missing items affects the figure
  // alone.
  character->SetVisible(items != nullptr);
  if (items == nullptr) return;
  Graphics& g = character->Begin(window);
  try {
    window.PaintEquipCharacter(g, *items);
  } catch (const std::exception& error) {
    // Logged and not rethrown, so that End() still closes the Begin() above.
    Utils::Println(error, "UguiEquipmentTabBody.PaintIslands");
  }
  character->End();
}

}  // namespace Nuvero::Game
