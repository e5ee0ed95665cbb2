/*
 * Lays out a fixed-size notice window, draws its lines centred above the confirm button, and hands
 * clicks to the handler in MessageDialog along with callbackTarget and confirmCommand.
 */
#include "ui/NoticeDialog.h"

#include "data/Caption.h"
#include "render/GameFont.h"
#include "render/Graphics.h"
#include "ui/Button.h"
#include "ui/MessageDialog.h"

namespace Nuvero::Game {

using Localization::Caption;

NoticeDialog::NoticeDialog(std::vector<std::u16string> textLines, MainScreen* owner, int32_t,
                           int32_t okActionId)
    : UiWindow(owner), title(Caption::reminder), lines(std::move(textLines)) {
  MessageDialog::RemoveScreenPopups(owner);
  layer = 4;
  SetWindowSize(200, 140);
  // The place is worked out from width and height, so this follows SetWindowSize; a width of 200
  // puts the button at x = 63.
  okButton = AddButton(width / 2 - 37, height - 29, Caption::confirm, this, okActionId, -24);
  RemoveCloseButton();
}

void NoticeDialog::SetButtonText(const std::u16string& text) {
  if (okButton) okButton->text = text;
}

void NoticeDialog::Paint(Graphics& g) {
  PaintFrame(g, 2, 19, width - 3, height - 29, -11, 55, 56);
  g.SetColor(0x633600);
  g.DrawRect(6, 23, width - 12, height - 38);
  TranslateTo(g, cx + 4, cy + GetContentTop());
  const int32_t n = static_cast<int32_t>(lines.size());
  for (int32_t i = 0; i < n; ++i) {
    // Rows are 12 apart and the block is raised by 6 per line to stay centred: three lines start
    // at -18, -6 and 6 from half the content height.
    GameFont::DrawPlainString(g, lines[i], width / 2, 12 * i + GetContentHeight() / 2 - 6 * n,
                              Graphics::AlignCenter, static_cast<int32_t>(0xFFFFFFFFu));
  }
  TranslateTo(g, cx, cy);
}

void NoticeDialog::OnClick(const TouchRegion& region, int32_t x, int32_t y) {
  MessageDialog::HandleDialogClick(*this, callbackTarget, confirmCommand, region, x, y, false);
}

}  // namespace Nuvero::Game
