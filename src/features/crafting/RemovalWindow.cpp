/*
 * Runs a window that splits a piece of equipment, with one slot for the piece, one for the outcome
 * and a grid for the returned items. A press on the split button calls SendSplit with true, and
 * the confirmation calls it with false. OnSplitDone then empties the piece's slot, puts the
 * resulting item in the preview slot and sets isSplitDone, which lasts until the next SelectTab.
 * Init must come first, since the slot methods dereference the grids made there, and EquipSlot and
 * PreviewSlot index both the grids and equipItems.
 */
#include "features/crafting/RemovalWindow.h"

#include <algorithm>

#include "data/Caption.h"
#include "data/Item.h"
#include "features/crafting/CraftingColors.h"
#include "render/GameFont.h"
#include "render/Graphics.h"
#include "render/SizedEntity.h"
#include "ui/Button.h"
#include "ui/MainScreen.h"
#include "ui/ScrollView.h"

namespace Nuvero::Game {

using namespace CraftingColors;

using Localization::Caption;

namespace {

constexpr int8_t Vertical = 1;
constexpr int32_t SlotCell = 30;
constexpr int32_t ReturnedCell = 32;

}  // namespace

RemovalWindow::RemovalWindow(MainScreen* screen, const std::u16string& title,
                             const std::u16string& emptySlotPrompt)
    : EquipBagTabWindow(screen, title), emptySlotPrompt(emptySlotPrompt) {
  // Only the piece to split is registered with heldItems; the preview and the returned cells are
  // not.
  heldItems.Hold(equipItems[EquipSlot]);
}

void RemovalWindow::Init() {
  EquipBagTabWindow::Init();
  const int32_t top = GetContentTop();
  slotGrids[EquipSlot] =
      std::make_shared<GridView>(Vertical, 162, top + 20, SlotCell, SlotCell, SlotCell, 1, 1);
  slotGrids[PreviewSlot] =
      std::make_shared<GridView>(Vertical, 242, top + 20, SlotCell, SlotCell, SlotCell, 1, 1);
  // The view is as high as it is wide, while the row count comes from the number of cells, so rows
  // beyond ReturnedColumns start below the visible square.
  slotGrids[ReturnedGrid] = std::make_shared<GridView>(Vertical, 14, top + 20, ReturnedCell * ReturnedColumns,
                                                       ReturnedCell * ReturnedColumns, ReturnedCell,
                                                       ReturnedCells / ReturnedColumns, ReturnedColumns);
  splitButton = AddButton(width - 70, height - 33, Caption::split, this, SplitAction, -8);
  AddTabControl(splitButton, 0);
}

void RemovalWindow::SelectGridCell(GridView& grid, int32_t index) {
  SelectOneCell(slotGrids, grid, index);
}

void RemovalWindow::SelectTab(int32_t tabIndex) {
  EquipBagTabWindow::SelectTab(tabIndex);
  // Every tab selection clears the flag, even one that picks the current tab again or comes from
  // OpenSlot.
  isSplitDone = false;
}

// The item must not be null while a piece is held, because its container and index are compared
// with the held one's.
void RemovalWindow::OnSplitDone(const std::shared_ptr<Item>& item) {
  isSplitDone = true;
  const auto& cell = *slotGrids[PreviewSlot];
  StartResultEffect(cell.cx + SlotCell / 2, cell.cy + SlotCell / 2);
  std::fill(returnedItems.begin(), returnedItems.end(), nullptr);
  // The answer replaced the held piece in its cell; a piece the answer does not name goes home.
  auto& held = equipItems[EquipSlot];
  // Both container and index must match for the held piece to count as replaced. If it came from
  // index 4 and the answer names index 4 of the same container, it is simply dropped; if the
  // answer names index 7, it is given back first.
  if (held && (held->containerType != item->containerType || held->index != item->index))
    HeldItems::GiveBack(held);
  held.reset();
  equipItems[PreviewSlot] = item;
}

void RemovalWindow::CreateTouchRegions(std::vector<TouchRegion>& regions) {
  EquipBagTabWindow::CreateTouchRegions(regions);
  if (GetSelectedTab() != 0) return;
  // The grid's position in slotGrids is carried in the action id, and OnClick subtracts
  // FirstSlotAction to get it back.
  for (size_t i = 0; i < slotGrids.size(); ++i)
    regions.push_back(slotGrids[i]->CreateRegion(FirstSlotAction + static_cast<int32_t>(i), this));
}

void RemovalWindow::OnClick(const TouchRegion& region, int32_t x, int32_t y) {
  EquipBagTabWindow::OnClick(region, x, y);
  if (GetSelectedTab() != 0) return;
  switch (region.actionId) {
    case SplitAction:
      SendSplit(true);
      return;
    case ConfirmSplitAction:
      SendSplit(false);
      return;
    default:
      break;
  }
  const int32_t slot = region.actionId - FirstSlotAction;
  // Presses the base class has already handled also arrive here; ids outside the slot range are
  // dropped before they can index a grid.
  if (slot < 0 || slot >= static_cast<int32_t>(slotGrids.size())) return;
  // The grid names the cell released on; the single slots have one.
  const int32_t cell = slot == ReturnedGrid ? slotGrids[ReturnedGrid]->selectedIndex : 0;
  // Stops a release that selected no cell, or one past the end, before it indexes returnedItems.
  // The single slots pass with cell 0.
  if (cell < 0 || cell >= ReturnedCells) return;
  OpenSlot(slot, cell);
}

void RemovalWindow::OpenSlot(int32_t slot, int32_t cell) {
  auto& grid = *slotGrids[static_cast<size_t>(slot)];
  SelectGridCell(grid, cell);
  selectedSlotType = slot == EquipSlot ? 1 : 0;
  const bool returned = slot == ReturnedGrid;
  // The returned items live in their own array, indexed by cell; the two single slots are indexed
  // by slot in equipItems.
  const auto& item =
      returned ? returnedItems[static_cast<size_t>(cell)] : equipItems[static_cast<size_t>(slot)];
  if (ShowCellPopup(grid, cell, returned ? ReturnedCell : SlotCell, returned ? ReturnedColumns : 1, item))
    return;
  // Reached when no popup opened. Only the piece's own slot then sends the player to the last tab
  // with the prompt; the preview and returned cells are just selected.
  if (slot == EquipSlot) {
    SelectTab(GetLastTabIndex());
    if (screen) screen->ShowMessage(emptySlotPrompt, White);
  }
}

void RemovalWindow::PaintSlots(Graphics& g, const std::u16string& hint) const {
  const int32_t top = GetContentTop();
  GameFont::DrawString(GameFont::regular, g, hint, 14, top + 9, 0, Hint);
  const auto& equipGrid = *slotGrids[EquipSlot];
  const auto& previewGrid = *slotGrids[PreviewSlot];
  SizedEntity::PaintItemSlot(g, equipGrid.cx, equipGrid.cy, equipItems[EquipSlot],
                             equipGrid.selectedIndex >= 0, Caption::equipment);
  SizedEntity::PaintItemSlot(g, previewGrid.cx, previewGrid.cy, equipItems[PreviewSlot],
                             previewGrid.selectedIndex >= 0, Caption::preview);
  // The arrow stands 5 below the top of the slots, which Init puts at top + 20.
  PaintArrow(g, ArrowRestX, top + 25);
}

void RemovalWindow::PaintReturnedGrid(Graphics& g, bool alternative) {
  auto& grid = *slotGrids[ReturnedGrid];
  // Cell positions count from the grid's own corner inside the scroll view: the first cell of the
  // second row is at 0, 32. EndScrollView has to follow the loop so that later painting is not
  // affected.
  BeginScrollView(g, grid);
  for (int32_t cell = 0; cell < ReturnedCells; ++cell) {
    const int32_t x = (cell % ReturnedColumns) * ReturnedCell;
    const int32_t y = (cell / ReturnedColumns) * ReturnedCell;
    const auto& item = returnedItems[static_cast<size_t>(cell)];
    // The flag changes only which slot painter is used; positions, items and selection are the
    // same in both cases.
    if (alternative)
      SizedEntity::PaintItemSlotAlt(g, x, y, item, cell == grid.selectedIndex, u"");
    else
      SizedEntity::PaintItemSlot(g, x, y, item, cell == grid.selectedIndex, u"");
  }
  EndScrollView(g);
}

}  // namespace Nuvero::Game
