#include "world/XYBlockMap.h"

#include <algorithm>
#include <cstdlib>

#include "core/Utils.h"
#include "world/WorldState.h"

namespace Nuvero::Game {

bool XYBlockMap::IsBlocked(int32_t x, int32_t y) const {
  if (!blocks) return false;
  for (const auto& block : *blocks) {
    if (block && block->ContainsPoint(x, y)) return true;
  }
  return false;
}

std::shared_ptr<XYEntity> XYBlockMap::FindFreePoint(int32_t x, int32_t y) const {
  if (!IsBlocked(x, y)) return XYEntity::Create(x, y);
  for (int32_t i = 1; i <= 999; ++i) {
    const int32_t ring[8][2] = {{x + i, y},     {x, y + i},     {x - i, y},     {x, y - i},
                                {x + i, y + i}, {x - i, y + i}, {x + i, y - i}, {x - i, y - i}};
    for (const auto& point : ring) {
      if (!IsBlocked(point[0], point[1])) return XYEntity::Create(point[0], point[1]);
    }
  }
  return XYEntity::Create(x, y);
}

namespace {

// Keeps the nearest crossing; the first of equals stays. False on broken data.
class NearestCrossing {
 public:
  NearestCrossing(int32_t x, int32_t y, int32_t bottom) : start(x, y), end(x, bottom), fromY(y) {}

  bool Offer(const BlockMap::Points& points) {
    for (size_t k = 0; k + 1 < points.size(); ++k) {
      if (!points[k] || !points[k + 1]) return false;
      const XYEntity& a = *points[k];
      const XYEntity& b = *points[k + 1];
      // A crossing must lie within both segments' ranges: an edge wholly beside
      // the ray, or wholly above or below it, cannot give one (the same answer
      // as intersecting it, without the arithmetic).
      if (std::max(a.cx, b.cx) < start.cx || std::min(a.cx, b.cx) > start.cx) continue;
      if (std::max(a.cy, b.cy) < std::min(start.cy, end.cy) ||
          std::min(a.cy, b.cy) > std::max(start.cy, end.cy))
        continue;
      auto crossing = Utils::IntersectSegments(start, end, a, b);
      if (!crossing) continue;
      const int64_t distance = std::abs(int64_t{crossing->cy} - fromY);
      if (!best || distance < bestDistance) {
        best = std::move(crossing);
        bestDistance = distance;
      }
    }
    return true;
  }

  std::shared_ptr<XYEntity> best;

 private:
  XYEntity start;
  XYEntity end;
  int32_t fromY;
  int64_t bestDistance = 0;
};

}  // namespace

std::shared_ptr<XYEntity> XYBlockMap::FindGroundBelow(int32_t x, int32_t y, int32_t maxY,
                                                      const BlockArray& platformSegments) const {
  // Points are 16-bit map pixels: the segment's ends are truncated like any point.
  NearestCrossing nearest(x, y, static_cast<int16_t>(maxY + 10));
  if (blocks) {
    for (const auto& block : *blocks) {
      if (!block || !nearest.Offer(block->arrayXY)) return nullptr;
    }
  }
  for (const auto& line : platformSegments) {
    if (!line || !nearest.Offer(line->arrayXY)) return nullptr;
  }
  return nearest.best;
}

std::shared_ptr<XYEntity> XYBlockMap::FindGroundBelow(int32_t x, int32_t y) const {
  const WorldState& world = WorldState::Current();
  return FindGroundBelow(x, y, world.MapMaxY(), world.PlatformSegments());
}

std::shared_ptr<XYEntity> XYBlockMap::FindFirstIntersection(const XYEntity& startPoint,
                                                            const XYEntity& endPoint) const {
  if (!blocks) return nullptr;
  for (const auto& block : *blocks) {
    if (!block) continue;
    if (auto crossing = block->GetFirstIntersection(startPoint, endPoint)) return crossing;
  }
  return nullptr;
}

}  // namespace Nuvero::Game
