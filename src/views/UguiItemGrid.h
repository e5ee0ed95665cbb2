/*
 * Declares a pooled grid of item slots and the cell it is built from. Callers either hand a whole
 * grid to Refresh or place cells themselves with BeginCells, AddCell and EndCells, in that order.
 * The public fields adjust how Refresh walks the grid and are read during the call, so they must
 * be set before it.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "platform/RetainedNode.h"

namespace Nuvero::Game {

class GridView;
class Item;
class ScrollView;
class UguiIcon;
class UguiItemSlot;
class UguiScrollArea;
class UguiScrollBar;

// One pooled cell of an item grid: a slot and an optional shade over it.
class UguiItemGridCell {
 public:
  using Node = Engine::Platform::RetainedNode;
  // The lowest int32_t instead of -1, which leaves other negative icon ids usable as shades.
  static constexpr int32_t NoShade = std::numeric_limits<int32_t>::min();
  static constexpr int32_t ShadeInset = 2;
  static constexpr int32_t ShadeSize = 25;

  UguiItemGridCell(Node* parent, const std::string& name);
  // Defined in the .cpp, where UguiItemSlot is a complete type, as unique_ptr needs for deletion.
  ~UguiItemGridCell();

  void Place(int32_t x, int32_t y, const std::shared_ptr<Item>& item, bool selected, int32_t emptyIconId,
             const std::u16string* emptyLabel, int32_t shadeIconId);
  void Hide();
  void PaintIslands();
  Node* Root() const { return root; }
  UguiItemSlot& Slot() const { return *slot; }
  const std::shared_ptr<Item>& GetItem() const;
  UguiIcon* Shade() const { return shade; }

 private:
  Node* root;
  std::unique_ptr<UguiItemSlot> slot;
  // Null until Place first gets a shade id, then kept and shown or hidden.
  UguiIcon* shade = nullptr;
  int32_t appliedShadeId = NoShade;
  int32_t appliedShadeZoom = NoShade;
};

// Item slots laid out along a legacy grid inside a clipping scroll area, from
// a pool of cells that only grows; cells not placed in a pass are hidden.
class UguiItemGrid {
 public:
  using Node = Engine::Platform::RetainedNode;
  using ItemAt = std::function<std::shared_ptr<Item>(int32_t index)>;
  using LabelAt = std::function<const std::u16string*(int32_t index)>;
  using SelectionAt = std::function<int32_t(const UguiItemGrid& grid, int32_t row, int32_t column)>;
  static constexpr int32_t NoEmptyIcon = -1;
  static constexpr int32_t NoShade = UguiItemGridCell::NoShade;
  static constexpr int32_t HorizontalOrientation = 0;

  // Which way the grid's lines run.
  enum class LineAxis { FromOrientation = 0, Rows = 1, Columns = 2 };

  static std::unique_ptr<UguiItemGrid> Create(Node* parent, const std::string& name);
  UguiItemGrid(Node* parent, const std::string& name);
  ~UguiItemGrid();

  // The array is read during the call alone. A null array still lays out the grid, with empty
  // slots.
  void Refresh(const GridView* grid, const std::vector<std::shared_ptr<Item>>* items);
  void Refresh(const GridView* grid, const ItemAt& itemAt);
  void BeginCells(const ScrollView* view);
  void AddCell(int32_t x, int32_t y, const std::shared_ptr<Item>& item, bool selected, int32_t emptyIconId,
               const std::u16string* emptyLabel, int32_t shadeIconId);
  void AddCell(int32_t x, int32_t y, const std::shared_ptr<Item>& item, bool selected) {
    AddCell(x, y, item, selected, NoEmptyIcon, nullptr, NoShade);
  }
  void AddCell(int32_t x, int32_t y, const std::shared_ptr<Item>& item, bool selected, int32_t emptyIconId) {
    AddCell(x, y, item, selected, emptyIconId, nullptr, NoShade);
  }
  void EndCells();
  void PaintIslands();
  void RefreshScrollBar(ScrollView* view);
  void RefreshScrollBar(ScrollView* view, int32_t offsetX, int32_t offsetY);
  void HideScrollBar();

  // The order is that of placement, not the item index: if culling skips the first 10 items,
  // CellAt(0) holds item 10. It is not range checked, and cells from CellCount() on are hidden
  // leftovers.
  UguiItemGridCell& CellAt(size_t order) const { return *cells[order]; }
  int32_t CellCount() const { return usedCells; }
  size_t PoolSize() const { return cells.size(); }
  Node* Root() const { return root; }
  Node* Content() const;
  bool Clipped() const;
  void SetClipped(bool value);
  void SetVisible(bool visible);
  // Null until RefreshScrollBar has been called.
  UguiScrollBar* ScrollBar() const { return scrollBar.get(); }

  LineAxis Lines = LineAxis::FromOrientation;
  // When true, Refresh skips lines the grid reports as not visible, so fewer cells are used.
  bool CullsHiddenLines = true;
  // Cells from this index on are not drawn (a last line the item array does not fill); -1: all.
  int32_t CellLimit = -1;
  int32_t EmptyIconId = NoEmptyIcon;
  // Optional; a null result means no label for that cell.
  LabelAt EmptyLabelAt;
  int32_t ShadeIconId = NoShade;
  // Optional; maps a row and column to the number compared with the grid's selectedIndex, in place
  // of the item index.
  SelectionAt SelectionIndexAt;

 private:
  void AddGridCell(const GridView& grid, const ItemAt& itemAt, int32_t row, int32_t column, int32_t index);

  Node* root;
  std::unique_ptr<UguiScrollArea> area;
  std::vector<std::unique_ptr<UguiItemGridCell>> cells;
  int32_t usedCells = 0;
  std::unique_ptr<UguiScrollBar> scrollBar;
  // Set while the array form of Refresh runs, otherwise null.
  const std::vector<std::shared_ptr<Item>>* boundItems = nullptr;
  ItemAt boundLookup;
};

}  // namespace Nuvero::Game
