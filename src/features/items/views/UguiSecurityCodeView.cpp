/*
 * Builds five labels once and fills them on each refresh. The auto-delete line is cached by time
 * and caption, so its date is formatted again only when one of them changes.
 */
#include "features/items/views/UguiSecurityCodeView.h"

#include "core/Utils.h"
#include "data/Caption.h"
#include "render/GameFont.h"
#include "views/UguiDraw.h"
#include "views/UguiLabel.h"

namespace Nuvero::Game {

using Localization::Caption;

void UguiSecurityCodeView::BuildDialog(Node* content) {
  const GameFont& font = *GameFont::regular;
  const auto line = [&](const char* name, int32_t y, int32_t color) {
    return UguiDraw::Text(content, name, font, u"", TextX, y, UguiDraw::AlignLeft, color);
  };
  autoDelete = line("autoDelete", AutoDeleteY, AutoDeleteColor);
  lockChest = line("lockChest", LockChestY, TextColor);
  lockCharacter = line("lockCharacter", LockCharacterY, TextColor);
  lockClan = line("lockClan", LockClanY, TextColor);
  codeLabel = line("codeLabel", CodeLabelY, TextColor);
  // The new label is blank, so the cache is cleared with it; otherwise an unchanged time would
  // leave the line empty.
  appliedAutoDelete = {};
}

void UguiSecurityCodeView::RefreshDialog(SecurityCodeWindow& window) {
  const int32_t t = window.autoDeleteTime;
  // Zero or a negative time hides the line, but the cache and the label's text stay for when the
  // same time returns.
  autoDelete->Show(t > 0);
  const std::u16string& prefix = Caption::codeAutoDeletesAfterPrefix;
  if (t > 0 &&
      (t != appliedAutoDelete.time || !appliedAutoDelete.hasCaption || prefix != appliedAutoDelete.caption)) {
    // Stores a copy of the caption, so a later change of the caption's text is noticed.
    appliedAutoDelete = {t, true, prefix};
    // Widened before multiplying: 1,700,000,000 seconds times 1000 does not fit in 32 bits.
    autoDelete->SetText(prefix + Utils::FormatDateTimeWithSeconds(static_cast<int64_t>(t) * MillisPerSecond));
  }
  lockChest->SetText(Caption::lockChestOption);
  lockCharacter->SetText(Caption::lockCharacterAndBackupOption);
  lockClan->SetText(Caption::lockClanOption);
  codeLabel->SetText(Caption::securityCodeLabel);
}

}  // namespace Nuvero::Game
