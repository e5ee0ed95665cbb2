#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "ui/MainScreen.h"
#include "ui/UiWindow.h"
#include "ui/WindowRegistry.h"

namespace Nuvero::Game {

// Stand-in until the game menu is built: it keeps the entries it was opened with.
class GameMenuWindow : public UiWindow {
 public:
  using UiWindow::UiWindow;
  GameMenuWindow(MainScreen* owner, std::vector<int32_t> menuEntries)
      : UiWindow(owner), entries(std::move(menuEntries)) {}

  // Makes the window registry open this window.
  static void InstallOpener() {
    WindowRegistry::SetGameMenuOpener([](MainScreen& screen, const std::vector<int32_t>& menuEntries) {
      screen.OpenWindow(std::make_shared<GameMenuWindow>(&screen, menuEntries));
    });
  }

  // Indexes into Caption::gameMenuItems, in menu order.
  std::vector<int32_t> entries;
};

}  // namespace Nuvero::Game
