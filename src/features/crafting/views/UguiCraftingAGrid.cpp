/*
 * Turns a legacy grid's rows and columns into cells of a pooled item grid. Each Refresh lists the
 * cells anew between BeginCells and EndCells, reading items through ItemAt so that short lists are
 * harmless.
 */
#include "features/crafting/views/UguiCraftingAGrid.h"

#include "ui/ScrollView.h"
#include "views/UguiItemGrid.h"

namespace Nuvero::Game {

std::unique_ptr<UguiCraftingAGrid> UguiCraftingAGrid::Create(Node* parent, const std::string& name) {
  return std::make_unique<UguiCraftingAGrid>(parent, name);
}

UguiCraftingAGrid::UguiCraftingAGrid(Node* parent, const std::string& name)
    : grid(UguiItemGrid::Create(parent, name)) {}

// Defined here because the header only forward-declares UguiItemGrid, and unique_ptr needs the
// full type to delete it.
UguiCraftingAGrid::~UguiCraftingAGrid() = default;

const std::shared_ptr<Item>& UguiCraftingAGrid::ItemAt(const Items* items, int32_t index) {
  // A static empty pointer gives the returned reference something that outlives the call.
  static const std::shared_ptr<Item> none;
  if (items == nullptr || index < 0 || static_cast<size_t>(index) >= items->size()) return none;
  return (*items)[static_cast<size_t>(index)];
}

void UguiCraftingAGrid::Refresh(const GridView* view, const Items* items) {
  grid->BeginCells(view);
  if (view != nullptr) {
    const int32_t rows = view->itemCount;
    const int32_t columns = view->columns;
    const int32_t cell = view->itemSize;
    for (int32_t r = 0; r < rows; ++r) {
      // Skipping a row does not shift the items, since the index is computed from the row number.
      if (CullsHiddenRows && !view->IsItemVisible(r)) continue;
      for (int32_t c = 0; c < columns; ++c) {
        const int32_t index = r * columns + c;
        const int32_t selection = SelectsByItemCount ? r * rows + c : index;
        const std::u16string* label = LabelAt != nullptr ? &LabelAt(index, c) : nullptr;
        grid->AddCell(c * cell, r * cell, ItemAt(items, index), selection == view->selectedIndex,
                      UguiItemGrid::NoEmptyIcon, label, UguiItemGrid::NoShade);
      }
    }
  }
  grid->EndCells();
}

void UguiCraftingAGrid::PaintIslands() {
  grid->PaintIslands();
}

}  // namespace Nuvero::Game
