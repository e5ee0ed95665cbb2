/*
 * Looks for the ground below a point, and for the edge a walker stops at, in the current map's
 * obstacle map and platform segments. Both functions turn a missing obstacle map or an exception
 * into an ordinary answer.
 */
#include "world/GroundSearch.h"

#include <exception>

#include "world/WorldState.h"

namespace Nuvero::Game {

namespace {

// Ground closer below than this is where one stands, not a drop.
constexpr int32_t MinDrop = 2;

}  // namespace

std::optional<XYBlockMap::GroundPoint> FindGroundPointBelow(int32_t x, int32_t y) {
  try {
    const WorldState& world = WorldState::Current();
    const XYBlockMap* obstacles = world.ObstacleMap();
    if (obstacles == nullptr) return std::nullopt;
    const auto ground = obstacles->GroundPointBelow(x, y, world.MapMaxY(), world.PlatformSegments());
    if (!ground || ground->y - y < MinDrop) return std::nullopt;
    return ground;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

int32_t WalkToEdge(int32_t x, int32_t step, int32_t limit, int32_t y) {
  try {
    const WorldState& world = WorldState::Current();
    if (const XYBlockMap* obstacles = world.ObstacleMap()) {
      return obstacles->WalkBeforeDrop(x, step, limit, y, MinDrop, world.MapMaxY(), world.PlatformSegments());
    }
  } catch (const std::exception&) {
    // Step by step, as each search answers.
  }
  // Reached without an obstacle map or after an exception. A zero step would leave x unmoved, so
  // the loop below could run forever.
  if (step == 0) return x;
  // With no ground found, x 10, step 4 and limit 20 pass 14 and 18 and return 22.
  while (!FindGroundPointBelow(x + step, y)) {
    x += step;
    if (step > 0 ? x >= limit : x <= limit) break;
  }
  return x;
}

}  // namespace Nuvero::Game
