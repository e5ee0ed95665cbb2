#pragma once

#include "ui/MainScreen.h"

namespace Nuvero::Game {

// Stand-in until the pre-game screens are built: their base, told when it is replaced.
class PreGameScreen : public MainScreen {
 public:
  virtual void OnExit() {}
};

}  // namespace Nuvero::Game
