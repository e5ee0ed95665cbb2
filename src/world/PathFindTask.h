#pragma once

#include <memory>
#include <vector>

#include "core/XYEntity.h"

namespace Nuvero::Game {

class WorldState;

// The in-map route of the player, found synchronously on the game thread: the
// destination is adjusted (map edges, ground, free space), then the direct and
// corner routes are tried, then a route along the map's first path chain, and
// last the straight pair of points. Stateless.
class PathFindTask {
 public:
  using Route = std::vector<std::shared_ptr<XYEntity>>;

  // The step handed to the character's walkable-point search.
  static constexpr int32_t WalkableSearchStep = 10;
  // Destinations this close to a side edge are edge destinations.
  static constexpr int32_t EdgeBand = 50;

  // At least two points, never empty; may move `end` (and replace both points).
  static Route FindRoute(std::shared_ptr<XYEntity> start, std::shared_ptr<XYEntity> end);
  // A route along the first chain of two or more points; none without one.
  static std::shared_ptr<Route> FindRouteAlongPathSegments(const std::shared_ptr<XYEntity>& start,
                                                           const std::shared_ptr<XYEntity>& end);
  // The candidate exists, the segment from the origin to it is clear and it is
  // strictly nearer to the origin than the current best (or there is none).
  static bool IsCloserReachableEntry(const WorldState& world, const XYEntity& origin,
                                     const XYEntity* candidate, const XYEntity* currentBest);
};

}  // namespace Nuvero::Game
