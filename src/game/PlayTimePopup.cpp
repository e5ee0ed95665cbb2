/*
 * Shows the free and paid play time left beside a fixed note. Each paint recomputes the figures
 * from the game screen's counters and the current time, so they count down while the popup stores
 * nothing itself.
 */
#include "game/PlayTimePopup.h"

#include <algorithm>
#include <limits>

#include "core/Utils.h"
#include "data/Caption.h"
#include "data/DataCenter.h"
#include "game/GameScreen.h"
#include "render/GameFont.h"

namespace Nuvero::Game {

using Localization::Caption;

PlayTimePopup::PlayTimePopup(int32_t, int32_t y, UiContainer* owner)
    : TimedInfoPopup(DataCenter::GetInstance().widthScreen - PopupWidth, y, owner) {
  SetSize(PopupWidth, PopupHeight);
}

std::shared_ptr<PlayTimePopup> PlayTimePopup::Show(UiContainer& owner, int32_t x, int32_t top) {
  auto popup = std::make_shared<PlayTimePopup>(x, top + 32, &owner);
  OpenIn(owner, popup);
  return popup;
}

PlayTimePopup::TimeLeft PlayTimePopup::Remaining(int64_t syncTime, int64_t freeLeft, int64_t paidLeft,
                                                 int64_t now) {
  // Goes negative once the free time has run out, and that overrun is then charged to the paid
  // time. With sync 1000, free 5000, paid 10000 and now 8000, free is -2000, so the result is 0
  // free and 8000 paid.
  const int64_t free = syncTime + freeLeft - now;
  const int64_t paid = paidLeft + std::min<int64_t>(free, 0);
  return {std::max<int64_t>(free, 0), std::max<int64_t>(paid, 0)};
}

void PlayTimePopup::Paint(Graphics& g) {
  PaintPanel(g, width - 50);
  const auto game = GameScreen::GetInstanceOrNull();
  if (!game) return;
  const auto left =
      Remaining(game->playTimeSyncTime, game->freePlayTimeLeft, game->paidPlayTimeLeft, Utils::Time());
  // Drops the part-second and caps the value before narrowing, so a huge counter cannot wrap to a
  // negative duration.
  const auto seconds = [](int64_t millis) {
    return static_cast<int32_t>(std::min<int64_t>(millis / 1000, std::numeric_limits<int32_t>::max()));
  };
  const std::u16string rows[] = {
      Caption::freePlayTimePrefix + Utils::FormatDurationWords(seconds(left.freeMillis)),
      Caption::paidPlayTimePrefix + Utils::FormatDurationWords(seconds(left.paidMillis)),
      Caption::freePlayNoteLine1,
      Caption::freePlayNoteLine2,
      Caption::freePlayNoteLine3,
  };
  int32_t y = 15;
  for (const auto& row : rows) {
    GameFont::DrawString(GameFont::regular, g, row, 6, y, 0, TextColor, OutlineColor);
    y += 15;
  }
}

}  // namespace Nuvero::Game
