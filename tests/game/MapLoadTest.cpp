/*
 * Builds map files in memory, hands them to the game screen through the cache and checks the world
 * that comes out: its size, obstacles, floors, paths, placed objects, weather and decorations. A
 * test writes bytes under a map id, calls CreateMap, then reads the screen's lists and the frames
 * queued on the memory connection. A whole file must leave that queue empty, while a missing or
 * broken one must end the loading on a fallback floor with a single StepFour request. The screen,
 * settings, icons, log sink and player are shared by the whole process, so the fixture prepares
 * them before a test and puts them back after it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "data/CacheStore.h"
#include "data/DataCenter.h"
#include "data/GameSettings.h"
#include "data/MapTemplate.h"
#include "game/GameScreen.h"
#include "mapdata/MapDataWriter.h"
#include "mapdata/SampleMaps.h"
#include "net/SessionTestSupport.h"
#include "platform/Log.h"
#include "render/IconManager.h"
#include "ui/UiContainer.h"
#include "world/AmbientEffect.h"
#include "world/BlockMap.h"
#include "world/Character.h"
#include "world/DataBlockMap.h"
#include "world/MapObject.h"
#include "world/MapObjectGroup.h"
#include "world/Mob.h"
#include "world/Npc.h"
#include "world/XYBlockMap.h"

namespace Nuvero::Game::Testing::MapLoadTestFile {
namespace {

using Engine::Platform::Log;
using Engine::Platform::LogLevel;
using Tools::MapDataWriter;
using Tools::MapDescription;
using Tools::SampleMaps;
using Bytes = std::vector<uint8_t>;

// The cache key, the template slot and the "mapID=7" text expected in the error log follow from
// this id. Tests that need another map set screen->mapID and write the cache entry themselves,
// because LoadBytes writes under this one.
constexpr int16_t TestMapId = 7;
// The request for the map as it stands in the outgoing queue. Tests compare it with everything
// that was queued, so a second request or an extra frame fails them too.
const Bytes StepFour = {0x91, 0x00, 0x01, 0x04};

// The game screen on a fresh session whose requests stay queued on a memory
// connection, a cache in a temporary folder and a captured log.
class MapLoadTest : public ::testing::Test, public SessionFixture {
 protected:
  void SetUp() override {
    // The resets come before GetInstance below, so the screen the test holds is the one made after
    // them.
    GameScreen::ResetForTests();
    GameSettings::ResetForTests();
    IconManager::ResetForTests();
    // Map downloads find nothing, without leaving the machine.
    DataCenter::GetInstance().dataUrl = "http://127.0.0.1:1/";
    connection = std::make_shared<ServerConnection>("memory", 0);
    // The connection is marked established and installed before a map is loaded, so a request from
    // CreateMap finds it and its bytes can be read back with TakeQueued.
    ASSERT_TRUE(connection->TryMarkEstablished());
    Session::GetInstance().InstallConnectionForTests(connection);
    // The sink captures this fixture by pointer, so it must not outlive it. The previous sink is
    // kept for TearDown to put back.
    oldSink = Log::SetSink([this](LogLevel level, std::string_view line) {
      std::lock_guard lock(logMutex);
      logLines.push_back({level, std::string(line)});
    });
    // The height of 200 matters: the fallback floor is laid at the player's feet, which is where
    // the 200 in the ExpectFallback(200) calls comes from.
    Character::GetInstance()->SetXY(300, 200);
    screen = GameScreen::GetInstance();
    screen->mapID = TestMapId;
    UiContainer::hideControls = false;
  }
  void TearDown() override {
    // Restored first, so that lines logged by the resets below no longer reach this fixture's
    // vector.
    Log::SetSink(oldSink);
    Character::GetInstance()->SetXY(0, 0);
    UiContainer::hideControls = false;
    GameScreen::ResetForTests();
    IconManager::ResetForTests();
    GameSettings::ResetForTests();
  }

  // Caches the bytes as the test map's file and loads the map.
  void LoadBytes(const Bytes& bytes) {
    // The file must be in the cache before CreateMap, which looks it up by the screen's mapID. A
    // later call overwrites the entry, so a loop can load one variant after another on the same
    // screen.
    CacheStore::Write("arr_map_" + std::to_string(TestMapId), bytes);
    screen->CreateMap();
  }
  void Load(const MapDescription& map) { LoadBytes(MapDataWriter::Write(map)); }

  // Drains the queue and joins the frames into one byte string. Because it leaves the queue empty,
  // each case of a loop sees just the requests of its own load.
  Bytes TakeQueued() {
    Bytes all;
    Bytes frame;
    while (connection->TryDequeueOutgoingFrame(frame)) all.insert(all.end(), frame.begin(), frame.end());
    return all;
  }
  bool Logged(LogLevel level, const std::string& part) {
    // Pairs with the lock in the sink, so a line logged from another thread cannot grow the vector
    // during the search. The search covers the lines kept since SetUp and removes none of them.
    std::lock_guard lock(logMutex);
    for (const auto& [l, line] : logLines) {
      if (l == level && line.find(part) != std::string::npos) return true;
    }
    return false;
  }
  // A map template at the test map's id.
  std::shared_ptr<MapTemplate> UseTemplate(int16_t typeBlockMap, int16_t mapId = TestMapId) {
    auto& templates = DataCenter::GetInstance().mapTemplates;
    // Grows the table just far enough for the id and never shrinks it, so templates at other ids
    // stay. For id 7 an empty table becomes eight slots long.
    if (templates.size() <= static_cast<size_t>(mapId)) templates.resize(static_cast<size_t>(mapId) + 1);
    auto templ = std::make_shared<MapTemplate>(mapId);
    templ->typeBlockMap = typeBlockMap;
    // The table and the caller share this template: a test can change its type or maxX afterwards
    // and the screen sees it, and it can read back what a load wrote into it. Calling again
    // replaces the template with a fresh one.
    templates[static_cast<size_t>(mapId)] = templ;
    return templ;
  }
  // The loading state is over, whatever the file held.
  void ExpectLoadingEnded() {
    EXPECT_TRUE(screen->isMapDataLoaded);
    EXPECT_FALSE(UiContainer::hideControls);
    EXPECT_FALSE(GameScreen::isWaitingForMap);
    EXPECT_EQ(screen->loadingBar, nullptr);
    EXPECT_TRUE(screen->IsMapReady());
  }
  // The frame-only map: six border blocks and one floor across the width at `floorY`.
  void ExpectFallback(int32_t floorY) {
    // A failed ASSERT leaves only this helper, not the test that called it, but it does keep the
    // lines below from reading a null map or a missing floor.
    ASSERT_NE(screen->obstacleMap, nullptr);
    EXPECT_EQ(screen->obstacleMap->blocks->size(), 6u);
    ASSERT_EQ(screen->platformSegments.size(), 1u);
    const auto& floor = screen->platformSegments[0]->arrayXY;
    ASSERT_EQ(floor.size(), 2u);
    EXPECT_EQ(floor[0]->cx, 0);
    EXPECT_EQ(floor[1]->cx, screen->maxX);
    EXPECT_EQ(floor[0]->cy, floorY);
    EXPECT_EQ(floor[1]->cy, floorY);
    EXPECT_TRUE(screen->mapObjects.empty());
    EXPECT_TRUE(screen->pathSegments.empty());
  }

  std::shared_ptr<ServerConnection> connection;
  std::shared_ptr<GameScreen> screen;
  Log::Sink oldSink;
  std::mutex logMutex;
  std::vector<std::pair<LogLevel, std::string>> logLines;
};

MapDescription::Run RunOf(int16_t templateId, int16_t runLength, int entries) {
  // The run length written in the header is kept apart from the number of entries, so a test can
  // make them differ, as with lengths 0 and -1. Entries stand at x 100, 200, 300 and so on, at
  // height 400.
  MapDescription::Run run{templateId, runLength, {}};
  for (int i = 0; i < entries; ++i) run.entries.push_back({static_cast<int16_t>(100 * (i + 1)), 400, 0});
  return run;
}

std::vector<int16_t> ObjectTemplates(const GameScreen& screen) {
  std::vector<int16_t> ids;
  for (const auto& o : screen.mapObjects) ids.push_back(o->templateId);
  return ids;
}

// Pins the file format byte by byte, with the high byte first: 0x07 0xD0 is 2000 and 0x01 0x90 is
// 400. The other tests build their files with the same writer, and the offsets patched in the
// broken-file test are positions in these 26 bytes.
TEST_F(MapLoadTest, TheMinimalFileIsTheLiteral26Bytes) {
  const Bytes literal = {
      0x00, 0x00, 0x00, 0x00,                          // no templates, no groups
      0x07, 0xD0, 0x02, 0x58,                          // 2000 x 600
      0x00,                                            // no obstacles
      0x00, 0x01,                                      // one line
      0x01, 0x00, 0x02, 0x00, 0x10, 0x01, 0x90, 0x07,  // a floor of two points: (16, 400),
      0xC0, 0x01, 0x90,                                // (1984, 400)
      0x00, 0x00,                                      // nothing skipped
      0x00, 0x00,                                      // no placed objects
  };
  ASSERT_EQ(literal.size(), 26u);
  EXPECT_EQ(MapDataWriter::Write(SampleMaps::Minimal()), literal);
}

TEST_F(MapLoadTest, TheMinimalMapHasItsBordersAndOneFloorAndSendsNothing) {
  Load(SampleMaps::Minimal());
  EXPECT_EQ(screen->maxX, 2000);
  EXPECT_EQ(screen->maxY, 600);
  ASSERT_NE(screen->obstacleMap, nullptr);
  EXPECT_EQ(screen->obstacleMap->blocks->size(), 6u);
  ASSERT_EQ(screen->platformSegments.size(), 1u);
  const auto& floor = screen->platformSegments[0]->arrayXY;
  ASSERT_EQ(floor.size(), 2u);
  EXPECT_EQ(floor[0]->cx, 16);
  EXPECT_EQ(floor[1]->cx, 1984);
  EXPECT_EQ(floor[0]->cy, 400);
  EXPECT_TRUE(screen->mapObjects.empty());
  ExpectLoadingEnded();
  // An empty queue is the sign of a complete load, since falling back would have queued StepFour.
  EXPECT_TRUE(TakeQueued().empty());
  EXPECT_FALSE(Logged(LogLevel::Error, "[Nuvero-Map]"));
}

TEST_F(MapLoadTest, TheFileSizeOverwritesTheMapTemplate) {
  const auto templ = UseTemplate(0);
  Load(SampleMaps::Minimal());
  EXPECT_EQ(templ->maxX, 2000);
  EXPECT_EQ(templ->maxY, 600);
}

TEST_F(MapLoadTest, AWallComesBeforeTheBorderBlocksAndObstaclesCountPoints) {
  MapDescription map = SampleMaps::Minimal();
  map.AddWall(900, 300, 960, 400);
  map.obstacles.push_back({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}, {7, 0}});
  Load(map);
  // Two obstacles from the file plus the six border blocks. The file's own come first, so index 0
  // is the wall and index 1 the eight-point line.
  ASSERT_EQ(screen->obstacleMap->blocks->size(), 8u);
  EXPECT_EQ((*screen->obstacleMap->blocks)[0]->arrayXY.size(), 5u);
  EXPECT_EQ((*screen->obstacleMap->blocks)[0]->arrayXY[1]->cx, 960);
  // An obstacle's count byte is a number of points, unlike a template polygon's, which counts
  // coordinates. Read the other way, these eight points would come out as four.
  EXPECT_EQ((*screen->obstacleMap->blocks)[1]->arrayXY.size(), 8u);
  EXPECT_TRUE(screen->obstacleMap->IsBlocked(930, 350));
}

TEST_F(MapLoadTest, RunHeadersGiveEachEntryItsTemplate) {
  struct Case {
    const char* name;
    std::vector<MapDescription::Run> runs;
    std::vector<int16_t> objects;
    std::vector<int16_t> headerIds;
  };
  // A header names the template for the entries it covers. Lengths 0 and 1 both cover a single
  // entry, so after RunOf(10, 0, 1) the next entry brings its own header; with -1 no further
  // header is read. Template 303 is still recorded among the header ids although it places no
  // object.
  const std::vector<Case> cases = {
      {"one run of three", {RunOf(10, 3, 3)}, {10, 10, 10}, {10}},
      {"run 0 covers one: the next entry has a header",
       {RunOf(10, 0, 1), RunOf(20, 2, 2)},
       {10, 20, 20},
       {10, 20}},
      {"run 1 covers one", {RunOf(10, 1, 1), RunOf(11, 1, 1), RunOf(12, 1, 1)}, {10, 11, 12}, {10, 11, 12}},
      {"a negative run never runs out", {RunOf(10, -1, 3)}, {10, 10, 10}, {10}},
      {"template 303 makes no object",
       {RunOf(10, 1, 1), RunOf(303, 2, 2), RunOf(11, 1, 1)},
       {10, 11},
       {10, 303, 11}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    MapDescription map = SampleMaps::Minimal();
    map.runs = c.runs;
    Load(map);
    EXPECT_EQ(ObjectTemplates(*screen), c.objects);
    EXPECT_EQ(screen->mapObjectTemplateIds, c.headerIds);
    EXPECT_TRUE(TakeQueued().empty());
  }
  // The screen still holds the last case, whose first object is the first entry made by RunOf, at
  // (100, 400).
  ASSERT_FALSE(screen->mapObjects.empty());
  const auto& first = *screen->mapObjects[0];
  EXPECT_EQ(first.baseX, 100);
  EXPECT_EQ(first.cx, 100);
  EXPECT_EQ(first.baseY, 400);
  EXPECT_EQ(first.cy, 400);
}

TEST_F(MapLoadTest, TemplatePolygonsCountCoordinatesAndGroupsPlaceThemMirrored) {
  MapDescription map = SampleMaps::Minimal();
  map.templates.push_back({60, 120, 2, 5, {{{{10, -40}, {20, -40}, {20, 0}, {10, 0}}}}});
  map.templates.push_back({10, 10, 1, 0, {}});
  // Template 0 is placed twice, the second time with transform 7, and template 1 has no polygon.
  // With the group's one polygon of its own that makes the three expected below: 1 + 0 + 1 + 1.
  map.groups.push_back({4, 5, {{0, 300, 400, 0}, {1, 0, 0, 0}, {0, 500, 400, 7}}, {{}, {{{1, 2}, {3, 4}}}}});
  map.groups.push_back({0, 0, {{1, 50, 50, 0}}, {}});
  const Bytes bytes = MapDataWriter::Write(map);
  // The template polygon's count byte says 8 coordinates.
  EXPECT_EQ(bytes[11], 8);
  LoadBytes(bytes);

  ASSERT_EQ(screen->mapObjectTemplates.size(), 2u);
  const auto& tree = *screen->mapObjectTemplates[0];
  EXPECT_EQ(tree.width, 60);
  EXPECT_EQ(tree.type, 2);
  EXPECT_EQ(tree.idEff, 5);
  ASSERT_NE(tree.XYBlockMap, nullptr);
  ASSERT_EQ(tree.XYBlockMap->blocks->size(), 1u);
  EXPECT_EQ((*tree.XYBlockMap->blocks)[0]->arrayXY.size(), 4u);
  EXPECT_EQ(screen->mapObjectTemplates[1]->XYBlockMap, nullptr);

  ASSERT_EQ(screen->mapObjectGroups.size(), 2u);
  const auto& group = *screen->mapObjectGroups[0];
  EXPECT_EQ(group.unknownShort1, 4);
  EXPECT_EQ(group.unknownShort2, 5);
  ASSERT_EQ(group.objects.size(), 3u);
  EXPECT_EQ(group.objects[2]->transform, 7);
  ASSERT_NE(group.collisionMap, nullptr);
  const auto& polygons = *group.collisionMap->blocks;
  ASSERT_EQ(polygons.size(), 3u);
  const auto xy = [](const BlockMap& b) {
    std::vector<std::pair<int, int>> points;
    for (const auto& p : b.arrayXY) points.emplace_back(p->cx, p->cy);
    return points;
  };
  using P = std::vector<std::pair<int, int>>;
  // The plain copy adds the object's position: (10, -40) at (300, 400) becomes (310, 360). The
  // mirrored one negates x first and lists the corners from last to first, so it starts with (10,
  // 0) at (500, 400), which is (490, 400). The group's own polygon is not shifted.
  EXPECT_EQ(xy(*polygons[0]), (P{{310, 360}, {320, 360}, {320, 400}, {310, 400}}));
  EXPECT_EQ(xy(*polygons[1]), (P{{490, 400}, {480, 400}, {480, 360}, {490, 360}}));
  EXPECT_EQ(xy(*polygons[2]), (P{{1, 2}, {3, 4}}));
  // The copies are the group's own: the template keeps its points.
  EXPECT_EQ((*tree.XYBlockMap->blocks)[0]->arrayXY[0]->cx, 10);
  EXPECT_EQ(screen->mapObjectGroups[1]->collisionMap, nullptr);
}

TEST_F(MapLoadTest, PathEndsCloserThanTenPixelsShareOnePoint) {
  struct Case {
    int16_t dx, dy;
    size_t chains;
    size_t pointsOfFirst;
  };
  // The ends are joined only when both distances are below ten: (9, 3) gives one chain of three
  // points, while (10, 3) and (0, 10) each have one distance of exactly ten and stay two chains of
  // two.
  for (const Case c : {Case{9, 3, 1, 3}, Case{3, 9, 1, 3}, Case{10, 3, 2, 2}, Case{0, 10, 2, 2}}) {
    SCOPED_TRACE(std::to_string(c.dx) + "," + std::to_string(c.dy));
    MapDescription map = SampleMaps::Minimal();
    map.AddPath({{100, 300}, {500, 300}});
    map.AddPath({{static_cast<int16_t>(500 + c.dx), static_cast<int16_t>(300 + c.dy)}, {900, 300}});
    Load(map);
    ASSERT_EQ(screen->pathSegments.size(), c.chains);
    EXPECT_EQ(screen->pathSegments[0]->arrayXY.size(), c.pointsOfFirst);
  }
}

TEST_F(MapLoadTest, AFloorPointInsideAnObstacleMovesToAFreePoint) {
  MapDescription map = SampleMaps::Minimal();
  // Without the sample's own floor, the three points added below are the only source of segments,
  // which is why exactly two are expected.
  map.lines.clear();
  map.AddWall(900, 300, 960, 420);
  map.AddFloor({{100, 400}, {930, 400}, {1500, 400}});
  Load(map);
  ASSERT_EQ(screen->platformSegments.size(), 2u);
  const auto& moved = screen->platformSegments[0]->arrayXY[1];
  EXPECT_FALSE(screen->obstacleMap->IsBlocked(moved->cx, moved->cy));
  // The two segments share the moved point.
  EXPECT_EQ(screen->platformSegments[1]->arrayXY[0], moved);
}

TEST_F(MapLoadTest, MonstersAndNpcsStandOnTheNewGround) {
  auto mob = std::make_shared<Mob>();
  mob->SetXY(500, 100);
  auto npc = std::make_shared<Npc>();
  npc->SetXY(700, 100);
  auto hidden = std::make_shared<Npc>();
  hidden->SetXY(800, 100);
  hidden->status = Entity::StatusHidden;
  // The null entry checks that the load passes over an empty slot. The entities are in the lists
  // before the load, because it is the load that drops them from height 100 to the floor at 400;
  // the hidden one keeps its height.
  screen->vMob = {mob, nullptr};
  screen->vNpc = {npc, hidden};
  Load(SampleMaps::Minimal());
  EXPECT_EQ(mob->cy, 400);
  EXPECT_EQ(mob->homeY, 400);
  EXPECT_EQ(mob->targetX, 500);
  EXPECT_EQ(npc->cy, 400);
  EXPECT_EQ(hidden->cy, 100);
}

TEST_F(MapLoadTest, WeatherFollowsTheTemplatesBlockType) {
  struct Case {
    int16_t typeBlockMap;
    size_t count;
    int32_t slotCount;
    std::vector<int16_t> firstImages;
  };
  // The slot count is not always the number of particles: types 3 and 6 make 100 and 250 particles
  // but both use 95 slots. Types 0 and 7 make none, which also shows that particles of the case
  // before are cleared.
  const std::vector<Case> cases = {
      {1, 30, 30, {186, 185, 185, 185, 186, 184}},
      {2, 25, 25, {182, 181, 181, 181, 182, 180}},
      {3, 100, 95, {188, 187, 188, 189, 188, 187}},
      {4, 300, 300, {408, 407, 408, 409, 408, 407}},
      {5, 150, 150, {8, 4, 5, 4, 5, 4}},
      {6, 250, 95, {188, 187, 188, 189, 188, 187}},
      {0, 0, 0, {}},
      {7, 0, 0, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typeBlockMap);
    UseTemplate(c.typeBlockMap);
    Load(SampleMaps::Minimal());
    ASSERT_EQ(screen->weatherParticles.size(), c.count);
    for (size_t i = 0; i < c.firstImages.size(); ++i) {
      EXPECT_EQ(screen->weatherParticles[i]->sprite->templateId, c.firstImages[i]);
      EXPECT_EQ(screen->weatherParticles[i]->tileCount, c.slotCount);
      EXPECT_EQ(screen->weatherParticles[i]->areaWidth, 2000);
      EXPECT_EQ(screen->weatherParticles[i]->areaHeight, 600);
    }
  }
  EXPECT_TRUE(screen->mapAmbientEffects.empty());
}

TEST_F(MapLoadTest, MapFiftySixAlwaysHasPetals) {
  screen->mapID = 56;
  CacheStore::Write("arr_map_56", MapDataWriter::Write(SampleMaps::Minimal()));
  screen->CreateMap();
  // The map's id alone brings these particles, as the test sets no template. The images checked
  // are those of block type 2, but there are 30 particles where that type makes 25.
  ASSERT_EQ(screen->weatherParticles.size(), 30u);
  EXPECT_EQ(screen->weatherParticles[0]->sprite->templateId, 182);
  EXPECT_EQ(screen->weatherParticles[5]->sprite->templateId, 180);
  EXPECT_EQ(screen->weatherParticles[1]->tileCount, 30);
  EXPECT_EQ(screen->weatherParticles[1]->maxSpeedX, 4);
}

TEST_F(MapLoadTest, DecorationsComeBeforeTheTemplate303Effects) {
  struct Case {
    int16_t mapId;
    size_t decorations;
    int16_t image;
    int32_t slotCount;
    bool clipped;
  };
  for (const Case c :
       {Case{60, 20, 2, 20, false}, Case{69, 15, 1, 15, false}, Case{85, 25, 229, 25, false},
        Case{68, 60, 242, 15, false}, Case{83, 105, 242, 15, true}, Case{86, 60, 242, 10, true}}) {
    SCOPED_TRACE(c.mapId);
    MapDescription map = SampleMaps::Minimal();
    // Two entries of template 303 follow whatever the map id brings, hence the + 2 in the expected
    // size.
    map.runs = {RunOf(303, 2, 2)};
    screen->mapID = c.mapId;
    CacheStore::Write("arr_map_" + std::to_string(c.mapId), MapDataWriter::Write(map));
    screen->CreateMap();
    const auto& effects = screen->mapAmbientEffects;
    ASSERT_EQ(effects.size(), c.decorations + 2);
    EXPECT_EQ(effects[0]->sprite->templateId, c.image);
    EXPECT_EQ(effects[0]->tileCount, c.slotCount);
    EXPECT_EQ(effects[0]->HasClip(), c.clipped);
    EXPECT_EQ(effects[c.decorations]->sprite->templateId, 3);
    // The first template 303 effect takes as its slot count the number of effects already in the
    // list, for example 20 on map 60. This holds only while the decorations are added first.
    EXPECT_EQ(effects[c.decorations]->tileCount, static_cast<int32_t>(c.decorations));
    EXPECT_EQ(effects[c.decorations + 1]->maxSpeedX, 3);
  }
}

TEST_F(MapLoadTest, ColumnDecorationsStackTheirRows) {
  screen->mapID = 83;
  CacheStore::Write("arr_map_83", MapDataWriter::Write(SampleMaps::Minimal()));
  screen->CreateMap();
  const auto& effects = screen->mapAmbientEffects;
  // Seven rows of fifteen. Index 33 is 2 * 15 + 3, so it shares its height with index 3, 3 * 146 =
  // 438, and lies 64 to the right of the first row. Index 104 is the last one.
  ASSERT_EQ(effects.size(), 105u);
  EXPECT_EQ(effects[0]->SpriteX(), 562);
  EXPECT_EQ(effects[3]->SpriteY(), 3 * 146);
  // Row 2, column 3.
  EXPECT_EQ(effects[33]->SpriteX(), 562 + 64);
  EXPECT_EQ(effects[33]->SpriteY(), effects[3]->SpriteY());
  EXPECT_EQ(effects[104]->clipX, 546);
  EXPECT_EQ(effects[104]->clipHeight, 520);
}

TEST_F(MapLoadTest, Template303AloneGivesEffectsWithoutSlots) {
  MapDescription map = SampleMaps::Minimal();
  map.runs = {RunOf(303, 3, 3)};
  Load(map);
  ASSERT_EQ(screen->mapAmbientEffects.size(), 3u);
  EXPECT_EQ(screen->mapAmbientEffects[0]->sprite->templateId, 1);
  // No decorations came before it, so the slot count is 0, and the image is 1 rather than the 3
  // seen after decorations.
  EXPECT_EQ(screen->mapAmbientEffects[0]->tileCount, 0);
}

TEST_F(MapLoadTest, WithoutAFileThePlayerStandsOnAFallbackFloorAndStepFourIsSent) {
  struct Case {
    int16_t py;
    int32_t floorY;
    int16_t templateWidth;
    int32_t width;
  };
  // A map without a built-in size: the template's, else one that holds the player.
  int16_t mapId = 1;
  while (MapTemplate::GetDefaultMapWidth(mapId) != 0) ++mapId;
  // The loop above stops at the first id with no built-in width, so that only the template or the
  // player's position can decide the size.
  screen->mapID = mapId;
  // The floor follows the player's height but does not rise above 150, so a player at 80 gets a
  // floor at 150. The player's x of 1500 asks for a width of at least 2100, which beats 1800 but
  // not the template's 2500.
  for (const Case c : {Case{200, 200, 0, 1800}, Case{80, 150, 0, 1800}, Case{700, 700, 2500, 2500}}) {
    SCOPED_TRACE(c.py);
    UseTemplate(0, mapId)->maxX = c.templateWidth;
    Character::GetInstance()->SetXY(1500, c.py);
    // A leftover object from an earlier map; ExpectFallback requires the list to be empty, so the
    // fallback has to clear it.
    screen->mapObjects.push_back(std::make_shared<MapObject>());
    screen->CreateMap();
    EXPECT_TRUE(Logged(LogLevel::Warning, "[Nuvero-Map] Không tìm thấy dữ liệu arr_map_" +
                                              std::to_string(mapId) + " trong bộ nhớ đệm"));
    if (c.templateWidth == 0) {
      EXPECT_EQ(screen->maxY, 1000);
    }
    EXPECT_EQ(screen->maxX, std::max(c.width, 1500 + 600));
    ExpectFallback(c.floorY);
    ExpectLoadingEnded();
    EXPECT_EQ(TakeQueued(), StepFour);
  }
}

TEST_F(MapLoadTest, AFileCutInTheLinesKeepsItsTemplatesAndFallsBack) {
  MapDescription map = SampleMaps::Village();
  const Bytes whole = MapDataWriter::Write(map);
  MapDescription head = map;
  head.lines.clear();
  head.skipped.clear();
  head.runs.clear();
  // The head's bytes end with the empty line, skip and object counts.
  const size_t linesStart = MapDataWriter::Write(head).size() - 6;
  // The head ends with three 16-bit counts, hence the 6 taken off to find where the lines begin.
  // Ten more bytes take in the line count and eight bytes of line data, so the file breaks off
  // after the templates, groups and obstacles were complete.
  LoadBytes(Bytes(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(linesStart + 10)));
  EXPECT_TRUE(Logged(LogLevel::Error, "[Nuvero-Map] Lỗi trong CreateMap (mapID=7)"));
  EXPECT_EQ(screen->mapObjectTemplates.size(), map.templates.size());
  // The templates survive the failure, but the obstacles read before it do not: only the six
  // border blocks remain.
  ExpectFallback(200);
  ExpectLoadingEnded();
  EXPECT_EQ(TakeQueued(), StepFour);
}

// Patches one 16-bit value of a file.
Bytes WithShortAt(Bytes bytes, size_t offset, int16_t value) {
  // High byte first, as in the file: 30000 becomes 0x75 0x30 and -1 becomes 0xFF 0xFF. The bytes
  // are a copy, so each case starts from an unharmed file.
  bytes[offset] = static_cast<uint8_t>((value >> 8) & 0xFF);
  bytes[offset + 1] = static_cast<uint8_t>(value & 0xFF);
  return bytes;
}

TEST_F(MapLoadTest, BrokenFilesFallBackAndAskForTheMapAgain) {
  const Bytes minimal = MapDataWriter::Write(SampleMaps::Minimal());
  MapDescription withTemplate = SampleMaps::Minimal();
  withTemplate.templates.push_back({1, 1, 0, 0, {{{{1, 1}, {2, 2}}}}});
  Bytes negativeCoordinates = MapDataWriter::Write(withTemplate);
  // As a signed byte 0xF8 is -8, in the place where the polygon's coordinate count stands.
  negativeCoordinates[11] = 0xF8;
  MapDescription badGroup = SampleMaps::Minimal();
  // Refers to template 3 in a file that has no templates.
  badGroup.groups.push_back({0, 0, {{3, 0, 0, 0}}, {}});
  struct Case {
    const char* name;
    Bytes bytes;
  };
  // Offsets into the minimal file: 0 is the template count, 9 the line count, 12 the point count
  // of its only line, 22 the skip count and 24 the object count. The object count is the last
  // value in the file, so even a count of 2 runs past the end.
  const std::vector<Case> cases = {
      {"empty file", Bytes{0x00}},
      {"negative coordinate count", negativeCoordinates},
      {"group object of a missing template", MapDataWriter::Write(badGroup)},
      {"negative line count", WithShortAt(minimal, 9, -1)},
      {"line count past the end", WithShortAt(minimal, 9, 30000)},
      {"negative point count", WithShortAt(minimal, 12, -2)},
      {"point count past the end", WithShortAt(minimal, 12, 32000)},
      {"template count past the end", WithShortAt(minimal, 0, -1)},
      {"negative skip count", WithShortAt(minimal, 22, -5)},
      {"negative object count", WithShortAt(minimal, 24, -3)},
      {"object count past the end", WithShortAt(minimal, 24, 2)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    LoadBytes(c.bytes);
    EXPECT_TRUE(Logged(LogLevel::Error, "Lỗi trong CreateMap"));
    ExpectLoadingEnded();
    ExpectFallback(200);
    EXPECT_EQ(TakeQueued(), StepFour);
  }
}

TEST_F(MapLoadTest, EveryCutOfAFileEndsTheLoadingAndOnlyTheWholeFileSendsNothing) {
  const Bytes whole = MapDataWriter::Write(SampleMaps::Village());
  for (size_t length = 1; length <= whole.size(); ++length) {
    SCOPED_TRACE(length);
    LoadBytes(Bytes(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(length)));
    ExpectLoadingEnded();
    // Holds in both directions: a file short of even its last byte must ask for the map again, and
    // the whole file must not.
    EXPECT_EQ(TakeQueued().empty(), length == whole.size());
  }
  // Five objects of the village's plan and the 32 pictures it is painted with.
  EXPECT_EQ(screen->mapObjects.size(), 37u);
  EXPECT_EQ(screen->mapAmbientEffects.size(), 1u);
  EXPECT_EQ(screen->platformSegments.size(), 3u);
  EXPECT_EQ(screen->pathSegments.size(), 3u);
}

TEST_F(MapLoadTest, TheTreeIconsOfTheMapLeftAreSetAside) {
  // Only the key matters here, so a null icon will do: the load must empty treeIcons, move the key
  // to oldTreeIcons and mark the purge as pending.
  IconManager::treeIcons[5] = nullptr;
  Load(SampleMaps::Minimal());
  EXPECT_TRUE(IconManager::treeIcons.empty());
  EXPECT_EQ(GameScreen::oldTreeIcons.count(5), 1u);
  EXPECT_TRUE(GameScreen::purgeMapImagesPending);
}

TEST_F(MapLoadTest, ActivityMapsAreTheEventTypes) {
  EXPECT_FALSE(screen->IsActivityMap());
  EXPECT_THROW(screen->GetMapTemplate(), std::out_of_range);
  const auto templ = UseTemplate(0);
  // Runs one past both ends of the range, so 3 and 19 check the borders and 11 the gap inside it.
  // The type is changed on the shared template, so no reload is needed.
  for (int8_t type = 0; type < 20; ++type) {
    templ->type = type;
    // int{type} makes a failure print the number, since a stream would write an int8_t as a
    // character.
    EXPECT_EQ(screen->IsActivityMap(), type >= 4 && type <= 18 && type != 11) << int{type};
  }
}

}  // namespace
}  // namespace Nuvero::Game::Testing::MapLoadTestFile
