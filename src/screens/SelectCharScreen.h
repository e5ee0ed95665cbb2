#pragma once

#include "screens/PreGameScreen.h"

namespace Nuvero::Game {

// Stand-in until character selection is built: what enter does there.
class SelectCharScreen : public PreGameScreen {
 public:
  virtual void EnterSelectedCharacterOrCreate() {}
};

}  // namespace Nuvero::Game
