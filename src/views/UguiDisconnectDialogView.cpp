#include "views/UguiDisconnectDialogView.h"

#include "views/UguiDraw.h"

namespace Nuvero::Game {

void UguiDisconnectDialogView::RefreshChrome(DisconnectDialog& dialog) {
  SetFrame(dialog.title, TitleCenter);
  SetPanel(PanelX, PanelY, dialog.width - PanelWidthTrim, dialog.height - PanelHeightTrim, PanelFillIconId,
           PanelCornerIconId, PanelEdgeIconId, PanelInset, PanelInset);
}

void UguiDisconnectDialogView::BuildContent(Node* content) {
  lines.emplace(UguiDialogsTextLines::Plain(content, "lines"));
}

void UguiDisconnectDialogView::RefreshContent(DisconnectDialog& dialog) {
  lines->ShowBlock(&dialog.lines, (dialog.width - CenteredTextTrim) / 2 + TextOriginX,
                   dialog.GetContentTop() + dialog.GetContentHeight() / 2 + TextOffsetY,
                   UguiDraw::AlignCenter, WhiteColor);
}

}  // namespace Nuvero::Game
