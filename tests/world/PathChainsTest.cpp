#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <vector>

#include "net/NetTestSupport.h"
#include "world/PathChains.h"

namespace Nuvero::Game {
namespace {

using P = std::shared_ptr<XYEntity>;

P Pt(int32_t x, int32_t y) {
  return XYEntity::Create(x, y);
}

MapLine Line(std::vector<P> points) {
  MapLine line;
  line.arrayXY = std::move(points);
  return line;
}

// Each chain as its points' identities, in order.
std::vector<std::vector<XYEntity*>> Shape(const PathChains::Chains& chains) {
  std::vector<std::vector<XYEntity*>> shape;
  for (const auto& chain : chains) {
    std::vector<XYEntity*> points;
    for (const auto& point : chain->arrayXY) points.push_back(point.get());
    shape.push_back(points);
  }
  return shape;
}

TEST(PathChainsTest, StraightLineGivesOneChainTheLastTracedStays) {
  const P a = Pt(0, 0), b = Pt(50, 0), c = Pt(100, 0);
  const auto chains = PathChains::Build({Line({a, b, c})});
  // Traced once from each end; of the two the one nearest the end of the list (from c) stays.
  EXPECT_EQ(Shape(chains), (std::vector<std::vector<XYEntity*>>{{c.get(), b.get(), a.get()}}));
}

TEST(PathChainsTest, LoneEdgeAndSeparateLines) {
  const P a = Pt(0, 0), b = Pt(30, 0);
  EXPECT_EQ(Shape(PathChains::Build({Line({a, b})})),
            (std::vector<std::vector<XYEntity*>>{{a.get(), b.get()}}));
  // Ends 10 px apart are different points: two chains. Equal coordinates but
  // separate objects are not joined either (points are compared as objects).
  const P c = Pt(40, 0), d = Pt(90, 0), e = Pt(90, 0), f = Pt(120, 0);
  EXPECT_EQ(PathChains::Build({Line({a, b}), Line({c, d})}).size(), 2u);
  EXPECT_EQ(PathChains::Build({Line({c, d}), Line({e, f})}).size(), 2u);
}

TEST(PathChainsTest, JunctionOfThreeLinesJoinsEachPairOfEnds) {
  const P j = Pt(50, 50), a = Pt(0, 50), b = Pt(100, 50), c = Pt(50, 100);
  const auto chains = PathChains::Build({Line({a, j}), Line({b, j}), Line({c, j})});
  ASSERT_EQ(chains.size(), 3u);
  std::set<std::set<XYEntity*>> ends;
  for (const auto& chain : chains) {
    ASSERT_EQ(chain->arrayXY.size(), 3u);
    EXPECT_EQ(chain->arrayXY[1], j);
    ends.insert({chain->arrayXY.front().get(), chain->arrayXY.back().get()});
  }
  EXPECT_EQ(ends,
            (std::set<std::set<XYEntity*>>{{a.get(), b.get()}, {a.get(), c.get()}, {b.get(), c.get()}}));
}

TEST(PathChainsTest, TraceFromEdgeStartsOnlyAtFreeEnds) {
  const P a = Pt(0, 0), b = Pt(10, 0), c = Pt(20, 0), d = Pt(30, 0);
  const std::vector<PathChains::Edge> edges = {{a, b}, {b, c}, {c, d}};
  PathChains::Chains out;
  EXPECT_TRUE(PathChains::TraceChainFromEdge(b, c, edges, out));
  EXPECT_TRUE(out.empty()) << "an inner edge starts no chain";
  EXPECT_TRUE(PathChains::TraceChainFromEdge(c, d, edges, out));
  EXPECT_EQ(Shape(out), (std::vector<std::vector<XYEntity*>>{{d.get(), c.get(), b.get(), a.get()}}));
  out.clear();
  EXPECT_TRUE(PathChains::ExtendPathChain(edges, {a}, out));
  EXPECT_TRUE(out.empty()) << "fewer than two points";
}

TEST(PathChainsTest, LoopsTerminateWithoutRevisitingAPoint) {
  // A triangle reached from a free end, and a cycle with no free end.
  const P t = Pt(0, 0), a = Pt(10, 0), b = Pt(20, 0), c = Pt(15, 10);
  const auto chains = PathChains::Build({Line({t, a}), Line({a, b, c, a})});
  // From t both ways round the triangle, (t, a, b, c) and (t, a, c, b), each
  // ending before it would come back to a; over the same points, the later stays.
  EXPECT_EQ(Shape(chains), (std::vector<std::vector<XYEntity*>>{{t.get(), a.get(), c.get(), b.get()}}));
  PathChains::Chains out;
  EXPECT_TRUE(PathChains::ExtendPathChain({{t, a}, {a, b}, {b, c}, {c, a}}, {t, a}, out));
  EXPECT_EQ(Shape(out), (std::vector<std::vector<XYEntity*>>{{t.get(), a.get(), b.get(), c.get()},
                                                             {t.get(), a.get(), c.get(), b.get()}}));
  EXPECT_TRUE(PathChains::Build({Line({a, b, c, a})}).empty());
}

TEST(PathChainsTest, ChainsAreCappedPerMapWithOneLogLine) {
  // A star of 70 arms gives 70 x 69 chains before duplicates go: more than the cap.
  const P hub = Pt(500, 500);
  std::vector<MapLine> lines;
  for (int32_t i = 0; i < 70; ++i) lines.push_back(Line({Pt(i, 0), hub}));
  Testing::LogCapture log;
  const auto chains = PathChains::Build(lines);
  EXPECT_LE(chains.size(), PathChains::MaxChainsPerMap);
  EXPECT_GE(chains.size(), 2000u);
  EXPECT_EQ(log.CountContaining("path chains"), 1);
}

TEST(PathChainsTest, BorderBlocksFenceTheMap) {
  const auto blocks = PathChains::CreateBorderBlocks(1000, 600);
  ASSERT_EQ(blocks.size(), 6u);
  const auto& right = blocks[0]->arrayXY;
  ASSERT_EQ(right.size(), 5u);
  EXPECT_EQ(right.front()->cx, 985);
  EXPECT_EQ(right.front()->cy, -50);
  EXPECT_EQ(right[2]->cx, 1050);
  EXPECT_EQ(right[2]->cy, 650);
  EXPECT_EQ(right.back()->cx, right.front()->cx);
  EXPECT_EQ(right.back()->cy, right.front()->cy);
  EXPECT_TRUE(blocks[1]->ContainsPoint(500, 590));  // bottom strip
  EXPECT_TRUE(blocks[2]->ContainsPoint(10, 300));   // left strip
  EXPECT_TRUE(blocks[3]->ContainsPoint(500, 10));   // top strip
  EXPECT_TRUE(blocks[4]->ContainsPoint(990, 10));   // top-right corner
  EXPECT_TRUE(blocks[5]->ContainsPoint(-20, -20));  // top-left corner
  for (const auto& block : blocks) EXPECT_FALSE(block->ContainsPoint(500, 300));
}

}  // namespace
}  // namespace Nuvero::Game
