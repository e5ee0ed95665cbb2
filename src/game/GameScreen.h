#pragma once

#include <memory>

#include "ui/MainScreen.h"

namespace Nuvero::Game {

class LoadingProgressBar;

// The in-game screen (declaration only: what the drawing code reads of it).
class GameScreen : public MainScreen {
 public:
  // Shown while a map loads; none otherwise.
  std::shared_ptr<LoadingProgressBar> loadingBar;
  // True while the client waits for the server's map data.
  inline static bool isWaitingForMap = false;
};

}  // namespace Nuvero::Game
