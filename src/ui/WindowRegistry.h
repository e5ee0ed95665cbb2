#pragma once

#include <cstdint>
#include <functional>
#include <string>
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
  // Opens the option menu window on a screen: a prompt, one entry per option, and the owner id
  // that its picks answer to.
  using OptionMenuOpener = std::function<void(MainScreen& screen, const std::u16string& prompt,
                                              const std::vector<std::u16string>& options, int32_t ownerId)>;
  static void SetOptionMenuOpener(OptionMenuOpener opener) { optionMenuOpener = std::move(opener); }
  // False when no opener is installed.
  static bool OpenOptionMenu(MainScreen& screen, const std::u16string& prompt,
                             const std::vector<std::u16string>& options, int32_t ownerId) {
    if (!optionMenuOpener) return false;
    optionMenuOpener(screen, prompt, options, ownerId);
    return true;
  }
  static void ResetForTests() {
    gameMenuOpener = {};
    optionMenuOpener = {};
  }

 private:
  static inline GameMenuOpener gameMenuOpener;
  static inline OptionMenuOpener optionMenuOpener;
};

}  // namespace Nuvero::Game
