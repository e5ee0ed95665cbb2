#include "world/GroundSearch.h"

#include <exception>

#include "world/WorldState.h"

namespace Nuvero::Game {

std::optional<XYBlockMap::GroundPoint> FindGroundPointBelow(int32_t x, int32_t y) {
  try {
    const XYBlockMap* obstacles = WorldState::Current().ObstacleMap();
    if (obstacles == nullptr) return std::nullopt;
    const auto ground = obstacles->GroundPointBelow(x, y);
    if (!ground || ground->y - y < 2) return std::nullopt;
    return ground;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

}  // namespace Nuvero::Game
