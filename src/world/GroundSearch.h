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

// Where a walker from x at height y stops, stepping by step (not 0) toward
// limit: before the first step under which FindGroundPointBelow finds ground,
// else on the first step that reaches or passes limit. The same answer as
// asking FindGroundPointBelow step by step, in fewer searches.
int32_t WalkToEdge(int32_t x, int32_t step, int32_t limit, int32_t y);

}  // namespace Nuvero::Game
