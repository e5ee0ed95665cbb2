#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "world/BlockMap.h"

namespace Nuvero::Game {

// A set of obstacle polygons: of a map, or of one map object template.
//
// Queries answer as a scan of the polygons in array order would, so ties keep
// the order of the map file (its polygons, then the border blocks). The ground
// search keeps an index of the edges by map column; it notices any change of
// the polygons and lines it was built from (see SteadyGeometryScope). Game
// thread only.
class XYBlockMap {
 public:
  using BlockArray = std::vector<std::shared_ptr<BlockMap>>;

  XYBlockMap() = default;
  // Keeps the array it is handed; null blocks nothing.
  explicit XYBlockMap(std::shared_ptr<BlockArray> blockArray) : blocks(std::move(blockArray)) {}

  // Some polygon, in array order, contains the point.
  bool IsBlocked(int32_t x, int32_t y) const;

  // The point itself when free; else the first free point of the rings
  // i = 1 .. 999, each tried as right, down, left, up, down-right, down-left,
  // up-right, up-left; the point itself when every ring is blocked.
  std::shared_ptr<XYEntity> FindFreePoint(int32_t x, int32_t y) const;

  // The nearest crossing below (x, y) of the vertical segment down to
  // (x, maxY + 10) with the edges of these polygons, then of the platform lines;
  // on equal distances the one met first wins. None when nothing is met or the
  // data is broken (a missing polygon or point).
  std::shared_ptr<XYEntity> FindGroundBelow(int32_t x, int32_t y, int32_t maxY,
                                            const BlockArray& platformSegments) const;
  // The same crossing as a value (16-bit map pixels, as a point holds it).
  struct GroundPoint {
    int16_t x;
    int16_t y;
  };
  std::optional<GroundPoint> GroundPointBelow(int32_t x, int32_t y, int32_t maxY,
                                              const BlockArray& platformSegments) const;
  // Where a walker from x stops, stepping by step (not 0) toward limit at
  // height y: it takes each step whose ground lies less than minDrop below y
  // (or is none), and stops before the first step that would drop it, or on the
  // first step that reaches limit or passes it (always one step at least). The
  // same answer as that walk of GroundPointBelow questions; answers are kept,
  // as the searches' are.
  int32_t WalkBeforeDrop(int32_t x, int32_t step, int32_t limit, int32_t y, int32_t minDrop, int32_t maxY,
                         const BlockArray& platformSegments) const;
  // The first crossing of the segment with a polygon, polygons in array order,
  // each giving its lowest-numbered crossing edge; none when the segment is clear.
  std::shared_ptr<XYEntity> FindFirstIntersection(const XYEntity& startPoint, const XYEntity& endPoint) const;
  bool IsSegmentBlocked(const XYEntity& startPoint, const XYEntity& endPoint) const {
    return FindFirstIntersection(startPoint, endPoint) != nullptr;
  }
  // The same over the current map's height and platform lines.
  std::shared_ptr<XYEntity> FindGroundBelow(int32_t x, int32_t y) const;
  std::optional<GroundPoint> GroundPointBelow(int32_t x, int32_t y) const;

  // Outside a scope every ground search first compares the polygons and lines
  // (every point's identity and position) with those its index was built from.
  // While a scope lives nobody edits them in place, so that comparison is made
  // once per index and scope; replacing the polygon array or the platform list
  // (another array, size or storage) is still noticed. Scopes nest.
  class SteadyGeometryScope {
   public:
    SteadyGeometryScope();
    ~SteadyGeometryScope();
    SteadyGeometryScope(const SteadyGeometryScope&) = delete;
    SteadyGeometryScope& operator=(const SteadyGeometryScope&) = delete;
  };

  std::shared_ptr<BlockArray> blocks;

 private:
  class GroundIndex;
  // The index for the geometry as it is now (checked or rebuilt).
  const GroundIndex& CurrentGroundIndex(const BlockArray& platformSegments) const;
  // The same once the quick check has failed: compared with the geometry (or
  // rebuilt) and trusted in this scope (0: none).
  const GroundIndex& CheckedGroundIndex(const BlockArray& platformSegments, uint64_t scope) const;
  // The index of the last ground search; shared by copies, replaced (never
  // edited) when the geometry differs.
  mutable std::shared_ptr<GroundIndex> groundIndex;
};

}  // namespace Nuvero::Game
