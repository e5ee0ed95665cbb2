#pragma once

namespace Nuvero::Game {

// Stand-in until the loading bars are built: only the reload flag the client restart sets.
class StartupLoadingBar {
 public:
  // The next start-up loading bar runs as a reload.
  static inline bool isReload = false;
};

}  // namespace Nuvero::Game
