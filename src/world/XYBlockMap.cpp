#include "world/XYBlockMap.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <utility>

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

// Scopes in which the geometry is not edited in place (SteadyGeometryScope).
int32_t steadyDepth = 0;
uint64_t steadyScopeId = 0;

}  // namespace

XYBlockMap::SteadyGeometryScope::SteadyGeometryScope() {
  if (steadyDepth++ == 0) ++steadyScopeId;
}

XYBlockMap::SteadyGeometryScope::~SteadyGeometryScope() {
  --steadyDepth;
}

// The edges of the polygons, then of the platform lines, in scan order, listed
// per column of ColumnWidth map pixels (an edge in every column its x range
// touches, each column's list in scan order). A query walks only its column and
// applies the scan's own tests to each edge there: the edges left out fail the
// scan's x test anyway, so the answer, ties included, is the scan's.
class XYBlockMap::GroundIndex {
 public:
  GroundIndex(const BlockArray* polygons, const BlockArray& platforms) {
    for (const BlockArray* list : {polygons, &platforms}) {
      if (list == nullptr) continue;
      for (const auto& source : *list) Add(source.get());
    }
    if (!broken) IndexColumns();
  }

  // The same sources hold the same points at the same places.
  bool Matches(const BlockArray* polygons, const BlockArray& platforms) const {
    size_t sourceIndex = 0;
    size_t pointIndex = 0;
    for (const BlockArray* list : {polygons, &platforms}) {
      if (list == nullptr) continue;
      for (const auto& source : *list) {
        if (sourceIndex >= sources.size() || sources[sourceIndex].map != source.get()) return false;
        const size_t count = sources[sourceIndex++].pointCount;
        if (!source) continue;
        const auto& sourcePoints = source->arrayXY;
        if (sourcePoints.size() != count) return false;
        const PointRecord* record = points.data() + pointIndex;
        pointIndex += count;
        for (const auto& held : sourcePoints) {
          const XYEntity* point = held.get();
          if (record->point != point) return false;
          if (point != nullptr && (point->cx != record->x || point->cy != record->y)) return false;
          ++record;
        }
      }
    }
    return sourceIndex == sources.size();
  }

  // Checked against the geometry in this steady scope (0: none) for these arrays.
  void Trust(const BlockArray* polygons, const BlockArray& platforms, uint64_t scopeId) {
    key = KeyOf(polygons, platforms);
    trustedScope = scopeId;
  }
  bool IsTrusted(const BlockArray* polygons, const BlockArray& platforms, uint64_t scopeId) const {
    return trustedScope != 0 && trustedScope == scopeId && key == KeyOf(polygons, platforms);
  }

  // The index never changes once built, so an answer given once is the answer:
  // entities that stand still ask the same question every tick and paint.
  std::optional<GroundPoint> FindBelow(int32_t x, int32_t y, int32_t maxY) const {
    if (answers.empty()) answers.resize(AnswerSlots);
    Answer& answer = answers[AnswerSlot(x, y, maxY)];
    if (!answer.known || answer.x != x || answer.y != y || answer.maxY != maxY) {
      answer = {x, y, maxY, true, Search(x, y, maxY)};
    }
    return answer.ground;
  }

  int32_t WalkBeforeDrop(int32_t x, int32_t step, int32_t limit, int32_t y, int32_t minDrop,
                         int32_t maxY) const {
    if (walks.empty()) walks.resize(WalkSlots);
    const WalkKey question{x, step, limit, y, minDrop, maxY};
    Walk& walk = walks[WalkSlot(question)];
    if (!walk.known || !(walk.question == question)) {
      walk = {question, true, Walked(question)};
    }
    return walk.stop;
  }

