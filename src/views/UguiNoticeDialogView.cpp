/*
 * Places an outline and a centred text block inside a notice dialog, with their sizes and
 * positions taken from the dialog's current dimensions at refresh time.
 */
#include "views/UguiNoticeDialogView.h"

#include "views/UguiDraw.h"

namespace Nuvero::Game {

void UguiNoticeDialogView::RefreshChrome(NoticeDialog& dialog) {
  SetPanel(PanelX, PanelY, dialog.width - PanelWidthTrim, dialog.height - PanelHeightTrim, PanelFillIconId,
           PanelCornerIconId, PanelEdgeIconId);
}

void UguiNoticeDialogView::BuildContent(Node* content) {
  // Starts with zero size; RefreshContent sets the real one. It dereferences both members, so
  // BuildContent has to run first.
  outline = UguiShapes::RectOutline(content, "outline", OutlineRgb, OutlineX, OutlineY, 0, 0);
  lines.emplace(UguiDialogsTextLines::Plain(content, "lines"));
}

void UguiNoticeDialogView::RefreshContent(NoticeDialog& dialog) {
  outline->Set(OutlineX, OutlineY, dialog.width - OutlineWidthTrim, dialog.height - OutlineHeightTrim);
  lines->ShowBlock(&dialog.lines, dialog.width / 2 + TextOriginX,
                   dialog.GetContentTop() + dialog.GetContentHeight() / 2, UguiDraw::AlignCenter, WhiteColor);
}

}  // namespace Nuvero::Game
