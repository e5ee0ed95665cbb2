#pragma once

#include "screens/PreGameScreen.h"

namespace Nuvero::Game {

// Stand-in until the pre-game screens are built: the screen that restarts the start-up flow.
class RestartScreen : public PreGameScreen {};

}  // namespace Nuvero::Game
