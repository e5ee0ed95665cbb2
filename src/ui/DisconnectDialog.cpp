/*
 * Shows a lost or failed connection as centred text with a retry and an exit button. Prepare
 * clears the screen, splits the text into lines and adds the buttons; Paint draws those stored
 * lines, and OnClick closes the dialog before passing the choice to the installed DialogActions.
 */
#include "ui/DisconnectDialog.h"

#include "core/TextUtils.h"
#include "data/Caption.h"
#include "render/GameFont.h"
#include "render/Graphics.h"
#include "ui/DialogActions.h"
#include "ui/MainScreen.h"
#include "ui/MessageDialog.h"

namespace Nuvero::Game {

using Localization::Caption;

DisconnectDialog::DisconnectDialog() : title(Caption::reminder) {}

void DisconnectDialog::Prepare(const std::u16string& text, MainScreen* owner) {
  MessageDialog::RemoveScreenPopups(owner);
  if (owner != nullptr) owner->CloseAllWindows();
  layer = 4;
  screen = owner;
  message = text;
  SetWindowSize(200, 140);
  // The instance is reused, so what an earlier showing left is dropped before the two buttons are
  // added again.
  controls.clear();
  closeButton.reset();
  lines = TextExtensions::SplitWithoutTrailingEmpty(text, u"\n");
  AddLeftButton(Caption::retry, RetryActionId);
  AddRightButton(Caption::exitGame, ExitActionId);
}

void DisconnectDialog::Paint(Graphics& g) {
  PaintWindowFrame(g, cx, cy, width, height, title, Graphics::AlignCenter, hasFooterBar);
  PaintFrame(g, 6, 33, width - 12, height - 48, -11, 84, 5, 1, 1);
  TranslateTo(g, cx + 4, cy + GetContentTop());
  const int32_t n = static_cast<int32_t>(lines.size());
  for (int32_t i = 0; i < n; ++i) {
    // Rows are 12 apart and each extra line lifts the block by 6, so its middle stays put: two
    // lines sit at -18 and -6 from half the content height, three at -24, -12 and 0.
    GameFont::DrawPlainString(g, lines[i], (width - 8) / 2, -6 + 12 * i + GetContentHeight() / 2 - 6 * n,
                              Graphics::AlignCenter, static_cast<int32_t>(0xFFFFFFFFu));
  }
  TranslateTo(g, cx, cy);
}

void DisconnectDialog::OnClick(const TouchRegion& region, int32_t, int32_t) {
  // Holds the dialog until the handler returns, even if Close drops the last other reference.
  auto keepAlive = weak_from_this().lock();
  auto* actions = DialogActions::Installed();
  if (region.actionId == ExitActionId) {
    Close();
    if (actions != nullptr) actions->ExitApp();
  } else if (region.actionId == RetryActionId) {
    // Closing comes first: a Close after the retry could take down a new showing of this same
    // instance.
    Close();
    if (actions != nullptr) actions->RetryAfterDisconnect();
  }
}

}  // namespace Nuvero::Game
