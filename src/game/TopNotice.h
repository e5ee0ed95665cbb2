#pragma once

#include "game/ScreenNotice.h"

namespace Nuvero::Game {

// The notice line at the top of the screen.
class TopNotice : public ScreenNotice<TopNotice> {};

}  // namespace Nuvero::Game
