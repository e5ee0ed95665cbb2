#pragma once

namespace Nuvero::Game {

// What the drawing code asks about the game map. The game screen installs the answers when one
// is made; before that no game map can be current and both answers are false.
struct GameMapQueries {
  // True while the game screen is the current screen.
  static inline bool (*isCurrent)() = nullptr;
  // True while the game map shows: the game screen is current, loaded and not waiting for a map.
  static inline bool (*isShowing)() = nullptr;

  static bool IsCurrent() { return isCurrent != nullptr && isCurrent(); }
  static bool IsShowing() { return isShowing != nullptr && isShowing(); }
};

}  // namespace Nuvero::Game