 private:
  std::optional<GroundPoint> Search(int32_t x, int32_t y, int32_t maxY) const {
    if (broken || edges.empty()) return std::nullopt;
    // Points are 16-bit map pixels: the ray's ends are truncated like any point.
    const auto rayX = static_cast<int16_t>(x);
    const auto rayTop = static_cast<int16_t>(y);
    const auto rayBottom = static_cast<int16_t>(maxY + 10);
    if (rayX < minX || rayX > maxX) return std::nullopt;
    const int32_t low = std::min(rayTop, rayBottom);
    const int32_t high = std::max(rayTop, rayBottom);
    const size_t column = static_cast<size_t>((rayX - minX) / ColumnWidth);
    bool found = false;
    int64_t bestDistance = 0;
    Utils::Crossing best;
    for (uint32_t k = columnStart[column]; k < columnStart[column + 1]; ++k) {
      const Edge& edge = edges[columnEdges[k]];
      // A crossing must lie within both segments' ranges: an edge wholly beside
      // the ray, or wholly above or below it, cannot give one (the same answer
      // as intersecting it, without the arithmetic).
      if (std::max(edge.ax, edge.bx) < rayX || std::min(edge.ax, edge.bx) > rayX) continue;
      if (std::max(edge.ay, edge.by) < low || std::min(edge.ay, edge.by) > high) continue;
      const auto crossing =
          Utils::IntersectSegmentsAt(rayX, rayTop, rayX, rayBottom, edge.ax, edge.ay, edge.bx, edge.by);
      if (!crossing) continue;
      // Measured from the search's own y, as a 16-bit point would hold the crossing.
      const int64_t distance = std::abs(int64_t{static_cast<int16_t>(crossing->y)} - y);
      if (!found || distance < bestDistance) {
        found = true;
        bestDistance = distance;
        best = *crossing;
      }
    }
    if (!found) return std::nullopt;
    return GroundPoint{static_cast<int16_t>(best.x), static_cast<int16_t>(best.y)};
  }

  struct WalkKey {
    int32_t x, step, limit, y, minDrop, maxY;
    bool operator==(const WalkKey&) const = default;
  };

  int32_t Walked(const WalkKey& walk) const {
    if (walk.step == 0) return walk.x;
    int32_t x = walk.x;
    while (true) {
      const int32_t next = x + walk.step;
      // Across a column where no x drops the walker, every step is taken: on to
      // the last step in it, or to the first that reaches the limit.
      if (const auto column = LevelColumn(next, walk)) {
        const int64_t edge = walk.step > 0 ? ColumnRight(*column) : ColumnLeft(*column);
        const int64_t last = next + (edge - next) / walk.step * int64_t{walk.step};
        const bool reaches = walk.step > 0 ? last >= walk.limit : last <= walk.limit;
        if (!reaches) {
          x = static_cast<int32_t>(last);
          continue;
        }
        if (walk.step > 0 ? next >= walk.limit : next <= walk.limit) return next;
        // The first step at or past the limit, counted from next.
        const int64_t toLimit = int64_t{walk.limit} - next;
        const int64_t steps = (toLimit + walk.step + (walk.step > 0 ? -1 : 1)) / walk.step;
        return static_cast<int32_t>(next + steps * walk.step);
      }
      const auto ground = FindBelow(next, walk.y, walk.maxY);
      if (ground && ground->y - walk.y >= walk.minDrop) return x;
      x = next;
      if (walk.step > 0 ? x >= walk.limit : x <= walk.limit) return x;
    }
  }

  static constexpr int32_t ColumnWidth = 32;

  int32_t ColumnLeft(size_t column) const { return minX + static_cast<int32_t>(column) * ColumnWidth; }
  int32_t ColumnRight(size_t column) const { return std::min(maxX, ColumnLeft(column) + ColumnWidth - 1); }

  // The column of x when x lies in the indexed range and no x of that column has
  // ground minDrop or more below the walk's height (none, or closer, is level).
  std::optional<size_t> LevelColumn(int32_t x, const WalkKey& walk) const {
    if (broken || edges.empty() || x < minX || x > maxX) return std::nullopt;
    const auto column = static_cast<size_t>((x - minX) / ColumnWidth);
    if (levelRows.empty()) levelRows.resize(LevelRowSlots);
    const LevelRowKey key{walk.y, walk.minDrop, walk.maxY};
    LevelRow& row = levelRows[LevelRowSlot(key)];
    if (!row.known || !(row.key == key))
      row = {key, true, std::vector<int8_t>(columnStart.size() - 1, Unknown)};
    int8_t& level = row.columns[column];
    if (level == Unknown) {
      level = Flat;
      for (int32_t at = ColumnLeft(column), right = ColumnRight(column); level == Flat && at <= right; ++at) {
        const auto ground = Search(at, walk.y, walk.maxY);
        if (ground && ground->y - walk.y >= walk.minDrop) level = Drops;
      }
    }
    if (level != Flat) return std::nullopt;
    return column;
  }

