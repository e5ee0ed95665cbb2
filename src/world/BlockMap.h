#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/XYEntity.h"

namespace Nuvero::Game {

// One point list of the map's solid ground, in map pixels: an obstacle polygon,
// a floor or platform line, or a path chain.
//
// Edges join point k to point k + 1 for k = 0 .. n - 2; there is no closing
// edge, so a polygon meant to be closed repeats its first point at the end.
// Fewer than two points: no edges, and (as obstacles have always behaved) such a
// polygon contains every point.
class BlockMap {
 public:
  using Points = std::vector<std::shared_ptr<XYEntity>>;

  BlockMap() = default;
  explicit BlockMap(Points points) : arrayXY(std::move(points)) {}

  // A deep copy: new points with the same coordinates.
  std::shared_ptr<BlockMap> Copy() const;
  std::shared_ptr<BlockMap> Clone() const { return Copy(); }

  // The crossing points of the segment with each edge, in edge order, one per
  // crossing edge (a segment through a shared corner meets both of its edges).
  Points GetIntersections(const XYEntity& segStart, const XYEntity& segEnd) const;
  // The crossing with the lowest-numbered edge (not the nearest one), or none.
  std::shared_ptr<XYEntity> GetFirstIntersection(const XYEntity& segStart, const XYEntity& segEnd) const;

  bool ContainsPoint(int32_t x, int32_t y) const { return IsInsideConvexPolygon(x, y, arrayXY); }

  // Inside when no edge puts the point on its outer side: for every edge the
  // cross product (edge) x (edge end - point) is 0 or less, in 64 bits. Points on
  // an edge or a corner are inside; a list wound the other way holds only its
  // edge points. A missing point answers false.
  static bool IsInsideConvexPolygon(int32_t x, int32_t y, const Points& vertices);

  Points arrayXY;
};

}  // namespace Nuvero::Game
