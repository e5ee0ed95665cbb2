#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/RetainedNode.h"

namespace Nuvero::Game {

class GridView;
class Item;
class UguiItemGrid;

// A crafting page's grid of material slots laid out over a window's legacy grid, from a pool of
// cells that only grows.
class UguiCraftingAGrid {
 public:
  using Node = Engine::Platform::RetainedNode;
  using Items = std::vector<std::shared_ptr<Item>>;
  // The label of an empty cell: (item index, column).
  using LabelFunction = const std::u16string& (*)(int32_t index, int32_t column);

  static std::unique_ptr<UguiCraftingAGrid> Create(Node* parent, const std::string& name);
  UguiCraftingAGrid(Node* parent, const std::string& name);
  ~UguiCraftingAGrid();

  // One cell per column of every legacy row (items missing from `items` show empty cells); no
  // view gives no cells.
  void Refresh(const GridView* view, const Items* items);
  void PaintIslands();
  static const std::shared_ptr<Item>& ItemAt(const Items* items, int32_t index);

  // Cells are numbered row x rows + column for the selection, as grids that scroll sideways do.
  bool SelectsByItemCount = false;
  // Rows the legacy view does not show get no cells.
  bool CullsHiddenRows = false;
  LabelFunction LabelAt = nullptr;

  UguiItemGrid& Cells() const { return *grid; }

 private:
  std::unique_ptr<UguiItemGrid> grid;
};

}  // namespace Nuvero::Game
