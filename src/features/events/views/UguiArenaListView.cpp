/*
 * Shows the arena matches as a table: BuildContent makes the list once, and each RefreshContent
 * hands the window's matches and the column layout to the shared table code. The layout depends
 * only on the window width, so it is kept until that width changes.
 */
#include "features/events/views/UguiArenaListView.h"

#include <utility>

namespace Nuvero::Game {

UguiArenaListView::UguiArenaListView() = default;
UguiArenaListView::~UguiArenaListView() = default;

UguiArenaListView::Table::Layout UguiArenaListView::Layout(int32_t width) {
  using W = ArenaListWindow;
  const auto headers = W::Columns(width);
  Table::Layout arena;
  // The header captions stand over the cells of columns 0, 1, 3 and 4; "vs" has none.
  static constexpr int32_t headerOfCell[W::CellCount] = {0, 1, -1, 2, 3};
  for (size_t c = 0; c < W::CellCount; ++c) {
    Table::Column column;
    column.caption = headerOfCell[c] >= 0 ? headers[static_cast<size_t>(headerOfCell[c])].caption : nullptr;
    column.x = W::CellX(width, c);
    // The column number is captured by value because the function outlives the loop and still has
    // to know which cell text to ask for.
    column.cell = [c](const ArenaMatch& match, int32_t) { return W::CellText(match, c); };
    arena.columns.push_back(std::move(column));
  }
  arena.mode = width;
  arena.headerFillIconId = W::HeaderFillIconId;
  arena.headerColor = W::HeaderColor;
  arena.selectionInset = W::SelectionInset;
  arena.scrollBar = true;
  arena.scrollBarOffsetX = W::ScrollBarOffsetX;
  arena.scrollBarOffsetY = W::ScrollBarOffsetY;
  return arena;
}

void UguiArenaListView::BuildContent(Node* content) {
  list = UguiRankingList::Create(content, "arenas");
  // No real window has this width, so the first refresh after a build computes the layout.
  layoutWidth = INT32_MIN;
}

void UguiArenaListView::RefreshFrame(ArenaListWindow&) {
  SetFrame(ArenaListWindow::Title(), TitleCenter);
}

void UguiArenaListView::RefreshContent(ArenaListWindow& window) {
  if (window.width != layoutWidth) {
    layoutWidth = window.width;
    layout = Layout(layoutWidth);
  }
  Table::Refresh(*list, window.matchListView.get(), &layout, &window.arenaMatches);
}

}  // namespace Nuvero::Game