  // Per walking height, each column's answer (made on first need: few heights
  // recur, those where monsters and characters walk).
  static constexpr int8_t Unknown = 0, Flat = 1, Drops = 2;
  struct LevelRowKey {
    int32_t y, minDrop, maxY;
    bool operator==(const LevelRowKey&) const = default;
  };
  struct LevelRow {
    LevelRowKey key{};
    bool known = false;
    std::vector<int8_t> columns;
  };
  static constexpr size_t LevelRowSlots = 256;
  static size_t LevelRowSlot(const LevelRowKey& key) {
    const auto h = static_cast<uint32_t>(key.y) * 0x85EBCA77u ^
                   static_cast<uint32_t>(key.maxY) * 0xC2B2AE3Du ^
                   static_cast<uint32_t>(key.minDrop) * 0x27D4EB2Fu;
    return (h ^ (h >> 15)) % LevelRowSlots;
  }

  struct Walk {
    WalkKey question{};
    bool known = false;
    int32_t stop = 0;
  };
  static constexpr size_t WalkSlots = 512;
  static size_t WalkSlot(const WalkKey& walk) {
    const auto h = static_cast<uint32_t>(walk.x) * 0x9E3779B1u ^ static_cast<uint32_t>(walk.y) * 0x85EBCA77u ^
                   static_cast<uint32_t>(walk.limit) * 0xC2B2AE3Du ^
                   static_cast<uint32_t>(walk.step) * 0x27D4EB2Fu ^
                   static_cast<uint32_t>(walk.maxY) * 0x165667B1u ^ static_cast<uint32_t>(walk.minDrop);
    return (h ^ (h >> 15)) % WalkSlots;
  }

  struct Answer {
    int32_t x = 0;
    int32_t y = 0;
    int32_t maxY = 0;
    bool known = false;
    std::optional<GroundPoint> ground;
  };
  static constexpr size_t AnswerSlots = 4096;
  static size_t AnswerSlot(int32_t x, int32_t y, int32_t maxY) {
    const auto h = static_cast<uint32_t>(x) * 0x9E3779B1u ^ static_cast<uint32_t>(y) * 0x85EBCA77u ^
                   static_cast<uint32_t>(maxY) * 0xC2B2AE3Du;
    return (h ^ (h >> 15)) % AnswerSlots;
  }

  struct Source {
    const BlockMap* map;
    size_t pointCount;
  };
  struct PointRecord {
    const XYEntity* point;
    int16_t x;
    int16_t y;
  };
  struct Edge {
    int16_t ax, ay, bx, by;
  };
  struct Key {
    const BlockArray* polygons;
    const void* polygonData;
    size_t polygonCount;
    const BlockArray* platforms;
    const void* platformData;
    size_t platformCount;
    bool operator==(const Key&) const = default;
  };

  static Key KeyOf(const BlockArray* polygons, const BlockArray& platforms) {
    return Key{polygons,
               polygons ? polygons->data() : nullptr,
               polygons ? polygons->size() : 0,
               &platforms,
               platforms.data(),
               platforms.size()};
  }

  // A missing list, or a missing point in a list of two or more, breaks the data.
  void Add(const BlockMap* map) {
    sources.push_back(Source{map, map ? map->arrayXY.size() : 0});
    if (map == nullptr) {
      broken = true;
      return;
    }
    const auto& list = map->arrayXY;
    for (const auto& point : list) {
      points.push_back(point ? PointRecord{point.get(), point->cx, point->cy} : PointRecord{nullptr, 0, 0});
    }
    for (size_t k = 0; k + 1 < list.size(); ++k) {
      if (!list[k] || !list[k + 1]) {
        broken = true;
        continue;
      }
      edges.push_back(Edge{list[k]->cx, list[k]->cy, list[k + 1]->cx, list[k + 1]->cy});
    }
  }

