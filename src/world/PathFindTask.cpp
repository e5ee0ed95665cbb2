/*
 * Finds a walking route between two points. FindRoute first adjusts the destination near the map's
 * sides and moves blocked ends to walkable spots, then tries MoveSmart, then a route along a path
 * chain, and finally the straight pair of start and end. The chain route joins each end to its
 * best entry on the chain and follows the chain's points between the two entries.
 */
#include "world/PathFindTask.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "core/Utils.h"
#include "world/BlockMap.h"
#include "world/Character.h"
#include "world/MoveSmart.h"
#include "world/WorldState.h"
#include "world/XYBlockMap.h"

namespace Nuvero::Game {

namespace {

// Without an obstacle map nothing counts as blocked.
bool Blocked(const WorldState& world, const XYEntity& a, const XYEntity& b) {
  const XYBlockMap* obstacles = world.ObstacleMap();
  return obstacles != nullptr && obstacles->IsSegmentBlocked(a, b);
}

int32_t Distance(const XYEntity& a, const XYEntity& b) {
  return Utils::GetRange2(a.cx, a.cy, b.cx, b.cy);
}

// The best entry of one endpoint onto the chain and the segment it lies on.
struct Entry {
  std::shared_ptr<XYEntity> point;
  size_t segment = 0;
};

// The three candidates of segment k: the projection, point k, point k + 1.
std::array<std::shared_ptr<XYEntity>, 3> Candidates(const XYEntity& origin, const BlockMap::Points& chain,
                                                    size_t k) {
  return {Utils::ProjectOntoSegment(origin, *chain[k], *chain[k + 1]), chain[k], chain[k + 1]};
}

}  // namespace

// The comparison is strict, so on equal distance the earlier candidate stays. A null best accepts
// any reachable candidate.
bool PathFindTask::IsCloserReachableEntry(const WorldState& world, const XYEntity& origin,
                                          const XYEntity* candidate, const XYEntity* currentBest) {
  if (candidate == nullptr || Blocked(world, origin, *candidate)) return false;
  return currentBest == nullptr || Distance(origin, *candidate) < Distance(origin, *currentBest);
}

PathFindTask::Route PathFindTask::FindRoute(std::shared_ptr<XYEntity> start, std::shared_ptr<XYEntity> end) {
  const WorldState& world = WorldState::Current();
  // A map width below 1 is replaced by 1000, so the band limits stay usable.
  const int32_t w = world.MapMaxX() < 1 ? 1000 : world.MapMaxX();
  const auto me = Character::GetInstance();

  // 1. Edge clamp of the destination.
  bool edge = false;
  if (end->cx <= EdgeBand) {
    // Writes into the point passed in, so the caller's destination moves too. On the right side of
    // a map 1000 wide, x is held within 955 to 985.
    end->cx = static_cast<int16_t>(std::clamp<int32_t>(end->cx, 15, 45));
    edge = true;
  } else if (w > 200 && end->cx >= w - EdgeBand) {
    end->cx = static_cast<int16_t>(std::clamp<int32_t>(end->cx, w - 45, w - 15));
    edge = true;
  }
  // Kept because the walkable search below may replace end with a point outside the band.
  const int32_t x0 = end->cx;

  // 2. Free start and end.
  if (!me->CanMoveTo(start->cx, start->cy)) {
    // When no free point is found, the original one is kept.
    if (auto free = me->FindWalkablePointNear(start, WalkableSearchStep, true)) start = free;
  }
  if (!me->CanMoveTo(end->cx, end->cy)) {
    if (auto free = me->FindWalkablePointNear(end, WalkableSearchStep, true)) end = free;
  }

  // 3. Edge destinations come back to their band, onto the ground and out of walls.
  if (edge) {
    if (x0 <= EdgeBand && end->cx > EdgeBand) {
      end->cx = 25;
    } else if (w > 200 && x0 >= w - EdgeBand && end->cx < w - EdgeBand) {
      end->cx = static_cast<int16_t>(w - 25);
    }
    // Looks from 60 px above the destination and accepts ground at most 120 px away. With cy 400
    // the search starts at 340: ground at 430 gives 429, while ground at 560 leaves 400.
    const auto ground = Character::FindGroundBelow(end->cx, std::max(0, end->cy - 60));
    if (ground && std::abs(ground->cy - end->cy) <= 120) end->cy = static_cast<int16_t>(ground->cy - 1);
    // Moves up a pixel at a time, at most 45, until the character fits.
    for (int32_t i = 0; i < 45 && !me->CanMoveTo(end->cx, end->cy); ++i)
      end->cy = static_cast<int16_t>(end->cy - 1);
  }

  if (auto simple = MoveSmart::FindSimplePath(start, end, false)) return std::move(*simple);
  if (auto chained = FindRouteAlongPathSegments(start, end)) return std::move(*chained);
  return {start, end};
}

std::shared_ptr<PathFindTask::Route> PathFindTask::FindRouteAlongPathSegments(
    const std::shared_ptr<XYEntity>& start, const std::shared_ptr<XYEntity>& end) {
  const WorldState& world = WorldState::Current();
  const BlockMap::Points* chainPoints = nullptr;
  // Uses the first chain with at least two points, since a shorter one has no segment.
  for (const auto& chain : world.PathSegments()) {
    if (chain && chain->arrayXY.size() >= 2) {
      chainPoints = &chain->arrayXY;
      break;
    }
  }
  if (chainPoints == nullptr) return nullptr;
  const auto& chain = *chainPoints;
  const size_t segments = chain.size() - 1;

  Entry s;
  Entry e;
  // Both ends are matched in one pass; each entry remembers its segment, which later decides the
  // walking direction.
  for (size_t k = 0; k < segments; ++k) {
    for (const auto& candidate : Candidates(*start, chain, k)) {
      if (IsCloserReachableEntry(world, *start, candidate.get(), s.point.get())) s = {candidate, k};
    }
    for (const auto& candidate : Candidates(*end, chain, k)) {
      if (IsCloserReachableEntry(world, *end, candidate.get(), e.point.get())) e = {candidate, k};
    }
  }
  // Nothing in sight: the nearest candidate whatever lies between.
  const auto nearest = [&](const XYEntity& origin, Entry& best) {
    for (size_t k = 0; k < segments; ++k) {
      for (const auto& candidate : Candidates(origin, chain, k)) {
        if (candidate && (!best.point || Distance(origin, *candidate) < Distance(origin, *best.point)))
          best = {candidate, k};
      }
    }
  };
  // Runs only for an end without a visible entry, and leaves an entry already found alone.
  if (!s.point) nearest(*start, s);
  if (!e.point) nearest(*end, e);

  auto route = std::make_shared<Route>();
  route->reserve(segments + 4);
  route->push_back(start);
  route->push_back(s.point);
  // Adds the chain points between the entries: from segment 1 to 3 these are points 2 and 3, and
  // from 3 back to 1 they are 3 and 2. Entries on the same segment need none.
  if (s.segment < e.segment) {
    for (size_t i = s.segment + 1; i <= e.segment; ++i) route->push_back(chain[i]);
  } else if (s.segment > e.segment) {
    for (size_t i = s.segment; i > e.segment; --i) route->push_back(chain[i]);
  }
  route->push_back(e.point);
  route->push_back(end);
  return route;
}

}  // namespace Nuvero::Game
