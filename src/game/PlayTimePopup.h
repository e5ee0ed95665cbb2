#pragma once

#include <cstdint>

#include "game/TimedInfoPopup.h"

namespace Nuvero::Game {

// The player's free and paid play time left, with the free-play note; nothing in
// it can be touched, so it closes 5 s after it opened.
class PlayTimePopup : public TimedInfoPopup {
 public:
  static constexpr int32_t PopupWidth = 190;
  static constexpr int32_t PopupHeight = 90;

  struct TimeLeft {
    int64_t freeMillis = 0;
    int64_t paidMillis = 0;
  };

  // The x is not used: the popup sits at the right edge of the screen.
  PlayTimePopup(int32_t x, int32_t y, UiContainer* owner);

  // Opens the popup over `owner` 32 px below `top`.
  static std::shared_ptr<PlayTimePopup> Show(UiContainer& owner, int32_t x, int32_t top);

  // Play time left at `now` from the server's counters; the paid time runs down once
  // the free time is used up, and neither goes below 0.
  static TimeLeft Remaining(int64_t syncTime, int64_t freeLeft, int64_t paidLeft, int64_t now);

  void Paint(Graphics& g) override;
};

}  // namespace Nuvero::Game
