/*
 * Fills a scroll area with one row per option of a list dialog. BuildContent creates the area, and
 * each RefreshContent first updates it from the dialog's list view, then adds rows as needed and
 * passes each used one to SetRow. Rows are reused by index, and their solid shapes are set again
 * only when the geometry or zoom changes.
 */
#include "views/UguiListDialogView.h"

#include "data/Caption.h"
#include "ui/OptionList.h"
#include "ui/ScrollView.h"
#include "views/UguiDraw.h"
#include "views/UguiIcon.h"
#include "views/UguiPanelDraw.h"

namespace Nuvero::Game {

using Localization::Caption;

void UguiListDialogView::RefreshChrome(ListDialog& dialog) {
  SetFrame(Caption::list, dialog.textAlign);
}

void UguiListDialogView::BuildContent(Node* content) {
  // Old rows point to nodes under the previous content, so they must not be reused in the new one.
  rows.clear();
  list = UguiScrollArea::Create(content, "list");
}

void UguiListDialogView::RefreshContent(ListDialog& dialog) {
  const ScrollView* view = dialog.listView.get();
  list->Refresh(view);
  // Without options or a list view the count is 0, which hides all rows and keeps SetRow from
  // dereferencing null.
  const size_t count = dialog.options != nullptr && view != nullptr ? dialog.options->labels.size() : 0;
  // Rows are added but not removed: going from 5 options to 3 hides rows 3 and 4 for later use.
  while (rows.size() < count) {
    Row row;
    const std::string name = "row" + std::to_string(rows.size());
    row.root = UguiDraw::Group(list->Content(), name, 0, 0);
    row.highlight = UguiPanelDraw::NewIcon(row.root, "highlight");
    row.label =
        std::make_unique<UguiDialogsLabel>(row.root, "label", GameFont::regular, LeftAlign, TextColor);
    row.separatorDark = UguiPanelDraw::NewIcon(row.root, "separatorDark");
    row.separatorLight = UguiPanelDraw::NewIcon(row.root, "separatorLight");
    // Moved because the row owns its label through a unique_ptr and cannot be copied.
    rows.push_back(std::move(row));
  }
  for (size_t i = 0; i < rows.size(); ++i) {
    if (i < count) {
      SetRow(rows[i], static_cast<int32_t>(i), dialog.options->labels[i], dialog);
    } else {
      UguiDraw::SetVisible(rows[i].root, false);
    }
  }
}

void UguiListDialogView::SetRow(Row& row, int32_t index, const std::u16string& text,
                                const ListDialog& dialog) {
  const ScrollView& view = *dialog.listView;
  UguiDraw::SetVisible(row.root, true);
  const int32_t itemSize = view.itemSize;
  const int32_t top = index * itemSize;
  const int32_t listWidth = view.width;
  const int32_t zoom = UguiDraw::Zoom();
  const bool separators = listWidth != 30;
  const std::array<int32_t, 4> now{top, listWidth, itemSize, zoom};
  // A new row's record starts with the smallest int32_t as its top, so its first pass gets
  // through.
  if (now != row.applied) {
    row.applied = now;
    // Positions are unscaled while sizes are multiplied by zoom. With index 2, itemSize 20 and
    // zoom 4, top is 40, the highlight starts at 42 and is (20 - 2) * 4 = 72 high, and the
    // separators lie at 60 and 61.
    UguiPanelDraw::SetSolid(row.highlight, UguiDraw::OpaqueRgb(HighlightRgb), 0, top + HighlightTop,
                            listWidth * zoom, (itemSize - HighlightTrim) * zoom);
    if (separators) {
      const int32_t length = (listWidth - 2 * SeparatorInset) * zoom;
      UguiPanelDraw::SetSolid(row.separatorDark, UguiDraw::OpaqueRgb(SeparatorDarkRgb), SeparatorInset,
                              top + itemSize, length, zoom);
      UguiPanelDraw::SetSolid(row.separatorLight, UguiDraw::OpaqueRgb(SeparatorLightRgb), SeparatorInset,
                              top + itemSize + 1, length, zoom);
    }
  }
  // Visibility is set on every pass, outside the geometry check, since the selection can change
  // while the geometry does not.
  row.separatorDark->Show(separators);
  row.separatorLight->Show(separators);
  row.highlight->Show(index == view.selectedIndex && itemSize != 2 && listWidth != 0);
  const int32_t align = dialog.textAlign;
  const bool labelled = align == LeftAlign || align == CenteredAlign;
  row.label->SetVisible(labelled);
  // Other alignments show no label, so its text and position are left alone.
  if (!labelled) return;
  const int32_t p = index == view.pressedIndex ? 1 : 0;
  // Centred text uses the dialog's width, not the list's. A pressed, left-aligned row at top 40
  // with itemSize 20 gets its label at (21, 51).
  const int32_t x = align == CenteredAlign ? dialog.width / 2 : LeftLabelX;
  row.label->Set(text, p + x, top + itemSize / 2 + p, align == CenteredAlign ? CenteredAlign : LeftAlign,
                 TextColor);
}

}  // namespace Nuvero::Game
