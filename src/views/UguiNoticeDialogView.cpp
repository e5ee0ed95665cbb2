#include "views/UguiNoticeDialogView.h"

#include "views/UguiDraw.h"

namespace Nuvero::Game {

void UguiNoticeDialogView::RefreshChrome(NoticeDialog& dialog) {
  SetPanel(PanelX, PanelY, dialog.width - PanelWidthTrim, dialog.height - PanelHeightTrim, PanelFillIconId,
           PanelCornerIconId, PanelEdgeIconId);
}

void UguiNoticeDialogView::BuildContent(Node* content) {
  outline = UguiShapes::RectOutline(content, "outline", OutlineRgb, OutlineX, OutlineY, 0, 0);
  lines.emplace(UguiDialogsTextLines::Plain(content, "lines"));
}

void UguiNoticeDialogView::RefreshContent(NoticeDialog& dialog) {
  outline->Set(OutlineX, OutlineY, dialog.width - OutlineWidthTrim, dialog.height - OutlineHeightTrim);
  const int32_t n = static_cast<int32_t>(dialog.lines.size());
  const int32_t base = dialog.GetContentTop() + dialog.GetContentHeight() / 2 - HalfLineHeight * n;
  lines->Begin();
  for (int32_t i = 0; i < n; ++i) {
    lines->Add(dialog.lines[static_cast<size_t>(i)], dialog.width / 2 + TextOriginX, base + LineHeight * i,
               UguiDraw::AlignCenter, WhiteColor);
  }
  lines->End();
}

}  // namespace Nuvero::Game
