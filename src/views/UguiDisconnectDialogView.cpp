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
  const int32_t n = static_cast<int32_t>(dialog.lines.size());
  const int32_t base =
      dialog.GetContentTop() + dialog.GetContentHeight() / 2 + TextOffsetY - HalfLineHeight * n;
  lines->Begin();
  for (int32_t i = 0; i < n; ++i) {
    lines->Add(dialog.lines[static_cast<size_t>(i)], (dialog.width - CenteredTextTrim) / 2 + TextOriginX,
               base + LineHeight * i, UguiDraw::AlignCenter, WhiteColor);
  }
  lines->End();
}

}  // namespace Nuvero::Game
