/*
 * Mirrors a popup's frame, text lines, scroll bar and buttons onto retained elements. Refresh
 * shows the text only when the scroll view has a usable size, then passes the lines and the view's
 * item size to RefreshLines, which reuses line elements between calls.
 */
#include "features/items/views/UguiSkillInfoPopupWidget.h"

#include "render/GameFont.h"
#include "ui/ScrollView.h"
#include "views/UguiDraw.h"
#include "views/UguiPanelFrame.h"
#include "views/UguiRichText.h"
#include "views/UguiScrollArea.h"
#include "views/UguiScrollBar.h"

namespace Nuvero::Game {

UguiSkillInfoPopupWidget::UguiSkillInfoPopupWidget(Node* parent)
    : UguiControlWidget<SkillInfoPopup>(parent, "SkillInfoPopup"),
      frame(UguiPanelFrame::Create(Root(), "frame")),
      textGroup(UguiDraw::Group(Root(), "text", 0, 0)),
      textArea(UguiScrollArea::Create(textGroup, "viewport")),
      scrollBar(UguiScrollBar::Create(Root(), "scrollBar")),
      buttons(Root(), "buttons") {}

UguiSkillInfoPopupWidget::~UguiSkillInfoPopupWidget() = default;

void UguiSkillInfoPopupWidget::Refresh(SkillInfoPopup& popup) {
  frame->Set(0, 0, popup.width, popup.height, FrameFillIconId, FrameCornerIconId, FrameEdgeIconId);
  ScrollView* view = popup.textView.get();
  // The text needs a view with positive width and height. Otherwise the whole group is hidden and
  // the line elements keep their old content.
  const bool textShown = view != nullptr && view->width >= 1 && view->height > 0;
  UguiDraw::SetVisible(textGroup, textShown);
  if (textShown) {
    textArea->Refresh(view);
    RefreshLines(popup.lines, view->itemSize);
  }
  // Runs even when the text is hidden, so view may be null here.
  scrollBar->Refresh(view, ScrollBarOffsetX, ScrollBarOffsetY);
  RefreshButtons(popup);
}

void UguiSkillInfoPopupWidget::RefreshLines(const std::vector<std::u16string>& popupLines,
                                            int32_t lineHeight) {
  // Elements are never removed. After five lines and then three, elements 3 and 4 remain and are
  // hidden below.
  while (lines.size() < popupLines.size()) {
    lines.push_back(
        UguiRichText::Create(textArea->Content(), "line" + std::to_string(lines.size()), GameFont::regular));
  }
  for (size_t k = 0; k < lines.size(); ++k) {
    const bool shown = k < popupLines.size();
    lines[k]->SetVisible(shown);
    if (shown)
      lines[k]->Set(popupLines[k], LineX, LineOffsetY + static_cast<int32_t>(k) * lineHeight, 0, LineColor);
  }
}

void UguiSkillInfoPopupWidget::RefreshButtons(SkillInfoPopup& popup) {
  buttons.Refresh(popup.buttons);
}

void UguiSkillInfoPopupWidget::Unbind() {
  UguiControlWidget<SkillInfoPopup>::Unbind();
  buttons.Hide();
}

}  // namespace Nuvero::Game
