/*
 * Draws the disconnect dialog's title, inner panel and lines, reading them from the dialog at
 * every refresh.
 */
#include "views/UguiDisconnectDialogView.h"

#include "views/UguiDraw.h"

namespace Nuvero::Game {

void UguiDisconnectDialogView::RefreshChrome(DisconnectDialog& dialog) {
  SetFrame(dialog.title, TitleCenter);
  // A dialog of 200 by 150 gets a panel of 188 by 102.
  SetPanel(InnerPanelX, InnerPanelY, dialog.width - InnerPanelWidthTrim, dialog.height - InnerPanelHeightTrim,
           InnerPanelFillIconId, PanelCornerIconId, PanelEdgeIconId, PanelInset, PanelInset);
}

void UguiDisconnectDialogView::BuildContent(Node* content) {
  lines.emplace(UguiDialogsTextLines::Plain(content, "lines"));
}

void UguiDisconnectDialogView::RefreshContent(DisconnectDialog& dialog) {
  // The trim and origin cancel out for even widths: at 200 the text centres on (200 - 8) / 2 + 4 =
  // 100.
  lines->ShowBlock(&dialog.lines, (dialog.width - CenteredTextTrim) / 2 + TextOriginX,
                   dialog.GetContentTop() + dialog.GetContentHeight() / 2 + TextOffsetY,
                   UguiDraw::AlignCenter, WhiteColor);
}

}  // namespace Nuvero::Game
