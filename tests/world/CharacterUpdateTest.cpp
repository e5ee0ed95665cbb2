/*
 * Runs characters through Update tick by tick in a small test world and checks the state left
 * behind: the hover before a fall, a navigation given up, a stale move point, and the clone and
 * companion that effects bring. The floor's top edge lies at y 200, so a standing character has y
 * 199. The clone and the companion last as long as the effect that brought them: after vEffect is
 * cleared, one more Update removes them.
 */
#include <gtest/gtest.h>

#include <memory>

#include "ScreenWorld.h"
#include "data/MobTemplate.h"
#include "world/Character.h"
#include "world/Effect.h"
#include "world/Mob.h"
#include "world/MovePoint.h"
#include "world/NavigationTarget.h"

namespace Nuvero::Game {
namespace {

using Testing::MobTemplates;
using Testing::Obstacles;
using Testing::Poly;
using Testing::ScreenWorld;

// A map with one floor at y 200 across it.
class CharacterUpdateTest : public ::testing::Test {
 protected:
  CharacterUpdateTest() : world(2000, 1000) {
    // The first point is repeated at the end to close the outline.
    world.obstacles = Obstacles({Poly({{0, 200}, {2000, 200}, {2000, 210}, {0, 210}, {0, 200}})});
    me->hp = me->hpFull = 100;
    me->speedMove = 4;
  }

  // Declared before me, so the world exists when the character is fetched and is destroyed after
  // me is released.
  ScreenWorld world;
  std::shared_ptr<Character> me = Character::GetInstance();
};

TEST_F(CharacterUpdateTest, FortyPixelsAboveGroundItHoversTenTicksThirtyNineFallsAtOnce) {
  struct Case {
    int32_t height;
    int32_t waitedTicks;
  };
  for (const Case& c : {Case{40, 10}, Case{39, 0}, Case{100, 10}}) {
    me->SetXY(100, 200 - c.height);
    // The case before leaves the character airborne; without this reset the loop below would not
    // run at all.
    me->status = Entity::StatusStanding;
    me->airborneTicks = 0;
    int32_t waited = 0;
    while (me->status != Entity::StatusAirborne && waited < 30) {
      me->Update();
      // Counts only ticks that end without a fall: from y 160 ten pass first, from y 161 the first
      // Update already starts it, giving 0. The limit of 30 ends the loop if no fall comes.
      if (me->status != Entity::StatusAirborne) ++waited;
    }
    EXPECT_EQ(waited, c.waitedTicks) << c.height;
    EXPECT_EQ(me->jumpTargetY, 199) << c.height;
    EXPECT_EQ(me->jumpPhase, 2);
  }
  // Landed: the fall ends on the ground, standing.
  for (int32_t t = 0; t < 60 && me->status == Entity::StatusAirborne; ++t) me->Update();
  EXPECT_EQ(me->status, Entity::StatusStanding);
  EXPECT_EQ(me->cy, 199);
}

// A world holding a navigation target, whose exits may be closed.
class NavigatingWorld : public ScreenWorld {
 public:
  NavigatingWorld() : ScreenWorld(2000, 1000) {
    obstacles = Obstacles({Poly({{0, 200}, {2000, 200}, {2000, 210}, {0, 210}, {0, 200}})});
  }
  bool HasNavigationTarget() const override { return target != nullptr; }
  // Moving out leaves target null, which the test reads as the navigation having been given up.
  std::shared_ptr<NavigationTarget> TakeNavigationTarget() override { return std::move(target); }
  bool MapExitsClosed() const override { return exitsClosed; }

