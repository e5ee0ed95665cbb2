/*
 * Copies point lists, intersects a segment with their edges and tests whether a point lies within
 * them. Edges are formed on the fly from neighbouring points, so a list is closed only if its last
 * point repeats the first.
 */
#include "world/BlockMap.h"

#include "core/Utils.h"

namespace Nuvero::Game {

std::shared_ptr<BlockMap> BlockMap::Copy() const {
  auto copy = std::make_shared<BlockMap>();
  copy->arrayXY.reserve(arrayXY.size());
  for (const auto& point : arrayXY) {
    copy->arrayXY.push_back(point ? XYEntity::Create(point->cx, point->cy) : nullptr);
  }
  return copy;
}

BlockMap::Points BlockMap::GetIntersections(const XYEntity& segStart, const XYEntity& segEnd) const {
  Points crossings;
  for (size_t k = 0; k + 1 < arrayXY.size(); ++k) {
    // A missing point removes both edges that touch it, whereas the polygon test answers false on
    // meeting one.
    if (!arrayXY[k] || !arrayXY[k + 1]) continue;
    if (auto point = Utils::IntersectSegments(segStart, segEnd, *arrayXY[k], *arrayXY[k + 1])) {
      crossings.push_back(std::move(point));
    }
  }
  return crossings;
}

std::shared_ptr<XYEntity> BlockMap::GetFirstIntersection(const XYEntity& segStart,
                                                         const XYEntity& segEnd) const {
  for (size_t k = 0; k + 1 < arrayXY.size(); ++k) {
    if (!arrayXY[k] || !arrayXY[k + 1]) continue;
    if (auto point = Utils::IntersectSegments(segStart, segEnd, *arrayXY[k], *arrayXY[k + 1])) return point;
  }
  return nullptr;
}

bool BlockMap::IsInsideConvexPolygon(int32_t x, int32_t y, const Points& vertices) {
  for (size_t k = 0; k + 1 < vertices.size(); ++k) {
    const XYEntity* from = vertices[k].get();
    const XYEntity* to = vertices[k + 1].get();
    if (from == nullptr || to == nullptr) return false;
    const int64_t ex = int64_t{to->cx} - from->cx;
    const int64_t ey = int64_t{to->cy} - from->cy;
    const int64_t dx = int64_t{to->cx} - x;
    const int64_t dy = int64_t{to->cy} - y;
    // For the edge (0,0) to (10,0), point (5,5) gives 10 * -5 = -50 and passes, while (5,-5) gives
    // 50 and is outside.
    if (ex * dy - ey * dx >= 1) return false;
  }
  return true;
}

}  // namespace Nuvero::Game
