/*
 * Shows a message dialog's lines as retained text, or paints them on an island when they shine.
 * RefreshContent and PaintContentIslands test the same picture and style conditions, so the text
 * appears in one of the two places; change them together.
 */
#include "views/UguiMessageDialogView.h"

#include "render/GameFont.h"
#include "render/GameImage.h"
#include "render/Graphics.h"
#include "views/UguiDraw.h"

namespace Nuvero::Game {

void UguiMessageDialogView::BuildContent(Node* content) {
  captcha = CreateCaptchaImage(content);
  lines.emplace(UguiDialogsTextLines::Rich(content, "lines"));
  shine = WindowIsland(content, "shine");
  shine->SetVisible(false);
}

void UguiMessageDialogView::RefreshContent(MessageDialog& dialog) {
  const int32_t w = dialog.width;
  const int32_t t = dialog.GetContentTop();
  int32_t x = 0;
  int32_t offsetY = TextOffsetY;
  int32_t align = UguiDraw::AlignCenter;
  bool shown = true;
  // A picture takes precedence over the style, so a shining dialog with a picture shows plain
  // left-aligned lines.
  if (dialog.image) {
    PlaceCaptcha(*captcha, dialog);
    x = TextOriginX + ImageTextX;
    offsetY = ImageTextOffsetY;
    align = UguiDraw::AlignLeft;
  } else if (dialog.style == ShineStyle) {
    shown = false;
  } else if (dialog.style == LeftAlignedStyle) {
    x = TextOriginX + LeftAlignedTextX;
    align = UguiDraw::AlignLeft;
  } else {
    // Equals half the width: for 200, (200 - 8) / 2 + 4 = 100.
    x = (w - CenteredTextTrim) / 2 + TextOriginX;
  }
  lines->ShowBlock(shown ? &dialog.lines : nullptr, x, t + offsetY + dialog.GetContentHeight() / 2, align,
                   WhiteColor);
}

void UguiMessageDialogView::PaintContentIslands(MessageDialog& dialog) {
  const bool shows = !dialog.image && dialog.style == ShineStyle && !dialog.lines.empty();
  shine->SetVisible(shows);
  if (!shows) return;
  Graphics& g = shine->Begin(dialog);
  const int32_t n = static_cast<int32_t>(dialog.lines.size());
  g.Translate(TextOriginX, dialog.GetContentTop());
  // Half a line up per line centres the block: height 100 with 3 lines gives 50 - 18 = 32, and the
  // -4 offset puts the lines at 28, 40 and 52.
  const int32_t middle = dialog.GetContentHeight() / 2 - HalfLineHeight * n;
  for (int32_t i = 0; i < n; ++i) {
    GameFont::DrawShineString(GameFont::regular, g, dialog.lines[static_cast<size_t>(i)],
                              (dialog.width - CenteredTextTrim) / 2, middle + TextOffsetY + LineHeight * i,
                              UguiDraw::AlignCenter, ShineColor, ShineFrameDelay, ShineOffsetY);
  }
  shine->End();
}

}  // namespace Nuvero::Game
