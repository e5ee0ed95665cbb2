/*
 * Lays the window's prizes out as pooled cells inside a scroll area and outlines the winning one.
 * Each refresh walks the grid line by line, takes a cell from the pool for each position, and
 * fills it before deciding on the outline. The game tick drives the blinking, so the outline
 * changes only as refreshes run.
 */
#include "features/events/views/UguiLuckyDrawView.h"

#include "data/Caption.h"
#include "data/DataCenter.h"
#include "data/Item.h"
#include "ui/ScrollView.h"
#include "views/UguiDraw.h"
#include "views/UguiItemSlot.h"
#include "views/UguiScrollArea.h"
#include "views/UguiShapes.h"

namespace Nuvero::Game {

// Members initialise in declaration order, so root exists before the slot and outline are created
// under it.
UguiLuckyDrawView::PrizeCell::PrizeCell(Node* parent, int32_t index)
    : root(UguiDraw::Group(parent, "prize" + std::to_string(index), 0, 0)),
      slot(UguiItemSlot::Create(root, "slot")),
      highlight(
          UguiRectOutline::Create(root, "highlight", HighlightRgb, 0, 0, HighlightExtent, HighlightExtent)) {
  SetHighlight(false);
}

UguiLuckyDrawView::PrizeCell::~PrizeCell() = default;

void UguiLuckyDrawView::PrizeCell::Set(int32_t x, int32_t y, const std::shared_ptr<Item>& prize,
                                       bool selected) {
  UguiDraw::MoveGroup(root, x, y);
  slot->Set(0, 0, prize, selected, EmptyIconId);
  // Clears the outline left from the cell's last use; a caller that wants it must call
  // SetHighlight after Set.
  SetHighlight(false);
}

void UguiLuckyDrawView::PrizeCell::SetHighlight(bool shown) {
  highlight->SetVisible(shown);
}

void UguiLuckyDrawView::PrizeCell::SetVisible(bool visible) {
  UguiDraw::SetVisible(root, visible);
}

UguiLuckyDrawView::UguiLuckyDrawView() = default;
UguiLuckyDrawView::~UguiLuckyDrawView() = default;

void UguiLuckyDrawView::BuildContent(Node* content) {
  gridArea = UguiScrollArea::Create(content, "prizes");
  // The factory captures the scroll area's content node by value, so the area has to be created
  // first.
  cells = std::make_unique<UguiWelfarePool<std::unique_ptr<PrizeCell>>>(
      [parent = gridArea->Content()](int32_t index) { return std::make_unique<PrizeCell>(parent, index); },
      [](std::unique_ptr<PrizeCell>& cell, bool visible) { cell->SetVisible(visible); });
}

void UguiLuckyDrawView::RefreshFrame(LuckyDrawWindow&) {
  SetFrame(Localization::Caption::tryLuck, TitleCenter);
}

void UguiLuckyDrawView::RefreshContent(LuckyDrawWindow& window) {
  cells->Begin();
  const GridView* grid = window.prizeGrid.get();
  gridArea->SetVisible(grid != nullptr);
  if (grid != nullptr) {
    gridArea->Refresh(grid);
    // The window's grid holds its lines as items, each of `columns` cells.
    const int32_t perLine = grid->columns;
    const int32_t size = grid->cellSize;
    // The remainder of the tick by 10 must exceed 5: ticks 6 to 9 show the outline, 10 to 15 hide
    // it, 16 shows it again.
    const bool blinkOn = HighlightShows(DataCenter::GetInstance().gameTick);
    bool marked = false;
    for (int32_t line = 0; line < grid->itemCount; ++line) {
      for (int32_t position = 0; position < perLine; ++position) {
        const int32_t number = line * perLine + position;
        static const std::shared_ptr<Item> none;
        const std::shared_ptr<Item>& prize = number < static_cast<int32_t>(window.prizeItems.size())
                                                 ? window.prizeItems[static_cast<size_t>(number)]
                                                 : none;
        PrizeCell& cell = *cells->Next();
        cell.Set(position * size, line * size, prize, number == grid->selectedIndex);
        // Id and amount must both match. The same prize may fill several cells, so marked stops at
        // the first, even in the hidden half of the blink.
        if (!marked && prize && prize->id == window.winningItemId &&
            prize->GetAmount() == window.winningAmount) {
          marked = true;
          cell.SetHighlight(blinkOn);
        }
      }
    }
  }
  cells->End();
}

void UguiLuckyDrawView::PaintContentIslands(LuckyDrawWindow&) {
  for (int32_t i = 0; i < cells->Count(); ++i) (*cells)[static_cast<size_t>(i)]->Slot().PaintIslands();
}

}  // namespace Nuvero::Game
