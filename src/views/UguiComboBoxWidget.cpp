/*
 * Draws a combo box with two slot-based painters and one island. The frame painter covers the
 * collapsed field and the background of the open list, the row painter fills the scrolling
 * viewport, and the island takes the scroll bar that the list paints itself. Refresh runs the
 * painters, each between its own Begin and End, and PaintIslands does the immediate-mode part
 * separately.
 */
#include "views/UguiComboBoxWidget.h"

#include "views/UguiDraw.h"
#include "views/UguiIsland.h"

namespace Nuvero::Game {

UguiComboBoxWidget::UguiComboBoxWidget(Node* parent)
    : UguiControlWidget<ComboBox>(parent, "ComboBox"),
      framePainter(UguiDraw::Group(Root(), "frame", 0, 0)),
      list(Root(), "list"),
      rowPainter(list.Content()) {}

void UguiComboBoxWidget::Refresh(ComboBox& combo) {
  // An open list counts only when the box is shown and has a list view, so the code below may
  // dereference listView once this is true.
  const bool expanded = !combo.isHidden && combo.isExpanded && combo.listView != nullptr;
  framePainter.Begin();
  // For a hidden box nothing is painted between Begin and End, and End then hides the elements
  // left from earlier passes.
  if (!combo.isHidden) PaintCollapsed(combo, expanded);
  framePainter.End();
  list.SetVisible(expanded);
  if (!expanded) return;
  list.Sync(*combo.listView);
  rowPainter.Begin();
  PaintRows(combo);
  rowPainter.End();
}

void UguiComboBoxWidget::PaintCollapsed(ComboBox& combo, bool expanded) {
  const int32_t cw = combo.GetCollapsedWidth();
  // The bar stops 18 units short to leave room for the arrow: with a width of 100 it is 82 wide,
  // and the arrow's top right corner sits at x 100.
  framePainter.StretchBar(FieldCapIcon, FieldMiddleIcon, 0, 0, cw - ArrowSpace, FieldBarHeight, true);
  const bool pressed = IsFirstRegionPressed(combo);
  if (pressed) framePainter.BeginDarken();
  framePainter.ClientIcon("arrow", combo.arrowImageId,
                          combo.dropDirection == DropUp ? UpsideDownTransform : 0, cw, ArrowTop,
                          AnchorTopRight, combo.dropDirection == DropDown || combo.dropDirection == DropUp);
  if (pressed) framePainter.EndDarken();
  static const std::u16string None;
  // Without a valid choice the text call is still made, but invisible, so its slot in the painter
  // stays a text slot.
  const std::u16string* label = SelectedLabel(combo);
  framePainter.Text("selection", RegularFont, label != nullptr ? *label : None, LabelLeft, LabelCenterY, 0,
                    combo.isDisabled ? DisabledText : White, label != nullptr);
  // Painted last, so opening or closing the list doesn't shift the slots of the elements above.
  if (expanded) {
    const ScrollView& view = *combo.listView;
    framePainter.ClientIconStretched("listBackground", ListBackgroundIcon, 0, view.cx, view.cy, view.width,
                                     view.height, true);
  }
}

const std::u16string* UguiComboBoxWidget::SelectedLabel(const ComboBox& combo) {
  if (combo.options == nullptr) return nullptr;
  const int32_t i = combo.options->selectedIndex;
  if (i < 0) return nullptr;
  const auto index = static_cast<size_t>(i);
  // The index must fit both lists, since displayLabels and options->labels can differ in length.
  if (index >= combo.displayLabels.size() || index >= combo.options->labels.size()) return nullptr;
  return &combo.displayLabels[index];
}

void UguiComboBoxWidget::PaintRows(ComboBox& combo) {
  const ScrollView& view = *combo.listView;
  if (combo.options == nullptr || view.itemSize == 0) return;
  const auto& labels = combo.options->labels;
  for (size_t n = 0; n < labels.size(); ++n) {
    const auto i = static_cast<int32_t>(n);
    // Skipped rows use no slots. Each visible row uses an icon and then a text, so the kinds still
    // line up when scrolling changes which rows are shown.
    if (!view.IsItemVisible(i)) continue;
    const int32_t y = i * view.itemSize;
    rowPainter.ClientIconStretched("selection", SelectedRowIcon, 0, 0, y, view.width, view.itemSize,
                                   i == view.selectedIndex);
    // A pressed row's label moves one unit right and down. With 20-unit rows, row 2 starts at y 40
    // and its label is at (5, 50), or (6, 51) when pressed.
    const int32_t s = i == view.pressedIndex ? PressedRowShift : 0;
    rowPainter.Text("label", RegularFont, labels[n], LabelLeft + s, y + view.itemSize / 2 + s, 0, White,
                    true);
  }
}

void UguiComboBoxWidget::PaintIslands() {
  const ComboBox* combo = Target();
  const bool needed = combo != nullptr && !combo->isHidden && combo->isExpanded &&
                      combo->listView != nullptr && combo->dropDirection == DropDown;
  // Created on first need and then kept. Later calls still begin and end it when no bar is needed,
  // which gives it a frame with nothing painted.
  if (needed && scrollBarIsland == nullptr) scrollBarIsland = AbsoluteIsland("scrollBar");
  if (scrollBarIsland == nullptr) return;
  Graphics& g = BeginAbsoluteIsland(*scrollBarIsland);
  try {
    if (needed) {
      ComboBox& box = *Target();
      ScrollView& view = *box.listView;
      box.BeginScrollView(g, view);
      view.PaintScrollBar(g, ScrollBarOffsetX, view.scrollOffset + ScrollBarOffsetY);
      box.EndScrollView(g);
    }
  } catch (...) {
    // The island's frame must be closed before the exception travels on.
    scrollBarIsland->End();
    throw;
  }
  scrollBarIsland->End();
}

}  // namespace Nuvero::Game
