#pragma once

#include "game/ScreenNotice.h"

namespace Nuvero::Game {

// The name of the map, shown once after a map change.
class MapNameBanner : public ScreenNotice<MapNameBanner> {};

}  // namespace Nuvero::Game
