#pragma once

#include "ui/MainScreen.h"

namespace Nuvero::Game {

// The first screen: the version check and the start-up downloads. Until the
// pre-game flow is built it only paints the login background.
class CheckVersionScreen : public MainScreen {
 public:
  // A log-out was asked for during the start-up flow; cleared when the cache is wiped.
  static inline bool logoutRequested = false;
  // The player had reached character selection in this run.
  static inline bool reachedCharSelect = false;

  // Making the first screen starts the game-data load.
  void Init() override;
  void Paint(Graphics& g) override;
};

}  // namespace Nuvero::Game
