/*
 * Draws the guide, info, menu, text and tooltip popups by copying a popup's current state onto
 * nodes that its widget keeps between refreshes. Each Refresh sizes the frame from the popup,
 * passes the scroll view to a scroll area and then fills that area's content. Four of the widgets
 * paint their lines through shared helpers, between Begin and End of a painter, while the menu
 * keeps a pool of row objects. A popup without a scroll view still goes through the whole pass,
 * with no lines or rows.
 */
#include "views/UguiPopupWidgets.h"

#include <algorithm>

#include "render/GameFont.h"
#include "ui/Button.h"
#include "ui/ScrollView.h"
#include "views/UguiDraw.h"
#include "views/UguiIcon.h"
#include "views/UguiPanelDraw.h"
#include "views/UguiPanelFrame.h"
#include "views/UguiRichText.h"
#include "views/UguiScrollArea.h"
#include "views/UguiScrollBar.h"
#include "views/UguiShapes.h"

namespace Nuvero::Game {

namespace {
// Every line is painted under this one name, so the name does not tell lines apart.
constexpr const char* LineName = "line";
constexpr const char* TitleName = "title";

// Signed, so the result compares with int32_t indexes and itemCount without mixing signed and
// unsigned values.
int32_t Count(const std::vector<std::u16string>& lines) {
  return static_cast<int32_t>(lines.size());
}
}  // namespace

// ---- Lines ----------------------------------------------------------------------

void UguiPopupLines::PaintVisibleItems(UguiControlPainter& painter, const ScrollView& view,
                                       const std::vector<std::u16string>& lines, int32_t x, int32_t rowHeight,
                                       int32_t y, int32_t argb) {
  for (int32_t i = 0; i < Count(lines); ++i) {
    // The view decides by index alone, while the position comes from rowHeight, so a caller whose
    // rowHeight differs from the view's item size gets text that drifts from the rows being
    // tested.
    if (view.IsItemVisible(i))
      painter.Text(LineName, RegularFont, lines[static_cast<size_t>(i)], x, i * rowHeight + y, AlignLeft,
                   argb, true);
  }
}

void UguiPopupLines::PaintVisiblePixels(UguiControlPainter& painter, const ScrollView& view,
                                        const std::vector<std::u16string>& lines, int32_t x, int32_t y,
                                        int32_t argb) {
  for (int32_t i = 0; i < Count(lines); ++i) {
    const int32_t top = view.itemSize * i;
    if (view.IsPixelVisible(top))
      painter.Text(LineName, RegularFont, lines[static_cast<size_t>(i)], x, top + y, AlignLeft, argb, true);
  }
}

void UguiPopupLines::PaintTitle(UguiControlPainter& painter, int32_t fontType, const std::u16string& title,
                                int32_t x, int32_t y, int32_t argb) {
  // Opens and closes the pass itself, unlike the two line helpers, whose callers must do so. The
  // painter passed in should therefore hold nothing but the title.
  painter.Begin();
  painter.Text(TitleName, fontType, title, x, y, AlignCenter, argb, true);
  painter.End();
}

// ---- Guide popup ------------------------------------------------------------------

UguiGuidePopupWidget::UguiGuidePopupWidget(Node* parent)
    : UguiControlWidget<GuidePopup>(parent, "GuidePopup"),
      frame(UguiPanelFrame::Create(Root(), "frame")),
      titlePainter(UguiDraw::Group(Root(), "title", 0, 0)),
      textPanel(UguiPanelFrame::Create(Root(), "textPanel")),
      text(UguiScrollArea::Create(Root(), "text")),
      linePainter(text->Content()),
      buttons(Root(), "buttons") {}

UguiGuidePopupWidget::~UguiGuidePopupWidget() = default;

void UguiGuidePopupWidget::Refresh(GuidePopup& popup) {
  const int32_t w = popup.width, h = popup.height;
  frame->Set(0, 0, w, h, FrameFillIconId, FrameCornerIconId, FrameEdgeIconId);
  // The title is centre-aligned, so x is the middle of the frame rather than the left edge of the
  // text.
  UguiPopupLines::PaintTitle(titlePainter, UguiPopupLines::RegularFont, TitleText, w / 2, TitleY, TitleColor);
  const ScrollView* view = popup.textView.get();
  textPanel->SetVisible(view != nullptr);
  text->Refresh(view);
  // Begin and End run even when there is no view, which makes an empty pass instead of leaving the
  // previous lines as the last ones painted.
  linePainter.Begin();
  if (view != nullptr) {
    // The panel reaches TextPanelMargin above and below the view, hence twice the margin in its
    // height. With w 200, cy 30 and height 100 it is set to x 2, y 25, width 196, height 110.
    textPanel->Set(TextPanelX, view->cy - TextPanelMargin, w - 2 * TextPanelX,
                   view->height + 2 * TextPanelMargin, TextPanelFillIconId, FrameCornerIconId,
                   FrameEdgeIconId);
    UguiPopupLines::PaintVisibleItems(linePainter, *view, popup.lines, LineX, view->itemSize, LineY,
                                      LineColor);
  }
  linePainter.End();
  buttons.Refresh(popup.buttons);
}

void UguiGuidePopupWidget::Unbind() {
  UguiControlWidget<GuidePopup>::Unbind();
  // The buttons are a separate helper fed only by Refresh, so they are hidden here explicitly; the
  // next Refresh hands them the popup's list again.
  buttons.Hide();
}

// ---- Info popup -------------------------------------------------------------------

UguiInfoPopupWidget::UguiInfoPopupWidget(Node* parent)
    : UguiControlWidget<InfoPopup>(parent, "InfoPopup"),
      frame(UguiPanelFrame::Create(Root(), "frame")),
      divider(UguiLine::Create(Root(), "divider")),
      titlePainter(UguiDraw::Group(Root(), "title", 0, 0)),
      text(UguiScrollArea::Create(Root(), "text")),
      linePainter(text->Content()),
      closeButton(Root(), "closeButton") {
  divider->SetColor(DividerRgb);
}

UguiInfoPopupWidget::~UguiInfoPopupWidget() = default;

void UguiInfoPopupWidget::Refresh(InfoPopup& popup) {
  const int32_t w = popup.width, h = popup.height;
  frame->Set(0, 0, w, h, FrameFillIconId, FrameCornerIconId, FrameEdgeIconId);
  // Both ends work out to y 25 (25 + 1 - 1), giving a horizontal line from x 3 to w - 3.
  divider->Set(DividerInset, DividerY, w - DividerInset, DividerY + DividerEndY - 1);
  UguiPopupLines::PaintTitle(titlePainter, UguiPopupLines::SeagullFont, popup.title, w / 2, TitleY,
                             TitleColor);
  const ScrollView* view = popup.textView.get();
  text->Refresh(view);
  linePainter.Begin();
  if (view != nullptr && !popup.lines.empty())
    UguiPopupLines::PaintVisibleItems(linePainter, *view, popup.lines, LineX, LineSpacing, LineY, LineColor);
  linePainter.End();
  closeButton.Refresh(popup.closeButton);
}

void UguiInfoPopupWidget::Unbind() {
  UguiControlWidget<InfoPopup>::Unbind();
  closeButton.Hide();
}

// ---- Menu popup -------------------------------------------------------------------

UguiMenuPopupWidget::Row::Row(Node* parent, int32_t index)
    : root(UguiDraw::Group(parent, "row" + std::to_string(index), 0, 0)),
      selectedFill(UguiPanelDraw::NewIcon(root, "selected")),
      label(UguiRichText::Create(root, "label", GameFont::regular)) {
  // Hidden until Show is called for a selected row, which is also when the fill first gets its
  // colour and size.
  UguiDraw::SetVisible(selectedFill->Node(), false);
}

void UguiMenuPopupWidget::Row::Show(const std::u16string& text, int32_t top, int32_t width, int32_t height,
                                    bool selected, bool pressed) {
  UguiDraw::SetVisible(root, true);
  UguiDraw::SetVisible(selectedFill->Node(), selected);
  if (selected) {
    const int32_t zoom = UguiPanelDraw::Zoom();
    // The fill is rebuilt only when its geometry or the zoom changes. Zoom belongs in the key
    // because the size below is multiplied by it: 100 by 24 at zoom 2 becomes 200 by 48.
    // Deselecting leaves the key alone, so selecting the row again with the same values only
    // toggles visibility.
    const std::array<int32_t, 4> now{top, width, height, zoom};
    if (now != appliedFill) {
      appliedFill = now;
      UguiPanelDraw::SetSolid(selectedFill, UguiDraw::OpaqueRgb(SelectedFillRgb), 0, top + SelectedFillTop,
                              width * zoom, height * zoom);
    }
  }
  // Only an unselected row moves when pressed. At top 48 its label goes from (5, 55) to (6, 56); a
  // selected row stays put.
  const int32_t shift = pressed && !selected ? PressedShift : 0;
  label->Set(text, LabelX + shift, top + LabelY + shift, UguiPopupLines::AlignLeft, LabelColor);
}

// Hides the whole group but keeps the row and its cached fill, so a later Show can reuse both.
void UguiMenuPopupWidget::Row::Hide() {
  UguiDraw::SetVisible(root, false);
}

UguiMenuPopupWidget::UguiMenuPopupWidget(Node* parent)
    : UguiControlWidget<MenuPopup>(parent, "MenuPopup"),
      frame(UguiPanelFrame::Create(Root(), "frame")),
      list(UguiScrollArea::Create(Root(), "list")) {}

UguiMenuPopupWidget::~UguiMenuPopupWidget() = default;

void UguiMenuPopupWidget::Refresh(MenuPopup& popup) {
  frame->Set(0, 0, popup.width, popup.height, FrameFillIconId, FrameCornerIconId, FrameEdgeIconId, FrameInset,
             FrameInset);
  const ScrollView* view = popup.listView.get();
  list->Refresh(view);
  // Takes the smaller of the two counts so that no label is read past the end: 5 items with 3
  // labels give 3 rows. A null view gives 0.
  const int32_t count =
      view != nullptr && !popup.labels.empty() ? std::min(view->itemCount, Count(popup.labels)) : 0;
  for (int32_t i = 0; i < count; ++i) {
    // Rows are added in index order, so i can never exceed rows.size() and an equality test is
    // enough.
    if (i == static_cast<int32_t>(rows.size())) rows.push_back(std::make_unique<Row>(list->Content(), i));
    rows[static_cast<size_t>(i)]->Show(popup.labels[static_cast<size_t>(i)], i * view->itemSize, view->width,
                                       view->itemSize, i == view->selectedIndex, i == view->pressedIndex);
  }
  // Rows left over from a longer menu are hidden, not destroyed: going from 5 entries to 3 hides
  // rows 3 and 4. Clamping to 0 keeps a negative itemCount from turning into a huge size_t and
  // skipping the loop.
  for (size_t i = static_cast<size_t>(std::max(count, 0)); i < rows.size(); ++i) rows[i]->Hide();
}

// ---- Text popup -------------------------------------------------------------------

UguiTextPopupWidget::UguiTextPopupWidget(Node* parent)
    : UguiControlWidget<TextPopup>(parent, "TextPopup"),
      frame(UguiPanelFrame::Create(Root(), "frame")),
      text(UguiScrollArea::Create(Root(), "text")),
      linePainter(text->Content()),
      buttons(Root(), "buttons"),
      scrollBar(UguiScrollBar::Create(Root(), "scrollBar")) {}

UguiTextPopupWidget::~UguiTextPopupWidget() = default;

void UguiTextPopupWidget::Refresh(TextPopup& popup) {
  frame->Set(0, 0, popup.width, popup.height, FrameFillIconId, FrameCornerIconId, FrameEdgeIconId);
  // A null view is still passed to the scroll area and the scroll bar; only the line painting is
  // guarded.
  ScrollView* view = popup.textView.get();
  text->Refresh(view);
  linePainter.Begin();
  if (view != nullptr)
    UguiPopupLines::PaintVisiblePixels(linePainter, *view, popup.lines, LineX, LineY, LineColor);
  linePainter.End();
  buttons.Refresh(popup.buttons);
  scrollBar->Refresh(view, ScrollBarOffsetX, ScrollBarOffsetY);
}

void UguiTextPopupWidget::Unbind() {
  UguiControlWidget<TextPopup>::Unbind();
  buttons.Hide();
}

// ---- Tooltip popup ----------------------------------------------------------------

UguiTooltipPopupWidget::UguiTooltipPopupWidget(Node* parent)
    : UguiControlWidget<TooltipPopup>(parent, "TooltipPopup"),
      frame(UguiPanelFrame::Create(Root(), "frame")),
      text(UguiScrollArea::Create(Root(), "text")),
      linePainter(text->Content()) {}

UguiTooltipPopupWidget::~UguiTooltipPopupWidget() = default;

// The same steps as the text popup without buttons or scroll bar, so there is nothing extra to
// hide and no Unbind override.
void UguiTooltipPopupWidget::Refresh(TooltipPopup& popup) {
  frame->Set(0, 0, popup.width, popup.height, FrameFillIconId, FrameCornerIconId, FrameEdgeIconId);
  const ScrollView* view = popup.textView.get();
  text->Refresh(view);
  linePainter.Begin();
  if (view != nullptr)
    UguiPopupLines::PaintVisiblePixels(linePainter, *view, popup.lines, LineX, LineY, LineColor);
  linePainter.End();
}

}  // namespace Nuvero::Game