  void IndexColumns() {
    if (edges.empty()) return;
    minX = INT32_MAX;
    maxX = INT32_MIN;
    for (const Edge& edge : edges) {
      minX = std::min<int32_t>(minX, std::min(edge.ax, edge.bx));
      maxX = std::max<int32_t>(maxX, std::max(edge.ax, edge.bx));
    }
    const size_t columns = static_cast<size_t>((maxX - minX) / ColumnWidth) + 1;
    const auto columnsOf = [this](const Edge& edge) {
      return std::pair<size_t, size_t>{
          static_cast<size_t>((std::min(edge.ax, edge.bx) - minX) / ColumnWidth),
          static_cast<size_t>((std::max(edge.ax, edge.bx) - minX) / ColumnWidth)};
    };
    columnStart.assign(columns + 1, 0);
    for (const Edge& edge : edges) {
      const auto [first, last] = columnsOf(edge);
      for (size_t c = first; c <= last; ++c) ++columnStart[c + 1];
    }
    for (size_t c = 0; c < columns; ++c) columnStart[c + 1] += columnStart[c];
    columnEdges.resize(columnStart[columns]);
    std::vector<uint32_t> fill(columnStart.begin(), columnStart.end() - 1);
    for (uint32_t i = 0; i < edges.size(); ++i) {
      const auto [first, last] = columnsOf(edges[i]);
      for (size_t c = first; c <= last; ++c) columnEdges[fill[c]++] = i;
    }
  }

  std::vector<Source> sources;
  std::vector<PointRecord> points;
  bool broken = false;
  std::vector<Edge> edges;
  int32_t minX = 0;
  int32_t maxX = -1;
  std::vector<uint32_t> columnStart;
  std::vector<uint32_t> columnEdges;
  Key key{};
  uint64_t trustedScope = 0;
  // Direct-mapped by the question; made on the first search.
  mutable std::vector<Answer> answers;
  mutable std::vector<Walk> walks;
  mutable std::vector<LevelRow> levelRows;
};

// Inside a steady scope, after the first search, the index is trusted at the
// cost of comparing its key: that check stays inline in each search.
inline const XYBlockMap::GroundIndex& XYBlockMap::CurrentGroundIndex(
    const BlockArray& platformSegments) const {
  const GroundIndex* index = groundIndex.get();
  const uint64_t scope = steadyDepth > 0 ? steadyScopeId : 0;
  if (index != nullptr && index->IsTrusted(blocks.get(), platformSegments, scope)) [[likely]] {
    return *index;
  }
  return CheckedGroundIndex(platformSegments, scope);
}

const XYBlockMap::GroundIndex& XYBlockMap::CheckedGroundIndex(const BlockArray& platformSegments,
                                                              uint64_t scope) const {
  const BlockArray* polygons = blocks.get();
  if (!groundIndex || !groundIndex->Matches(polygons, platformSegments)) {
    groundIndex = std::make_shared<GroundIndex>(polygons, platformSegments);
  }
  groundIndex->Trust(polygons, platformSegments, scope);
  return *groundIndex;
}

std::optional<XYBlockMap::GroundPoint> XYBlockMap::GroundPointBelow(
    int32_t x, int32_t y, int32_t maxY, const BlockArray& platformSegments) const {
  return CurrentGroundIndex(platformSegments).FindBelow(x, y, maxY);
}

int32_t XYBlockMap::WalkBeforeDrop(int32_t x, int32_t step, int32_t limit, int32_t y, int32_t minDrop,
                                   int32_t maxY, const BlockArray& platformSegments) const {
  return CurrentGroundIndex(platformSegments).WalkBeforeDrop(x, step, limit, y, minDrop, maxY);
}

std::optional<XYBlockMap::GroundPoint> XYBlockMap::GroundPointBelow(int32_t x, int32_t y) const {
  const WorldState& world = WorldState::Current();
  return GroundPointBelow(x, y, world.MapMaxY(), world.PlatformSegments());
}

std::shared_ptr<XYEntity> XYBlockMap::FindGroundBelow(int32_t x, int32_t y, int32_t maxY,
                                                      const BlockArray& platformSegments) const {
  const auto ground = GroundPointBelow(x, y, maxY, platformSegments);
  return ground ? XYEntity::Create(ground->x, ground->y) : nullptr;
}

std::shared_ptr<XYEntity> XYBlockMap::FindGroundBelow(int32_t x, int32_t y) const {
  const auto ground = GroundPointBelow(x, y);
  return ground ? XYEntity::Create(ground->x, ground->y) : nullptr;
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
