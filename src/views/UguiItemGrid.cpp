/*
 * Fills a scroll area with item cells taken from a reusable pool. Both Refresh forms end in the
 * same pass: BeginCells resets the count of used cells, AddGridCell turns a row and column into a
 * position, an item and a selection state, and EndCells hides the pooled cells left over.
 * PaintIslands then visits the cells placed by the latest pass, so it belongs after a refresh.
 */
#include "views/UguiItemGrid.h"

#include "ui/ScrollView.h"
#include "views/UguiDraw.h"
#include "views/UguiIcon.h"
#include "views/UguiItemSlot.h"
#include "views/UguiPanelDraw.h"
#include "views/UguiScrollArea.h"
#include "views/UguiScrollBar.h"

namespace Nuvero::Game {

UguiItemGridCell::UguiItemGridCell(Node* parent, const std::string& name)
    : root(UguiDraw::Group(parent, name, 0, 0)), slot(UguiItemSlot::Create(root, "slot")) {}

UguiItemGridCell::~UguiItemGridCell() = default;

const std::shared_ptr<Item>& UguiItemGridCell::GetItem() const {
  return slot->GetItem();
}

void UguiItemGridCell::Place(int32_t x, int32_t y, const std::shared_ptr<Item>& item, bool selected,
                             int32_t emptyIconId, const std::u16string* emptyLabel, int32_t shadeIconId) {
  UguiDraw::SetVisible(root, true);
  UguiDraw::MoveGroup(root, x, y);
  slot->Set(0, 0, item, selected, emptyIconId, emptyLabel);
  // A pooled cell may still carry the shade of its last use, so it must be hidden here.
  if (shadeIconId == NoShade) {
    if (shade != nullptr) UguiDraw::SetVisible(shade->Node(), false);
    return;
  }
  if (shade == nullptr) shade = UguiPanelDraw::NewIcon(root, "shade");
  UguiDraw::SetVisible(shade->Node(), true);
  const int32_t zoom = UguiDraw::Zoom();
  // The stretched icon is set up again on a new id or zoom. Both applied values start as NoShade,
  // which lets the first real shade through.
  if (shadeIconId != appliedShadeId || zoom != appliedShadeZoom) {
    appliedShadeId = shadeIconId;
    appliedShadeZoom = zoom;
    UguiPanelDraw::SetStretched(shade, shadeIconId, 0, ShadeInset, ShadeInset, ShadeSize, ShadeSize);
  }
}

void UguiItemGridCell::Hide() {
  UguiDraw::SetVisible(root, false);
}

void UguiItemGridCell::PaintIslands() {
  slot->PaintIslands();
}

std::unique_ptr<UguiItemGrid> UguiItemGrid::Create(Node* parent, const std::string& name) {
  return std::make_unique<UguiItemGrid>(parent, name);
}

UguiItemGrid::UguiItemGrid(Node* parent, const std::string& name)
    : root(UguiDraw::Group(parent, name, 0, 0)), area(UguiScrollArea::Create(root, "viewport")) {
  // The array form's lookup, made once so that a refresh allocates nothing.
  boundLookup = [this](int32_t index) -> std::shared_ptr<Item> {
    // An unbound array or an index outside it reads as an empty slot, so a grid may have more
    // cells than the array has items.
    if (boundItems == nullptr || index < 0 || static_cast<size_t>(index) >= boundItems->size())
      return nullptr;
    return (*boundItems)[static_cast<size_t>(index)];
  };
}

UguiItemGrid::~UguiItemGrid() = default;

UguiItemGrid::Node* UguiItemGrid::Content() const {
  return area->Content();
}

bool UguiItemGrid::Clipped() const {
  return area->Clipped();
}

void UguiItemGrid::SetClipped(bool value) {
  area->SetClipped(value);
}

void UguiItemGrid::SetVisible(bool visible) {
  UguiDraw::SetVisible(root, visible);
}

void UguiItemGrid::Refresh(const GridView* grid, const std::vector<std::shared_ptr<Item>>* items) {
  // The destructor drops the pointer on every way out, exceptions included, so the caller's array
  // is not held after the call.
  struct Unbind {
    const std::vector<std::shared_ptr<Item>>*& bound;
    ~Unbind() { bound = nullptr; }
  } unbind{boundItems};
  boundItems = items;
  Refresh(grid, boundLookup);
}

void UguiItemGrid::Refresh(const GridView* grid, const ItemAt& itemAt) {
  BeginCells(grid);
  // Without a grid or a lookup no cell is placed, and EndCells then hides the whole pool.
  if (grid != nullptr && itemAt) {
    // Lines forces an axis or, as FromOrientation, leaves it to the grid, where
    // HorizontalOrientation means columns.
    const bool rows = Lines == LineAxis::Rows ||
                      (Lines == LineAxis::FromOrientation && grid->orientation != HorizontalOrientation);
    if (rows) {
      for (int32_t i = 0; i < grid->itemCount; ++i) {
        if (CullsHiddenLines && !grid->IsItemVisible(i)) continue;
        for (int32_t c = 0; c < grid->columns; ++c) AddGridCell(*grid, itemAt, i, c, i * grid->columns + c);
      }
    } else {
      // Here the lines run as columns, so visibility is tested on c, while indexes still count
      // along the rows: with itemCount 8, row 1 and column 2 give index 10.
      for (int32_t r = 0; r < grid->columns; ++r) {
        for (int32_t c = 0; c < grid->itemCount; ++c) {
          if (CullsHiddenLines && !grid->IsItemVisible(c)) continue;
          AddGridCell(*grid, itemAt, r, c, r * grid->itemCount + c);
        }
      }
    }
  }
  EndCells();
}

void UguiItemGrid::AddGridCell(const GridView& grid, const ItemAt& itemAt, int32_t row, int32_t column,
                               int32_t index) {
  // A limit of 13 keeps indexes 0 to 12, and a negative limit keeps them all.
  if (CellLimit >= 0 && index >= CellLimit) return;
  const int32_t selection = SelectionIndexAt ? SelectionIndexAt(*this, row, column) : index;
  const std::u16string* label = EmptyLabelAt ? EmptyLabelAt(index) : nullptr;
  AddCell(column * grid.itemSize, row * grid.itemSize, itemAt(index), selection == grid.selectedIndex,
          EmptyIconId, label, ShadeIconId);
}

void UguiItemGrid::BeginCells(const ScrollView* view) {
  area->Refresh(view);
  usedCells = 0;
}

void UguiItemGrid::AddCell(int32_t x, int32_t y, const std::shared_ptr<Item>& item, bool selected,
                           int32_t emptyIconId, const std::u16string* emptyLabel, int32_t shadeIconId) {
  const auto index = static_cast<size_t>(usedCells);
  // usedCells grows by one per call, so it can at most equal the pool size, and one new cell is
  // enough.
  if (index == cells.size()) {
    cells.push_back(std::make_unique<UguiItemGridCell>(area->Content(), "cell" + std::to_string(index)));
  }
  ++usedCells;
  cells[index]->Place(x, y, item, selected, emptyIconId, emptyLabel, shadeIconId);
}

void UguiItemGrid::EndCells() {
  for (size_t i = static_cast<size_t>(usedCells); i < cells.size(); ++i) cells[i]->Hide();
}

void UguiItemGrid::PaintIslands() {
  for (size_t i = 0; i < static_cast<size_t>(usedCells); ++i) cells[i]->PaintIslands();
}

void UguiItemGrid::RefreshScrollBar(ScrollView* view) {
  // Created on first use, so grids that never ask for a scroll bar have none.
  if (!scrollBar) scrollBar = UguiScrollBar::Create(root, "scrollBar");
  scrollBar->Refresh(view);
}

void UguiItemGrid::RefreshScrollBar(ScrollView* view, int32_t offsetX, int32_t offsetY) {
  if (!scrollBar) scrollBar = UguiScrollBar::Create(root, "scrollBar");
  scrollBar->Refresh(view, offsetX, offsetY);
}

void UguiItemGrid::HideScrollBar() {
  if (scrollBar) scrollBar->SetVisible(false);
}

}  // namespace Nuvero::Game
