#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace Nuvero::Game {

class MainScreen;

// Openers of windows whose classes live in higher folders; each area installs its own.
class WindowRegistry {
 public:
  // Opens the game menu on a screen with the given entries of Caption::gameMenuItems.
  using GameMenuOpener = std::function<void(MainScreen& screen, const std::vector<int32_t>& entries)>;

  static void SetGameMenuOpener(GameMenuOpener opener) { gameMenuOpener = std::move(opener); }
  // False when no opener is installed.
  static bool OpenGameMenu(MainScreen& screen, const std::vector<int32_t>& entries) {
    if (!gameMenuOpener) return false;
    gameMenuOpener(screen, entries);
    return true;
  }
  static void ResetForTests() { gameMenuOpener = {}; }

 private:
  static inline GameMenuOpener gameMenuOpener;
};

}  // namespace Nuvero::Game
