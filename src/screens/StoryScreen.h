#pragma once

#include "ui/MainScreen.h"

namespace Nuvero::Game {

// Stand-in until the pre-game screens are built: the intro story screen.
class StoryScreen : public MainScreen {};

}  // namespace Nuvero::Game
