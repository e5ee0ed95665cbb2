/*
 * Checks how walking routes are found and then followed, comparing whole routes as plain
 * coordinate pairs. PathFindTask::FindRoute is tried on FakeWorld, whose obstacles and path chains
 * are set by hand, and on map files that MapDataWriter writes and GameScreen loads from the cache,
 * since border strips and floors come into play there. MoveSmart is tested below that level: first
 * its search for a simple path around a wall, then the hand-over of path points to the shared
 * player, which relies on its pointMove being cleared between points.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "WorldTestSupport.h"
#include "data/CacheStore.h"
#include "data/DataCenter.h"
#include "data/GameSettings.h"
#include "data/MapTemplate.h"
#include "game/GameScreen.h"
#include "mapdata/MapDataWriter.h"
#include "mapdata/SampleMaps.h"
#include "net/SessionTestSupport.h"
#include "world/Character.h"
#include "world/MovePoint.h"
#include "world/MoveSmart.h"
#include "world/NavigationTarget.h"
#include "world/PathFindTask.h"

namespace Nuvero::Game::Testing {
namespace {

using Tools::MapDataWriter;
using Tools::MapDescription;
using Points = std::vector<std::pair<int32_t, int32_t>>;

// Flattens the route into pairs because comparing the shared pointers would compare addresses, not
// coordinates.
Points Xy(const std::vector<std::shared_ptr<XYEntity>>& route) {
  Points points;
  for (const auto& p : route) points.emplace_back(p->cx, p->cy);
  return points;
}

Points Route(int32_t sx, int32_t sy, int32_t ex, int32_t ey) {
  return Xy(PathFindTask::FindRoute(XYEntity::Create(sx, sy), XYEntity::Create(ex, ey)));
}

// The game screen on a map written by the map-file maker.
class MakerMapTest : public ::testing::Test, public SessionFixture {
 protected:
  // The order matters: the old screen is dropped before GetInstance supplies the one used here,
  // and the connection must count as established before it is installed. The table is resized to 8
  // so that index 7, the map ID used here, exists.
  void SetUp() override {
    GameScreen::ResetForTests();
    GameSettings::ResetForTests();
    DataCenter::GetInstance().dataUrl = "http://127.0.0.1:1/";
    connection = std::make_shared<ServerConnection>("memory", 0);
    ASSERT_TRUE(connection->TryMarkEstablished());
    Session::GetInstance().InstallConnectionForTests(connection);
    screen = GameScreen::GetInstance();
    screen->mapID = 7;
    auto& templates = DataCenter::GetInstance().mapTemplates;
    templates.resize(8);
    templates[7] = std::make_shared<MapTemplate>(7);
  }
  void TearDown() override {
    GameScreen::ResetForTests();
    DataCenter::ResetForTests();
  }
  // The cache key must carry the same number as screen->mapID. The width check shows that the
  // written map was really loaded; being an ASSERT inside a helper, it leaves only Load on
  // failure, and the calling test goes on.
  void Load(const MapDescription& map) {
    CacheStore::Write("arr_map_7", MapDataWriter::Write(map));
    screen->CreateMap();
    ASSERT_EQ(screen->maxX, map.width);
  }
  // With the floor at y 400, a point standing on it has y 399, which is why the routes below start
  // at 399.
  static MapDescription Floor(int16_t width, int16_t floorY = 400) {
    MapDescription map;
    map.width = width;
    map.height = 600;
    map.AddFloor({{16, floorY}, {static_cast<int16_t>(width - 16), floorY}});
    return map;
  }
  std::shared_ptr<GameScreen> screen;
  std::shared_ptr<ServerConnection> connection;
};

// On a 1000 px wide map the left band is 15 to 45 and the right band 955 to 985. So 5 rises to 15,
// 48 drops to 45 and 990 drops to 985, while 955 already lies on its band's limit and 500 is in
// neither edge zone.
TEST(PathSearchTest, EdgeDestinationsAreClampedIntoTheirBand) {
  FakeWorld world(1000, 600);
  for (const auto& [x, endX] :
       std::vector<std::pair<int32_t, int32_t>>{{5, 15}, {48, 45}, {990, 985}, {955, 955}, {500, 500}}) {
    const auto route = Route(500, 399, x, 399);
    ASSERT_GE(route.size(), 2u);
    EXPECT_EQ(route.back().first, endX) << x;
  }
}

TEST_F(MakerMapTest, BorderStripsPushClampedEdgeDestinationsBackIntoTheMap) {
  // The clamped points lie in the border blocks; the free-point search moves them
  // 10 px inward, still inside their edge bands.
  Load(Floor(1000));
  // 5 is first clamped to 15, then moved to 25; on the other side 990 becomes 985, then 975.
  EXPECT_EQ(Route(500, 399, 5, 399).back().first, 25);
  EXPECT_EQ(Route(500, 399, 990, 399).back().first, 975);
}

TEST_F(MakerMapTest, OnANarrowMapOnlyTheLeftEdgeCounts) {
  // An edge destination is put on the floor below it; any other keeps its height.
  Load(Floor(200));
  EXPECT_EQ(Route(100, 399, 30, 300).back(), std::make_pair(30, 399));
  // 180 is only 20 px from the right border of the 200 px map, yet it is treated as an ordinary
  // destination and stays at y 300.
  EXPECT_EQ(Route(100, 399, 180, 300).back(), std::make_pair(180, 300));
}

TEST_F(MakerMapTest, EdgeDestinationsLandOnAFloorWithin120Pixels) {
  Load(Floor(1000));
  // From y 300 the floor at 400 is 100 px below, so the point drops to 399. From 270 it is 130 px
  // below, out of reach, and the height stays.
  EXPECT_EQ(Route(500, 399, 30, 300).back(), std::make_pair(30, 399));
  EXPECT_EQ(Route(500, 399, 30, 270).back(), std::make_pair(30, 270));
}

// The wall fills the full height between the two points and the map has no path chains to lead
// around it, so the search falls back to start and end alone instead of returning an empty route.
TEST_F(MakerMapTest, AWallWithoutChainsGivesTheStraightPair) {
  auto map = Floor(1000);
  map.AddWall(480, 0, 520, 600);
  Load(map);
  // The extra parentheses keep the commas inside the braces from splitting the macro's arguments.
  EXPECT_EQ(Route(200, 399, 800, 399), (Points{{200, 399}, {800, 399}}));
}

// The wall blocks the direct line, so the route uses the chain at y 100. It joins at (900, 100),
// straight above the start on the segment 750 to 950, passes the vertices 750 and 500, and leaves
// at (300, 100) on the segment 250 to 500. The end vertices 50 and 950 are not visited.
TEST(PathSearchTest, ChainRouteEntersAndLeavesOnTheNearestSegments) {
  FakeWorld world(1000, 600);
  world.obstacles = Obstacles({Poly({{480, 0}, {520, 0}, {520, 600}, {480, 600}, {480, 0}})});
  world.paths = {Poly({{50, 100}, {250, 100}, {500, 100}, {750, 100}, {950, 100}})};
  EXPECT_EQ(Route(900, 300, 300, 300),
            (Points{{900, 300}, {900, 100}, {750, 100}, {500, 100}, {300, 100}, {300, 300}}));
}

TEST(PathSearchTest, SimplePathsCornersAndClimbs) {
  FakeWorld world(1000, 600);
  const auto wall = Poly({{480, 200}, {520, 200}, {520, 600}, {480, 600}, {480, 200}});
  world.obstacles = Obstacles({wall});
  const auto simple = [](int32_t fx, int32_t fy, int32_t tx, int32_t ty) -> Points {
    const auto path = MoveSmart::FindSimplePath(XYEntity::Create(fx, fy), XYEntity::Create(tx, ty), false);
    // A search without result returns null, which is turned into an empty list so that it can be
    // compared like the others.
    return path ? Xy(*path) : Points{};
  };
  // Same line, wall between: the corners are the end points, so it climbs 12 px at a time over the wall.
  EXPECT_EQ(simple(200, 300, 800, 300), (Points{{200, 300}, {200, 192}, {800, 192}, {800, 300}}));
  // Clear: straight.
  EXPECT_EQ(simple(200, 100, 800, 150), (Points{{200, 100}, {800, 150}}));
  // Under the wall's top, one corner above it.
  EXPECT_EQ(simple(200, 150, 800, 300), (Points{{200, 150}, {800, 150}, {800, 300}}));
  // The higher point under y 32: no climb height is left.
  world.obstacles = Obstacles({Poly({{480, 0}, {520, 0}, {520, 600}, {480, 600}, {480, 0}})});
  EXPECT_EQ(simple(200, 31, 800, 300), Points{});
}

TEST(PathSearchTest, FollowPathHandsOutOnePointAtATime) {
  FakeWorld world(1000, 600);
  auto me = Character::GetInstance();
  me->SetXY(100, 300);
  me->speedMove = 4;
  MoveSmart::Reset();
  // This is a reference to MoveSmart's own list, so assigning to it sets the path that FollowPath
  // reads, and its emptiness can be checked later.
  auto& path = MoveSmart::GetPath();
  path = {XYEntity::Create(100, 300), XYEntity::Create(200, 300), XYEntity::Create(300, 300)};
  MoveSmart::FollowPath();
  ASSERT_NE(me->pointMove, nullptr);
  // The first path point is where the player already stands, so the first target handed out is the
  // second point.
  EXPECT_EQ(me->pointMove->cx, 200);
  EXPECT_EQ(me->status, Entity::StatusMoving);
  const auto first = me->pointMove;
  MoveSmart::FollowPath();
  // While pointMove is still set, a further call leaves the same object in place and does not skip
  // ahead.
  EXPECT_EQ(me->pointMove, first);
  // Clearing pointMove stands for the arrival at the point; only then is the next one handed out.
  // Once the last has been used up, the next call empties the path.
  me->pointMove.reset();
  MoveSmart::FollowPath();
  EXPECT_EQ(me->pointMove->cx, 300);
  me->pointMove.reset();
  MoveSmart::FollowPath();
  EXPECT_TRUE(path.empty());

  path = {XYEntity::Create(1, 1)};
  MoveSmart::Cancel();
  // The path is filled again after Cancel, so the following check is about what FollowPath does
  // with it, not about Cancel having emptied it.
  path = {XYEntity::Create(1, 1)};
  MoveSmart::FollowPath();
  EXPECT_TRUE(path.empty());
}

// The constructor is also given 5, 7, 100 and 200, but both ids remain -1 and x remains 0.
TEST(PathSearchTest, TheSideQuestTargetKeepsOnlyNpcMapAndKind) {
  const NavigationTarget target(3, 5, 7, 12, 100, 200, 4);
  EXPECT_EQ(target.itemId, -1);
  EXPECT_EQ(target.mobId, -1);
  EXPECT_EQ(target.x, 0);
  EXPECT_EQ(target.npcId, 3);
  EXPECT_EQ(target.destinationMapId, 12);
  EXPECT_EQ(target.sideQuestType, 4);
}

}  // namespace
}  // namespace Nuvero::Game::Testing