  std::shared_ptr<NavigationTarget> target = std::make_shared<NavigationTarget>(3, 100, 199);
  bool exitsClosed = false;
};

// A navigation whose player stands still for forty ticks is given up, but not
// while the exits are closed after a map change: arriving inside the next exit,
// the player waits for them to open, however fast the ticks run.
TEST(CharacterNavigationWatchdogTest, StandingStillGivesUpOnlyWhileTheExitsAreOpen) {
  for (const bool closed : {false, true}) {
    // A new world for each pass, because giving up empties target.
    NavigatingWorld world;
    world.exitsClosed = closed;
    const auto me = Character::GetInstance();
    me->hp = me->hpFull = 100;
    me->SetXY(100, 199);
    me->status = Entity::StatusStanding;
    for (int tick = 0; tick < 100; ++tick) me->Update();
    EXPECT_EQ(world.target == nullptr, !closed) << (closed ? "exits closed" : "exits open");
    // Once they open, the watchdog counts from there.
    world.exitsClosed = false;
    for (int tick = 0; tick < 100 && world.target; ++tick) me->Update();
    EXPECT_EQ(world.target, nullptr);
  }
}

TEST_F(CharacterUpdateTest, AMovePointOfThePreviousMapIsDroppedOnTheFirstTick) {
  Character other(7);
  other.hp = 10;
  other.speedMove = 2;
  other.SetXY(100, 199);
  other.pointMove = std::make_shared<MovePoint>(int16_t{300}, int16_t{199}, 2);
  // Only this point is given another map; the second one, otherwise equal, keeps its default mapId
  // and is followed.
  other.pointMove->mapId = 5;
  other.Update();
  EXPECT_EQ(other.pointMove, nullptr);
  EXPECT_EQ(other.cx, 100);

  other.pointMove = std::make_shared<MovePoint>(int16_t{300}, int16_t{199}, 2);
  other.Update();
  EXPECT_NE(other.pointMove, nullptr);
  EXPECT_EQ(other.status, Entity::StatusMoving);
  EXPECT_GT(other.cx, 100);
}

TEST_F(CharacterUpdateTest, TheCloneKeepsItsVitalsAndRevivesAtOnce) {
  me->SetXY(300, 199);
  me->vEffect = {std::make_shared<Effect>(99, 0, 0, 100000)};
  me->Update();
  ASSERT_NE(me->phanThanClone, nullptr);
  // This extra reference keeps the first clone alive, so the later equality proves that the same
  // object was revived, not a new one made in its place.
  const auto clone = me->phanThanClone;
  EXPECT_TRUE(clone->isPhanThanClone);
  EXPECT_EQ(clone->hp, Character::CloneVitals);
  EXPECT_EQ(clone->mpFull, Character::CloneVitals);
  clone->hp = 0;
  clone->status = Entity::StatusDead;
  clone->vEffect = {std::make_shared<Effect>(12, 0, 0, 1000)};
  me->Update();
  EXPECT_EQ(me->phanThanClone, clone);
  EXPECT_FALSE(clone->IsDead());
  EXPECT_EQ(clone->hp, Character::CloneVitals);
  EXPECT_TRUE(clone->vEffect.empty());
  me->vEffect.clear();
  me->Update();
  EXPECT_EQ(me->phanThanClone, nullptr);
}

TEST_F(CharacterUpdateTest, ACompanionThreeHundredAndOnePixelsAwayJumpsOntoTheCharacter) {
  auto& templates = MobTemplates(300);
  templates[295]->type = Mob::TypeFlying;
  templates[295]->speedMove = 1000;
  templates[295]->speedMoveByte = 2;
  me->SetXY(500, 199);
  me->facing = Character::FacingRight;
  me->vEffect = {std::make_shared<Effect>(79, 0, 0, 100000)};
  me->Update();
  ASSERT_NE(me->escortMob, nullptr);
  const auto escort = me->escortMob;
  struct Case {
    int32_t distance;
    int32_t xAfter;
  };
  // The target is 35 px behind (x 465); a step is the byte speed plus one.
  for (const Case& c : {Case{301, 497}, Case{300, 762}, Case{436, 497}}) {
    escort->SetXY(465 + c.distance, 199);
    escort->speedMove = 2;
    me->Update();
    EXPECT_EQ(escort->cx, c.xAfter) << c.distance;
  }
  me->vEffect.clear();
  me->Update();
  EXPECT_EQ(me->escortMob, nullptr);
}

}  // namespace
}  // namespace Nuvero::Game
