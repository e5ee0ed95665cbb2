#pragma once

#include "ui/MainScreen.h"

namespace Nuvero::Game {

// The first screen: the version check and the start-up downloads. Empty until
// the pre-game flow is built.
class CheckVersionScreen : public MainScreen {};

}  // namespace Nuvero::Game
