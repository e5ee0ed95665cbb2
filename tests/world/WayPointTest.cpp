// Map exits: the trigger zone, edge snapping, sync points and the sign text.
#include <gtest/gtest.h>

#include <memory>

#include "data/DataCenter.h"
#include "data/MapTemplate.h"
#include "world/WayPoint.h"

namespace Nuvero::Game::Testing {
namespace {

// No built-in size: the width is only what a template gives.
constexpr int16_t PlainMap = 200;
constexpr int16_t WideMap = 201;

class WayPointTest : public ::testing::Test {
 protected:
  void SetUp() override {
    DataCenter::ResetForTests();
    Template(WideMap, u"Làng Lá")->maxX = 2000;
  }
  void TearDown() override { DataCenter::ResetForTests(); }

  static std::shared_ptr<MapTemplate> Template(int16_t id, std::u16string name) {
    auto& templates = DataCenter::GetInstance().mapTemplates;
    if (templates.size() <= static_cast<size_t>(id)) templates.resize(static_cast<size_t>(id) + 1);
    auto templ = std::make_shared<MapTemplate>(id);
    templ->name = std::move(name);
    templates[static_cast<size_t>(id)] = templ;
    return templ;
  }
};

struct ZoneCase {
  const char* what;
  int16_t map;
  int32_t left, top, right, bottom, entryY;
  int32_t wantLeft, wantTop, wantRight, wantBottom, wantSyncX, wantSyncY, wantSignX;
};

TEST_F(WayPointTest, ZonesWidenAndSnapToTheBorders) {
  const ZoneCase cases[] = {
      {"low zone without entry", PlainMap, 400, 300, 500, 320, 0, 400, 265, 500, 355, 450, 310, 450},
      {"entry below the zone", PlainMap, 400, 300, 500, 340, 500, 400, 300, 500, 535, 450, 417, 450},
      {"near the left border", PlainMap, 150, 300, 190, 360, 0, 0, 300, 50, 360, 25, 330, 85},
      {"near the right border", WideMap, 1850, 300, 1900, 360, 0, 1950, 300, 2000, 360, 1975, 330, 1915},
      {"right border on a map without width", PlainMap, 1850, 300, 1900, 360, 0, 1850, 300, 1900, 360, 1875,
       330, 1875},
      {"top above the map", PlainMap, 400, -50, 500, 40, 0, 400, 0, 500, 40, 450, 20, 450},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const auto wp = WayPoint::Create(c.map, 5, c.left, c.top, c.right, c.bottom, 0, c.entryY);
    EXPECT_EQ(wp->left, c.wantLeft);
    EXPECT_EQ(wp->top, c.wantTop);
    EXPECT_EQ(wp->right, c.wantRight);
    EXPECT_EQ(wp->bottom, c.wantBottom);
    EXPECT_EQ(wp->serverX, c.wantSyncX);
    EXPECT_EQ(wp->serverY, c.wantSyncY);
    EXPECT_EQ(wp->SignX(), c.wantSignX);
    EXPECT_EQ(wp->cx, c.wantSyncX);
    EXPECT_EQ(wp->cy, c.wantSyncY);
  }
}

TEST_F(WayPointTest, SyncPointsStayInsideTheZone) {
  const auto band = WayPoint::Create(PlainMap, 5, 150, 300, 190, 360, 0, 0);
  EXPECT_EQ(band->GetSyncX(10), 10);
  EXPECT_EQ(band->GetSyncX(60), 25);
  EXPECT_EQ(band->GetSyncX(1), 2);
  EXPECT_EQ(band->GetSyncY(400), 330);
  EXPECT_EQ(band->GetSyncY(359), 358);

  // A zone 3 px wide always reports its middle.
  const auto narrow = WayPoint::Create(PlainMap, 5, 500, 300, 503, 360, 0, 0);
  EXPECT_EQ(narrow->GetSyncX(500), 501);
  EXPECT_EQ(narrow->GetSyncX(900), 501);

  // Without a sync point the zone's middle is the fallback.
  WayPoint unset;
  unset.left = 400;
  unset.right = 500;
  unset.top = 100;
  unset.bottom = 200;
  EXPECT_EQ(unset.GetSyncX(900), 450);
  EXPECT_EQ(unset.GetSyncY(0), 150);
}

TEST_F(WayPointTest, ClampingFollowsTheMapWidthGiven) {
  // Made on a map whose width is unknown: only later clamped to the right border.
  const auto wp = WayPoint::Create(PlainMap, 5, 1850, 300, 1900, 360, 0, 0);
  wp->ClampToMapEdge(1000);
  EXPECT_EQ(wp->left, 950);
  EXPECT_EQ(wp->right, 1000);
  EXPECT_EQ(wp->cx, 975);
  EXPECT_EQ(wp->SignX(), 915);
  // Clamped again with a wider map, the original zone counts, not the band.
  const auto middle = WayPoint::Create(PlainMap, 5, 800, 300, 900, 360, 0, 0);
  middle->ClampToMapEdge(3000);
  EXPECT_EQ(middle->left, 800);
  EXPECT_EQ(middle->right, 900);
  EXPECT_EQ(middle->cx, 850);
}

TEST_F(WayPointTest, SignTextNamesTheTargetMap) {
  EXPECT_EQ(WayPoint::Create(PlainMap, 57, 400, 300, 500, 360, 0, 0)->nameLines,
            std::vector<std::u16string>{u"Map 57"});
  Template(60, u"Thung Lũng Cá");  // 13 characters
  EXPECT_EQ(WayPoint::Create(PlainMap, 60, 400, 300, 500, 360, 0, 0)->nameLines,
            std::vector<std::u16string>{u"Thung Lũng Cá"});
  Template(61, u"Thung Lũng Cáo");  // 14 characters: two lines
  EXPECT_EQ(WayPoint::Create(PlainMap, 61, 400, 300, 500, 360, 0, 0)->nameLines.size(), 2u);
  // Route exits carry no sign.
  EXPECT_TRUE(WayPoint::CreateForRoute(PlainMap, 61, 400, 300, 500, 360)->nameLines.empty());
}

}  // namespace
}  // namespace Nuvero::Game::Testing
