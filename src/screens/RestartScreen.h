#pragma once

#include "screens/PreGameScreen.h"

namespace Nuvero::Game {

// Shown after the cache was wiped: its first painted frame restarts the client from the
// version check. It draws nothing.
class RestartScreen : public PreGameScreen {
 public:
  bool RunFrameLogic() override;
  void Paint(Graphics& g) override;
};

}  // namespace Nuvero::Game
