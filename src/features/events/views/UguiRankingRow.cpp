/*
 * Shows one list row made of a selection bar and text cells, and skips work when nothing changed.
 * Bind tells the caller whether the cells need setting again; if so, Cell fills them and EndCells
 * hides the rest. Place runs separately, since position and selection can change while the binding
 * stays the same.
 */
#include "features/events/views/UguiRankingRow.h"

#include "render/GameFont.h"
#include "views/UguiDraw.h"
#include "views/UguiIcon.h"
#include "views/UguiLabel.h"

namespace Nuvero::Game {

UguiRankingRow::UguiRankingRow(Node* parent, const std::string& name)
    : root(UguiDraw::Group(parent, name, 0, 0)), selection(UguiDraw::NewIcon(root, "selection")) {
  UguiDraw::SetVisible(selection->Node(), false);
}

bool UguiRankingRow::Bind(const void* source, int32_t index, int32_t mode) {
  // The source is compared by address, so changed contents behind the same pointer do not count as
  // a new binding. NoIndex as the initial index makes the first Bind with a real index return
  // true.
  if (source == boundSource && index == boundIndex && mode == boundMode) return false;
  boundSource = source;
  boundIndex = index;
  boundMode = mode;
  return true;
}

void UguiRankingRow::Cell(size_t column, const std::u16string& text, int32_t x) {
  // Fills any gap up to the column: asking for column 2 on a new row creates cells 0, 1 and 2, the
  // first two with empty text.
  while (cells.size() <= column) {
    cells.push_back(UguiDraw::Text(root, "cell" + std::to_string(cells.size()), *GameFont::regular, u"", 0,
                                   TextY, UguiDraw::AlignCenter, TextColor));
  }
  UguiLabel* label = cells[column];
  UguiDraw::SetVisible(label->Node(), true);
  label->SetText(text);
  label->SetPosition(x, TextY);
}

void UguiRankingRow::EndCells(size_t usedColumns) {
  for (size_t i = usedColumns; i < cells.size(); ++i) UguiDraw::SetVisible(cells[i]->Node(), false);
}

void UguiRankingRow::Place(int32_t y, bool selected, int32_t selectionX, int32_t selectionWidth,
                           int32_t rowHeight) {
  UguiDraw::SetVisible(root, true);
  UguiDraw::MoveGroup(root, 0, y);
  // A bar with no width or height counts as not shown, and SelectionShown reports it so.
  selectionShown = selected && rowHeight != 0 && selectionWidth != 0;
  UguiDraw::SetVisible(selection->Node(), selectionShown);
  if (!selectionShown) return;
  // Zoom is part of the key, so a zoom change sets the fill again even when the legacy geometry is
  // equal. The row's y is left out because the bar moves with its root.
  const std::array<int32_t, 4> geometry{selectionX, selectionWidth, rowHeight, UguiDraw::Zoom()};
  if (geometry == appliedSelection) return;
  appliedSelection = geometry;
  UguiDraw::SetFill(selection, UguiDraw::OpaqueRgb(SelectionRgb), selectionX, 0, selectionWidth, rowHeight);
}

void UguiRankingRow::Hide() {
  UguiDraw::SetVisible(root, false);
}

}  // namespace Nuvero::Game
