#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "features/events/views/UguiRankingList.h"
#include "features/events/views/UguiRankingText.h"
#include "ui/ScrollView.h"

namespace Nuvero::Game {

// The one form of the list views built on the ranking list kit: a view gives, for the tab or
// category shown, a layout (its columns, the binding mode and the scroll bar), and its entries;
// the table draws the header band, binds the visible rows and sets their cells only when the
// entry, index or mode behind a pooled row changed. Layouts are built once and kept by the view,
// so a list at rest allocates nothing.
template <typename Entry>
class UguiRankingTable {
 public:
  struct Column {
    // Null: the column has no header.
    const std::u16string* caption = nullptr;
    int32_t x = 0;
    // The text of an entry at a list index.
    std::function<std::u16string(const Entry& entry, int32_t index)> cell;
    // Where the cells stand when not under the header's x.
    int32_t cellX = NoCellX;
    // An empty text leaves this column out and ends the row's cells before it.
    bool endsWhenEmpty = false;
  };
  static constexpr int32_t NoCellX = INT32_MIN;
  // The selection bar over the whole list width.
  static constexpr int32_t FullWidth = -1;

  struct Layout {
    std::vector<Column> columns;
    // The extra key of every row binding (views without one keep 0).
    int32_t mode = 0;
    // When set, the extra key of each row's binding in place of `mode`.
    int32_t (*entryMode)(const Entry& entry) = nullptr;
    int32_t headerFillIconId = UguiRankingList::PanelFillIconId;
    int32_t headerColor = UguiRankingList::HeaderColor;
    // The selection bar starts this far in and is twice as much narrower; FullWidth: the whole list.
    int32_t selectionInset = FullWidth;
    bool scrollBar = false;
    int32_t scrollBarOffsetX = 0;
    int32_t scrollBarOffsetY = 0;
  };

  // One frame of the list. A null view or layout hides the whole list.
  static void Refresh(UguiRankingList& list, ScrollView* view, const Layout* layout,
                      const std::vector<Entry>* entries) {
    list.Begin(layout != nullptr ? view : nullptr,
               layout != nullptr ? layout->headerFillIconId : UguiRankingList::PanelFillIconId);
    if (view != nullptr && layout != nullptr) {
      for (const Column& column : layout->columns) {
        if (column.caption != nullptr) list.Header(*column.caption, column.x, layout->headerColor);
      }
      RefreshRows(list, *view, *layout, entries);
      if (layout->scrollBar) {
        list.ShowScrollBar(layout->scrollBarOffsetX, layout->scrollBarOffsetY);
      } else {
        list.HideScrollBar();
      }
    } else {
      list.HideScrollBar();
    }
    list.End();
  }

 private:
  static void RefreshRows(UguiRankingList& list, ScrollView& view, const Layout& layout,
                          const std::vector<Entry>* entries) {
    for (int32_t index = 0; index < view.itemCount; ++index) {
      if (!view.IsItemVisible(index)) continue;
      const Entry* entry = UguiRankingText::EntryAt(entries, index);
      if (entry == nullptr) return;
      const bool selected = index == view.selectedIndex;
      UguiRankingRow& row =
          layout.selectionInset == FullWidth
              ? list.Row(index, selected)
              : list.Row(index, selected, layout.selectionInset, view.width - 2 * layout.selectionInset);
      if (!row.Bind(entry, index, layout.entryMode != nullptr ? layout.entryMode(*entry) : layout.mode))
        continue;
      size_t used = 0;
      for (; used < layout.columns.size(); ++used) {
        const Column& column = layout.columns[used];
        std::u16string text = column.cell ? column.cell(*entry, index) : std::u16string();
        if (column.endsWhenEmpty && text.empty()) break;
        row.Cell(used, text, column.cellX == NoCellX ? column.x : column.cellX);
      }
      row.EndCells(used);
    }
  }
};

}  // namespace Nuvero::Game
