/*
 * Drives ground items, shadows, trail marks, map labels and map objects through small scenes and
 * compares positions, scales, icons and list membership with fixed numbers. Items and trail marks
 * take themselves out of the list that holds them, so the tests keep a shared pointer of their own
 * and can still read the fields afterwards. Where a scene is needed, a ScreenWorld is filled first
 * and the object is asked or updated next. The clock source and the player's character reach
 * beyond one test, so a test that changes them sets them back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "ScreenWorld.h"
#include "core/Utils.h"
#include "world/Character.h"
#include "world/EntityShadow.h"
#include "world/ItemMap.h"
#include "world/MapNpcLabel.h"
#include "world/MapObject.h"
#include "world/Mob.h"
#include "world/PointTarget.h"
#include "world/TrailMark.h"

namespace Nuvero::Game {
namespace {

using Testing::MobTemplates;
using Testing::Obstacles;
using Testing::Poly;
using Testing::ScreenWorld;

std::shared_ptr<ItemMap> OnTheGround(ScreenWorld& world) {
  auto item = std::make_shared<ItemMap>();
  world.items.push_back(item);
  return item;
}

TEST(GroundEntitiesTest, AnItemFliesInSixTicks) {
  ScreenWorld world(400, 400);
  auto item = OnTheGround(world);
  EXPECT_EQ(item->width, 25);
  EXPECT_EQ(item->height, 17);
  EXPECT_EQ(item->scalePercent, 70);
  // The target comes first, then the start: the item begins at y 160 and covers 60 pixels in six
  // steps of 10. The x step is 1 although there is no distance to cover, yet x must stay at 100.
  // The seventh update checks that an item at its target stays put.
  item->FlyTo(100, 100, 100, 160);
  EXPECT_EQ(item->stepX, 1);
  EXPECT_EQ(item->stepY, 10);
  std::vector<int32_t> ys;
  for (int32_t t = 0; t < 7; ++t) {
    item->Update();
    ys.push_back(item->cy);
  }
  EXPECT_EQ(ys, (std::vector<int32_t>{150, 140, 130, 120, 110, 100, 100}));
  EXPECT_EQ(item->cx, 100);
  EXPECT_EQ(world.items.size(), 1u);
}

TEST(GroundEntitiesTest, DelayedAndPickedUpItemsLeaveTheGround) {
  ScreenWorld world(400, 400);
  auto delayed = OnTheGround(world);
  // Five removal ticks last three updates; the fourth takes the item off the list.
  delayed->removeTicks = 5;
  for (int32_t update = 1; update <= 3; ++update) {
    delayed->Update();
    EXPECT_EQ(world.items.size(), 1u) << update;
  }
  delayed->Update();
  EXPECT_TRUE(world.items.empty());

  // Already at its target: removed on its next update without growing.
  auto arrived = OnTheGround(world);
  arrived->isPickedUp = true;
  arrived->Update();
  EXPECT_TRUE(world.items.empty());
  EXPECT_EQ(arrived->scalePercent, 70);

  // On its way the icon grows to full size.
  auto flying = OnTheGround(world);
  flying->isPickedUp = true;
  flying->FlyTo(0, 0, 0, 90);
  // Replaces the step FlyTo chose, so that the flight takes 90 / 9 = 10 updates. The scale gains 5
  // each time, from 70 to 100 at the sixth, and the remaining four show that it stops there.
  flying->stepY = 9;
  std::vector<int32_t> scales;
  // The cap of 20 ends the loop even if the item never leaves the list.
  while (!world.items.empty() && scales.size() < 20) {
    flying->Update();
    scales.push_back(flying->scalePercent);
  }
  EXPECT_EQ(scales, (std::vector<int32_t>{75, 80, 85, 90, 95, 100, 100, 100, 100, 100}));
  EXPECT_EQ(flying->cy, 0);
}

TEST(GroundEntitiesTest, ShadowsFollowTheMonstersTemplateAndBossKind) {
  ScreenWorld world(400, 400);
  auto& templates = MobTemplates(300);
  templates[50]->levelBoss = 3;
  templates[51]->indexData = 255;
  struct Case {
    int16_t templateId;
    int8_t levelBoss;
    int32_t mapType;
    bool activityMap;
    int32_t icon, scale, offsetY;
  };
  // With template 1, boss kind 8 enlarges icon 642 to 120 and kind 9 switches to icon 21; template
  // 51, whose index data is 255, gets the enlarged 642 even for kind 9. Template 50 gets icon 21
  // through its own boss level, loses it on an activity map of type 5 but not of type 16, and
  // keeps it on type 5 when the mob itself is of kind 9.
  for (const Case& c : {Case{188, 0, 0, false, 21, 100, -2}, Case{163, 0, 0, false, 21, 62, -5},
                        Case{1, 0, 0, false, 642, 100, 0}, Case{1, 8, 0, false, 642, 120, 0},
                        Case{1, 9, 0, false, 21, 100, 0}, Case{51, 9, 0, false, 642, 120, 0},
                        Case{50, 0, 0, false, 21, 100, 0}, Case{50, 0, 5, true, 642, 100, 0},
                        Case{50, 0, 16, true, 21, 100, 0}, Case{50, 9, 5, true, 21, 100, 0},
                        Case{190, 0, 0, false, 21, 130, 0}, Case{287, 0, 0, false, 642, 105, 0},
                        // The first and last id of each group of looks, and ids just beside them.
                        Case{66, 0, 0, false, 21, 62, -2}, Case{262, 0, 0, false, 21, 62, -2},
                        Case{97, 0, 0, false, 21, 70, 0}, Case{264, 0, 0, false, 21, 70, 0},
                        Case{173, 0, 0, false, 21, 52, 0}, Case{277, 0, 0, false, 21, 52, 0},
                        Case{189, 0, 0, false, 21, 88, 0}, Case{192, 0, 0, false, 21, 110, 0},
                        Case{193, 0, 0, false, 21, 115, 0}, Case{263, 0, 0, false, 642, 120, 0},
                        Case{278, 0, 0, false, 642, 120, 0}, Case{285, 0, 0, false, 642, 105, 0},
                        Case{289, 0, 0, false, 642, 105, 0}, Case{172, 0, 0, false, 21, 100, 0},
                        Case{236, 0, 0, false, 21, 100, 0}, Case{284, 0, 0, false, 642, 100, 0},
                        Case{290, 0, 0, false, 642, 100, 0}, Case{191, 0, 0, false, 642, 100, 0}}) {
    // Both are set for every case because the cases share one world.
    world.mapType = c.mapType;
    world.activityMap = c.activityMap;
    auto mob = std::make_shared<Mob>();
    mob->id = c.templateId;
    mob->levelBoss = c.levelBoss;
    const auto look = EntityShadow(false, 0, 0, mob).ChooseLook();
    // The cast makes the boss kind print as a number; an int8_t would be streamed as a character.
    SCOPED_TRACE(testing::Message() << "template " << c.templateId << " boss " << int{c.levelBoss});
    EXPECT_EQ(look.iconId, c.icon);
    EXPECT_EQ(look.scalePercent, c.scale);
    EXPECT_EQ(look.offsetY, c.offsetY);
  }
  auto other = std::make_shared<Character>(5);
  EXPECT_EQ(EntityShadow(false, 0, 0, other).ChooseLook().iconId, 642);
  EXPECT_TRUE(EntityShadow(false, 0, 0, other).ChooseLook().casts);
  // Invisible other players cast none; the player's own character still does.
  other->isInvisible = true;
  EXPECT_FALSE(EntityShadow(false, 0, 0, other).ChooseLook().casts);
  Character::GetInstance()->isInvisible = true;
  EXPECT_TRUE(EntityShadow(false, 0, 0, Character::GetInstance()).ChooseLook().casts);
  // The instance is shared, so a flag left set would carry over into later tests.
  Character::GetInstance()->isInvisible = false;
  EXPECT_EQ(EntityShadow(false, 0, 0, nullptr).ChooseLook().iconId, 642);
}

TEST(GroundEntitiesTest, AShadowOverAGapDropsToTheFloorBelowAndStays) {
  ScreenWorld world(400, 300);
  world.obstacles = Obstacles({Poly({{0, 100}, {72, 100}, {72, 110}, {0, 110}, {0, 100}}),
                               Poly({{0, 200}, {400, 200}, {400, 210}, {0, 210}, {0, 200}})});
  // The upper ledge ends at x 72, so at x 80 only the floor at y 200 lies below.
  EntityShadow overGap(false, 80, 100, nullptr);
  overGap.DropToGround();
  EXPECT_EQ(overGap.cy, 200);
  overGap.DropToGround();
  EXPECT_EQ(overGap.cy, 200);
  EntityShadow onFloor(false, 50, 100, nullptr);
  onFloor.DropToGround();
  EXPECT_EQ(onFloor.cy, 100);
}

TEST(GroundEntitiesTest, ATrailMarkFadesOnOddMillisecondsAndLeavesItsOwner) {
  int64_t now = 1001;
  // The lambda reads the local variable by reference, so assigning to it moves the clock.
  Utils::SetClockSource({[&now] { return now; }, [](int64_t) { return int64_t{0}; }});
  Mob owner;
  owner.SetXY(40, 60);
  auto mark = std::make_shared<TrailMark>(owner);
  owner.trails.push_back(mark);
  EXPECT_EQ(mark->cx, 40);
  EXPECT_EQ(mark->cy, 60);
  EXPECT_EQ(mark->iconId, 553);
  now = 1002;
  mark->Update();
  EXPECT_EQ(mark->alphaPercent, 100);
  now = 1003;
  // Fifty updates on an odd millisecond take 2 percent each, from 100 to 0. The mark is still
  // listed then; only the next update removes it.
  for (int32_t update = 0; update < 50; ++update) mark->Update();
  EXPECT_EQ(mark->alphaPercent, 0);
  EXPECT_EQ(owner.trails.size(), 1u);
  mark->Update();
  EXPECT_TRUE(owner.trails.empty());
  // Must come before the test returns, since the installed clock refers to a local variable.
  Utils::SetClockSource({});
}

TEST(GroundEntitiesTest, MapNpcLabelsSortByXKeepingTheOrderOfEqualOnes) {
  std::vector<std::shared_ptr<MapNpcLabel>> labels;
  for (const auto& [npcId, x] : {std::pair{1, 30}, {2, 10}, {3, 20}, {4, 10}}) {
    auto label = std::make_shared<MapNpcLabel>();
    label->npcId = npcId;
    label->x = x;
    labels.push_back(label);
  }
  // Labels 2 and 4 share x 10; a plain sort would not promise to keep 2 ahead of 4.
  std::stable_sort(labels.begin(), labels.end(), MapNpcLabel::xComparator);
  std::vector<int32_t> order;
  for (const auto& label : labels) order.push_back(label->npcId);
  EXPECT_EQ(order, (std::vector<int32_t>{2, 4, 3, 1}));
}

TEST(GroundEntitiesTest, MapObjectsMeasureAsWhatTheyStandFor) {
  ScreenWorld world(400, 400);
  MobTemplates(10);
  MapObject plain(3, 100, 200, 0);
  EXPECT_EQ(plain.GetLeft(), 80);
  EXPECT_EQ(plain.GetRight(), 120);
  EXPECT_EQ(plain.GetTop(), 180);
  EXPECT_EQ(plain.GetLayer(), 6);
  MapObject carrier(0);
  carrier.mob = std::make_shared<Mob>();
  carrier.mob->SetSize(20, 30);
  carrier.mob->SetXY(50, 60);
  // The mob's position is the middle of its bottom edge: left is 50 - 20 / 2 = 40 and top is 60 -
  // 30 = 30.
  EXPECT_EQ(carrier.GetLeft(), 40);
  EXPECT_EQ(carrier.GetTop(), 30);
  EXPECT_EQ(carrier.GetLayer(), 3);
  PointTarget point(7, 9);
  EXPECT_EQ(point.GetLeft(), 7);
  EXPECT_EQ(point.GetBottom(), 9);
  EXPECT_EQ(point.GetLayer(), 2);
}

}  // namespace
}  // namespace Nuvero::Game
