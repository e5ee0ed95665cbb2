#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <vector>

#include "WorldTestSupport.h"
#include "core/Utils.h"
#include "world/Character.h"
#include "world/DataBlockMap.h"
#include "world/GroundSearch.h"
#include "world/XYBlockMap.h"

namespace Nuvero::Game {
namespace {

using Testing::FakeWorld;
using Testing::Obstacles;
using Testing::Poly;

std::shared_ptr<BlockMap> Square() {
  return Poly({{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}});
}

std::shared_ptr<BlockMap> ReversedSquare() {
  return Poly({{0, 0}, {0, 10}, {10, 10}, {10, 0}, {0, 0}});
}

TEST(BlockMapTest, PointInPolygon) {
  struct Case {
    int32_t x, y;
    bool inSquare, inReversed;
  };
  // Wound the other way, every edge but the one a point lies on puts it
  // outside: the reversed square holds no point at all, its edges included.
  const auto square = Square(), reversed = ReversedSquare();
  for (const Case& c :
       {Case{5, 5, true, false}, Case{0, 0, true, false}, Case{10, 10, true, false}, Case{5, 0, true, false},
        Case{10, 5, true, false}, Case{0, 7, true, false}, Case{11, 5, false, false},
        Case{5, -1, false, false}, Case{-70000, 5, false, false}}) {
    EXPECT_EQ(square->ContainsPoint(c.x, c.y), c.inSquare) << c.x << ", " << c.y;
    EXPECT_EQ(reversed->ContainsPoint(c.x, c.y), c.inReversed) << c.x << ", " << c.y;
  }
}

TEST(BlockMapTest, OpenAndDegeneratePolygons) {
  // Without the closing point the left side is open: points beyond it are inside.
  const auto open = Poly({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
  EXPECT_TRUE(open->ContainsPoint(-100, 5));
  EXPECT_FALSE(Square()->ContainsPoint(-100, 5));
  // Zero or one point: every point is inside, so such an obstacle blocks the map.
  EXPECT_TRUE(Poly({})->ContainsPoint(123, -456));
  EXPECT_TRUE(Poly({{3, 3}})->ContainsPoint(-9, 9));
  EXPECT_TRUE(Obstacles({Poly({{3, 3}})})->IsBlocked(700, 700));
  // A missing point answers outside.
  auto broken = Square();
  broken->arrayXY[2] = nullptr;
  EXPECT_FALSE(broken->ContainsPoint(5, 5));
}

TEST(BlockMapTest, LargeCoordinatesDoNotOverflowTheCrossProduct) {
  // Edges of 65535 px against a point 2^31 away: 32-bit products would wrap.
  const auto wide =
      Poly({{-32768, -32768}, {32767, -32768}, {32767, 32767}, {-32768, 32767}, {-32768, -32768}});
  EXPECT_TRUE(wide->ContainsPoint(0, 0));
  EXPECT_FALSE(wide->ContainsPoint(2147483647, 0));
  EXPECT_FALSE(wide->ContainsPoint(0, -2147483647 - 1));
}

TEST(BlockMapTest, CopyIsDeep) {
  const auto source = Square();
  const auto copy = source->Clone();
  ASSERT_EQ(copy->arrayXY.size(), 5u);
  copy->arrayXY[1]->SetXY(99, 99);
  EXPECT_EQ(source->arrayXY[1]->cx, 10);
  EXPECT_NE(copy->arrayXY[0], source->arrayXY[0]);
}

TEST(BlockMapTest, IntersectionsGoInEdgeOrder) {
  const auto square = Square();
  // A horizontal segment from the right crosses edge 1 (x = 10) nearer its start than edge 3 (x = 0).
  const XYEntity from(20, 5), to(-5, 5);
  const auto all = square->GetIntersections(from, to);
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0]->cx, 10);
  EXPECT_EQ(all[1]->cx, 0);
  // From the left the nearest crossing is edge 3, but the first is still edge 1.
  const auto first = square->GetFirstIntersection(XYEntity(-5, 5), XYEntity(20, 5));
  ASSERT_TRUE(first);
  EXPECT_EQ(first->cx, 10);
  EXPECT_EQ(first->cy, 5);
  EXPECT_EQ(square->GetFirstIntersection(XYEntity(20, 20), XYEntity(30, 30)), nullptr);
  // Through a corner: both edges that share it.
  EXPECT_EQ(square->GetIntersections(XYEntity(-5, -5), XYEntity(5, 5)).size(), 2u);
}

TEST(XYBlockMapTest, NullOrEmptyBlocksNothing) {
  XYBlockMap none;
  EXPECT_FALSE(none.IsBlocked(5, 5));
  XYBlockMap empty(std::make_shared<XYBlockMap::BlockArray>());
  EXPECT_FALSE(empty.IsBlocked(5, 5));
  // Its ground search still finds the platforms.
  const std::vector<std::shared_ptr<BlockMap>> floors = {Poly({{0, 50}, {100, 50}})};
  const auto ground = none.FindGroundBelow(10, 0, 200, floors);
  ASSERT_TRUE(ground);
  EXPECT_EQ(ground->cy, 50);
}

TEST(XYBlockMapTest, FindFreePointTakesTheRightNeighbourBeforeTheLower) {
  // (5, 5) is the corner of its obstacle: both the right and the lower neighbour are free.
  const auto corner = Poly({{0, 0}, {5, 0}, {5, 5}, {0, 5}, {0, 0}});
  const auto single = Obstacles({corner});
  ASSERT_TRUE(single->IsBlocked(5, 5));
  ASSERT_FALSE(single->IsBlocked(5, 6));
  auto free = single->FindFreePoint(5, 5);
  EXPECT_EQ(free->cx, 6);
  EXPECT_EQ(free->cy, 5);
  // A free point comes back as it is.
  free = single->FindFreePoint(40, 41);
  EXPECT_EQ(free->cx, 40);
  EXPECT_EQ(free->cy, 41);
  // Right side walled off: the lower neighbour is next.
  const auto walled = Obstacles({corner, Poly({{6, 0}, {8, 0}, {8, 5}, {6, 5}, {6, 0}})});
  free = walled->FindFreePoint(5, 5);
  EXPECT_EQ(free->cx, 5);
  EXPECT_EQ(free->cy, 6);
  // The square: from its middle the ring at distance 6 leaves it on the right.
  free = Obstacles({Square()})->FindFreePoint(5, 5);
  EXPECT_EQ(free->cx, 11);
  EXPECT_EQ(free->cy, 5);
  // Everything blocked: the start point.
  free = Obstacles({Poly({})})->FindFreePoint(7, 8);
  EXPECT_EQ(free->cx, 7);
  EXPECT_EQ(free->cy, 8);
}

TEST(XYBlockMapTest, FindGroundBelow) {
  FakeWorld world(300, 200);
  const auto blocks = Obstacles({Poly({{0, 150}, {300, 150}, {300, 190}, {0, 190}, {0, 150}})});
  world.platforms = {Poly({{0, 120}, {300, 120}}), Poly({{0, 80}, {300, 80}}), Poly({{0, 20}, {300, 20}})};
  // The higher of the floors below wins; the one above is never taken.
  auto ground = blocks->FindGroundBelow(100, 50);
  ASSERT_TRUE(ground);
  EXPECT_EQ(ground->cy, 80);
  // Exactly on a floor: that point, at distance 0.
  ground = blocks->FindGroundBelow(100, 120);
  ASSERT_TRUE(ground);
  EXPECT_EQ(ground->cy, 120);
  // Below every floor, the obstacle's top and then its bottom edge.
  ground = blocks->FindGroundBelow(100, 130);
  ASSERT_TRUE(ground);
  EXPECT_EQ(ground->cy, 150);
  // Past the map's bottom + 10 nothing is met.
  EXPECT_EQ(blocks->FindGroundBelow(100, 195), nullptr);
  // A broken polygon (a missing point) means no ground.
  blocks->blocks->front()->arrayXY[1] = nullptr;
  EXPECT_EQ(blocks->FindGroundBelow(100, 100), nullptr);
  // Without any installed world: 0 x 0, no platforms.
  EXPECT_EQ(XYBlockMap().FindGroundBelow(1, 1, 0, {}), nullptr);
}

// The search against the plain rule, written out: every crossing of every edge
// in collection order, the first of the nearest kept. Random polygons, lines
// and starts, with slanted, vertical and overlapping edges among them.
TEST(XYBlockMapTest, FindGroundBelowEqualsTheFullScan) {
  Utils::SeedRandom(2029);
  auto blocks = std::make_shared<XYBlockMap::BlockArray>();
  std::vector<std::shared_ptr<BlockMap>> floors;
  auto randomLine = [](int32_t points) {
    auto line = std::make_shared<BlockMap>();
    for (int32_t i = 0; i < points; ++i)
      line->arrayXY.push_back(XYEntity::Create(Utils::NextInt(0, 300), Utils::NextInt(0, 200)));
    return line;
  };
  for (int32_t i = 0; i < 12; ++i) blocks->push_back(randomLine(2 + Utils::NextInt(5)));
  for (int32_t i = 0; i < 12; ++i) floors.push_back(randomLine(2 + Utils::NextInt(2)));
  floors.push_back(Poly({{40, 90}, {40, 150}}));  // vertical, on a start's own x
  const XYBlockMap set(blocks);
  int32_t hits = 0;
  for (int32_t q = 0; q < 400; ++q) {
    const int32_t x = q % 100 == 0 ? 40 : Utils::NextInt(-10, 310), y = Utils::NextInt(-10, 210);
    const XYEntity from(x, y), to(x, 200 + 10);
    std::shared_ptr<XYEntity> expected;
    auto offer = [&](const BlockMap& line) {
      for (const auto& point : line.GetIntersections(from, to)) {
        if (!expected || std::abs(point->cy - y) < std::abs(expected->cy - y)) expected = point;
      }
    };
    for (const auto& block : *blocks) offer(*block);
    for (const auto& line : floors) offer(*line);
    const auto found = set.FindGroundBelow(x, y, 200, floors);
    ASSERT_EQ(found == nullptr, expected == nullptr) << x << ", " << y;
    if (found) {
      ++hits;
      EXPECT_EQ(found->cx, expected->cx) << x << ", " << y;
      EXPECT_EQ(found->cy, expected->cy) << x << ", " << y;
    }
  }
  EXPECT_GT(hits, 100);
}

// Fixed answers on a small scene: a box over 40..72 x 100..140, a slanted line
// from (0, 60) to (128, 92) and a floor over 64..200 at y 120. The points sit on
// and around the ends of the edges, where the search's columns of the map meet.
TEST(XYBlockMapTest, FindGroundBelowOnATableOfPoints) {
  const auto box = Obstacles({Poly({{40, 100}, {72, 100}, {72, 140}, {40, 140}, {40, 100}})});
  const std::vector<std::shared_ptr<BlockMap>> lines = {Poly({{0, 60}, {128, 92}}),
                                                        Poly({{64, 120}, {200, 120}})};
  struct Case {
    int32_t x, y, maxY;
    bool found;
    int32_t groundY;
  };
  for (const Case& c : {
           Case{10, 0, 200, true, 62},      // the slanted line, truncated from 62.5
           Case{31, 0, 200, true, 67},      // 67.75
           Case{32, 0, 200, true, 68},      // exactly on a column edge
           Case{33, 0, 200, true, 68},      // 68.25
           Case{0, 0, 200, true, 60},       // the line's first point
           Case{40, 0, 200, true, 70},      // the line before the box's top; its side runs along the ray
           Case{40, 80, 200, true, 100},    // below the line: the box's top
           Case{72, 101, 200, true, 120},   // inside the box: the floor before its bottom
           Case{60, 101, 200, true, 140},   // inside the box, left of the floor: its bottom
           Case{100, 85, 200, true, 85},    // exactly on the line
           Case{200, 120, 200, true, 120},  // the floor's last point
           Case{100, 130, 200, false, 0},   // below everything
           Case{201, 0, 200, false, 0},     // right of every edge
           Case{-5, 0, 200, false, 0},      // left of every edge
           Case{100, 0, 75, true, 85},      // the line is at the map's bottom + 10
           Case{100, 0, 74, false, 0},      // ... and now below it
           Case{100, 215, 100, true, 120},  // below the bottom the ray runs upwards, nearest first
       }) {
    const auto ground = box->FindGroundBelow(c.x, c.y, c.maxY, lines);
    ASSERT_EQ(ground != nullptr, c.found) << c.x << ", " << c.y;
    if (!ground) continue;
    EXPECT_EQ(ground->cx, c.x) << c.x << ", " << c.y;
    EXPECT_EQ(ground->cy, c.groundY) << c.x << ", " << c.y;
  }
}

// The search remembers the geometry it indexed: points moved or replaced in
// place, and other line lists, are noticed; inside a steady scope a list of
// another size is still noticed.
TEST(XYBlockMapTest, FindGroundBelowNoticesChangedGeometry) {
  const auto set = Obstacles({Poly({{0, 150}, {300, 150}})});
  std::vector<std::shared_ptr<BlockMap>> lines = {Poly({{0, 100}, {300, 100}})};
  ASSERT_EQ(set->FindGroundBelow(50, 0, 200, lines)->cy, 100);
  lines[0]->arrayXY[0]->SetXY(0, 90);
  lines[0]->arrayXY[1]->SetXY(300, 90);
  EXPECT_EQ(set->FindGroundBelow(50, 0, 200, lines)->cy, 90);
  lines[0]->arrayXY[1] = XYEntity::Create(300, 110);
  EXPECT_EQ(set->FindGroundBelow(150, 0, 200, lines)->cy, 100);
  lines[0] = Poly({{0, 80}, {300, 80}});
  EXPECT_EQ(set->FindGroundBelow(50, 0, 200, lines)->cy, 80);
  EXPECT_EQ(set->FindGroundBelow(50, 0, 200, {})->cy, 150);
  set->blocks->front()->arrayXY[0]->SetXY(0, 140);
  set->blocks->front()->arrayXY[1]->SetXY(300, 140);
  EXPECT_EQ(set->FindGroundBelow(50, 0, 200, {})->cy, 140);
  {
    const XYBlockMap::SteadyGeometryScope steady;
    EXPECT_EQ(set->FindGroundBelow(50, 0, 200, lines)->cy, 80);
    lines.push_back(Poly({{0, 20}, {300, 20}}));
    EXPECT_EQ(set->FindGroundBelow(50, 0, 200, lines)->cy, 20);
    set->blocks = std::make_shared<XYBlockMap::BlockArray>();
    EXPECT_EQ(set->FindGroundBelow(50, 30, 200, lines)->cy, 80);
  }
  // Outside the scope an edit in place is noticed again.
  lines[1]->arrayXY[0]->SetXY(0, 60);
  lines[1]->arrayXY[1]->SetXY(300, 60);
  EXPECT_EQ(set->FindGroundBelow(50, 30, 200, lines)->cy, 60);
}

// Answers asked again (the same point, or the same point over another height)
// are the first ones, whatever came between; the value search and the
// character's search give the same points as the entity searches.
TEST(XYBlockMapTest, FindGroundBelowAnswersAgainAlike) {
  FakeWorld world(300, 200);
  world.obstacles = Obstacles({Poly({{0, 150}, {300, 150}, {300, 190}, {0, 190}, {0, 150}})});
  world.platforms = {Poly({{0, 60}, {128, 92}}), Poly({{64, 120}, {200, 120}}), Poly({{0, 100}, {300, 101}})};
  struct Query {
    int32_t x, y, maxY;
  };
  std::vector<Query> queries;
  Utils::SeedRandom(76);
  // More questions than the search keeps answers for, so that later ones take
  // the places of earlier ones.
  for (int32_t q = 0; q < 9000; ++q) {
    queries.push_back({Utils::NextInt(-10, 310), Utils::NextInt(-10, 210), q % 3 == 0 ? 120 : 200});
  }
  std::vector<std::optional<XYBlockMap::GroundPoint>> first;
  for (const Query& q : queries)
    first.push_back(world.obstacles->GroundPointBelow(q.x, q.y, q.maxY, world.platforms));
  int32_t found = 0;
  for (size_t round = 0; round < 2; ++round) {
    for (size_t i = queries.size(); i-- > 0;) {
      const Query& q = queries[i];
      const auto entity = world.obstacles->FindGroundBelow(q.x, q.y, q.maxY, world.platforms);
      const auto point = world.obstacles->GroundPointBelow(q.x, q.y, q.maxY, world.platforms);
      ASSERT_EQ(entity != nullptr, first[i].has_value()) << q.x << ", " << q.y << ", " << q.maxY;
      ASSERT_EQ(point.has_value(), first[i].has_value()) << q.x << ", " << q.y << ", " << q.maxY;
      if (!point) continue;
      ++found;
      EXPECT_EQ(entity->cx, first[i]->x);
      EXPECT_EQ(entity->cy, first[i]->y);
      EXPECT_EQ(point->x, first[i]->x);
      EXPECT_EQ(point->y, first[i]->y);
      // The character's search: the map's height, and ground at least two pixels down.
      const auto own = FindGroundPointBelow(q.x, q.y);
      const auto character = Character::FindGroundBelow(q.x, q.y);
      ASSERT_EQ(own.has_value(), character != nullptr);
      if (own) {
        EXPECT_EQ(own->x, character->cx);
        EXPECT_EQ(own->y, character->cy);
        EXPECT_GE(own->y - q.y, 2);
      }
    }
  }
  EXPECT_GT(found, 1000);
  // Ground one pixel down or level is no ground for a character.
  EXPECT_FALSE(FindGroundPointBelow(150, 119).has_value());
  EXPECT_FALSE(FindGroundPointBelow(150, 120).has_value());
  ASSERT_TRUE(FindGroundPointBelow(150, 98).has_value());
  EXPECT_EQ(FindGroundPointBelow(150, 98)->y, 100);
  // Without a map, none.
  world.obstacles.reset();
  EXPECT_FALSE(FindGroundPointBelow(150, 98).has_value());
  EXPECT_EQ(Character::FindGroundBelow(150, 98), nullptr);
}

// A walker's stop, against the walk asked search by search: random floors with
// gaps, slopes and ledges; walks of both directions and lengths (more than are
// kept), each asked twice; then moved geometry, another height and no map.
TEST(XYBlockMapTest, WalkToEdgeEqualsTheWalkOfSearches) {
  const auto reference = [](int32_t x, int32_t step, int32_t limit, int32_t y) {
    while (!FindGroundPointBelow(x + step, y)) {
      x += step;
      if (step > 0 ? x >= limit : x <= limit) break;
    }
    return x;
  };
  FakeWorld world(400, 220);
  Utils::SeedRandom(208);
  auto blocks = std::make_shared<XYBlockMap::BlockArray>();
  for (int32_t i = 0; i < 10; ++i) {
    const int32_t left = Utils::NextInt(0, 360), top = Utils::NextInt(40, 200);
    const int32_t right = left + Utils::NextInt(5, 80), rise = Utils::NextInt(-6, 6);
    blocks->push_back(
        Poly({{left, top}, {right, top + rise}, {right, top + 20}, {left, top + 20}, {left, top}}));
  }
  world.obstacles = std::make_shared<XYBlockMap>(blocks);
  world.platforms = {Poly({{0, 100}, {150, 100}}), Poly({{170, 100}, {400, 130}}),
                     Poly({{60, 60}, {61, 160}})};
  struct Walk {
    int32_t x, step, limit, y;
  };
  std::vector<Walk> walks = {{0, 5, 400, 98},   {0, 5, 400, 99},   {0, 5, 400, 100},   {200, -5, 0, 98},
                             {150, 5, 150, 98}, {150, 5, 140, 98}, {150, -5, 160, 98}, {-20, 5, 10, 98},
                             {390, 5, 450, 98}, {100, -5, 0, 300}, {100, 5, 300, -30}};
  for (int32_t i = 0; i < 1500; ++i) {
    const int32_t x = Utils::NextInt(-10, 410), reach = Utils::NextInt(0, 120);
    const int32_t step = Utils::NextInt(2) == 0 ? -5 : 5;
    walks.push_back({x, step, x + (step > 0 ? reach : -reach), Utils::NextInt(30, 210)});
  }
  // Walks along level ground and over nothing, where whole columns are crossed at
  // once: steps of other lengths, limits anywhere in a column or before the start.
  for (int32_t i = 0; i < 600; ++i) {
    const int32_t steps[] = {1, 3, 7, 31, 32, 33, 64, -1, -3, -7, -32, -33};
    const int32_t heights[] = {99, 100, 101, 130, 150, 215, 300};
    const int32_t step = steps[i % 12], x = Utils::NextInt(-40, 440);
    walks.push_back({x, step, x + Utils::NextInt(-20, 300) * (step > 0 ? 1 : -1), heights[i % 7]});
  }
  int32_t stopsShort = 0;
  const auto check = [&] {
    for (size_t round = 0; round < 2; ++round) {
      for (const Walk& w : walks) {
        const int32_t expected = reference(w.x, w.step, w.limit, w.y);
        ASSERT_EQ(WalkToEdge(w.x, w.step, w.limit, w.y), expected)
            << w.x << ", " << w.step << ", " << w.limit << ", " << w.y;
        if (w.step > 0 ? expected < w.limit : expected > w.limit) ++stopsShort;
      }
    }
  };
  check();
  EXPECT_GT(stopsShort, 500);
  // Geometry moved in place and replaced, another map height: no stale stop.
  for (const auto& point : world.platforms[0]->arrayXY) point->SetXY(point->cx, point->cy + 7);
  check();
  world.platforms[1] = Poly({{170, 90}, {400, 90}});
  check();
  world.maxY = 120;
  check();
  // Without a map nothing stops a walk short of its limit.
  world.obstacles.reset();
  check();
  EXPECT_EQ(WalkToEdge(0, 5, 12, 98), 15);
  EXPECT_EQ(WalkToEdge(0, -5, 0, 98), -5);
}

TEST(DataBlockMapTest, StartsEmpty) {
  DataBlockMap templ;
  EXPECT_EQ(templ.width, 0);
  EXPECT_EQ(templ.XYBlockMap, nullptr);
}

}  // namespace
}  // namespace Nuvero::Game
