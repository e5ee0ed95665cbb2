#pragma once

#include "ui/UiWindow.h"

namespace Nuvero::Game {

// Stand-in until the game menu is built.
class GameMenuWindow : public UiWindow {
 public:
  using UiWindow::UiWindow;
};

}  // namespace Nuvero::Game
