#pragma once

#include <cstdint>
#include <optional>

#include "world/XYBlockMap.h"

namespace Nuvero::Game {

// The ground a character at (x, y) of the current map stands or falls on: the
// nearest crossing below with the map's polygons and platform lines, when it is
// at least two pixels down; none without a map, or when the search fails.
// Character::FindGroundBelow gives the same point as an entity; this makes none,
// for the searches of every tick and paint.
std::optional<XYBlockMap::GroundPoint> FindGroundPointBelow(int32_t x, int32_t y);

}  // namespace Nuvero::Game
