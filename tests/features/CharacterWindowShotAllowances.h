#pragma once

// Where a shot of the character window shown through its retained view and a shot of the same
// window painted by its own code differ on purpose.
#include <vector>

#include "features/items/CharacterWindow.h"
#include "views/ScreenshotCompare.h"
#include "views/WindowPaintAllowances.h"

namespace Nuvero::Testing {

// The rectangles (shot pixels, the shot w x h over the whole legacy screen) to leave out.
inline std::vector<Allowed> CharacterWindowShotAllowances(const Game::CharacterWindow& window, int w, int h) {
  // The canvas's marquee scrolls along the bottom of every screen.
  std::vector<Allowed> allowed{{0, h - 14, w, 14, "the canvas marquee"}};
  AddWindowFrameAllowances(allowed, window, w, h);
  return allowed;
}

// The same, and everything outside the window (the world behind it goes on moving).
inline std::vector<Allowed> CharacterWindowOnlyAllowances(const Game::CharacterWindow& window, int w, int h) {
  auto allowed = CharacterWindowShotAllowances(window, w, h);
  AddOutsideWindowAllowances(allowed, window, w, h);
  return allowed;
}

}  // namespace Nuvero::Testing
