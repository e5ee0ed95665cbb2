// Sprite animations, scenery particles, composite effects, status effects,
// projectiles and particle showers.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "ScreenWorld.h"
#include "data/AnimEffectTemplate.h"
#include "data/CompositeEffectTemplate.h"
#include "data/DataCenter.h"
#include "data/EffectTemplate.h"
#include "data/Item.h"
#include "data/ProjectileEffectTemplate.h"
#include "render/FallbackDraws.h"
#include "world/AmbientEffect.h"
#include "world/AnimEffect.h"
#include "world/Character.h"
#include "world/CompositeEffect.h"
#include "world/Effect.h"
#include "world/ParticleShowerEffect.h"
#include "world/PointTarget.h"
#include "world/ProjectileEffect.h"

namespace Nuvero::Game::Testing {
namespace {

// A world that records the effects handed to it.
class EffectsWorld : public ScreenWorld {
 public:
  // The field is large enough that the coordinates used below lie well inside it.
  EffectsWorld() : ScreenWorld(2000, 1000) {}
  void AddAnimEffect(std::shared_ptr<AnimEffect> effect) override { anims.push_back(std::move(effect)); }
  void AddCompositeEffect(std::shared_ptr<CompositeEffect> effect) override {
    composites.push_back(std::move(effect));
  }
  void AddToDrawList(std::shared_ptr<Entity> entity) override { drawn.push_back(std::move(entity)); }

  std::vector<std::shared_ptr<AnimEffect>> anims;
  std::vector<std::shared_ptr<CompositeEffect>> composites;
  std::vector<std::shared_ptr<Entity>> drawn;
};

class WorldEffectsTest : public ::testing::Test {
 protected:
  // Clearing the tables before and after each test keeps templates from leaking between tests;
  // each test registers just the ones it needs.
  void SetUp() override { DataCenter::ResetForTests(); }
  void TearDown() override { DataCenter::ResetForTests(); }

  // Animation template `id` with `frames` frames.
  static void Anim(size_t id, size_t frames) {
    // The table only grows, so templates registered earlier in a test survive. Slots in between
    // hold null, which is how a missing template looks. The frames are left at their defaults, as
    // only their number matters here.
    auto& templates = DataCenter::GetInstance().animEffectTemplates;
    if (templates.size() <= id) templates.resize(id + 1);
    templates[id] = std::make_shared<AnimEffectTemplate>();
    templates[id]->frames.resize(frames);
  }
  static std::shared_ptr<CompositeEffectTemplate> Composite(size_t id, std::vector<CompositeEffectPart> parts,
                                                            int8_t tintMode = 0) {
    // Grows the table like Anim and replaces whatever was registered under this id.
    auto& templates = DataCenter::GetInstance().compositeEffectTemplates;
    if (templates.size() <= id) templates.resize(id + 1);
    templates[id] = std::make_shared<CompositeEffectTemplate>();
    templates[id]->parts = std::move(parts);
    templates[id]->tintMode = tintMode;
    return templates[id];
  }

  // Effects are not given this world as an argument, yet what they hand over arrives in its lists.
  // A new fixture is made for each test, so the lists start out empty.
  EffectsWorld world;
};

// ---- Sprite animations and scenery particles ---------------------------------------

TEST_F(WorldEffectsTest, AnAnimationPlaysItsFramesSpinsAndFinishesOrWraps) {
  Anim(1, 3);
  // Without a loop count the animation runs once; -1 makes it repeat without end.
  AnimEffect once(1, 0, 0);
  AnimEffect endless(1, 0, 0, -1);
  EXPECT_EQ(once.currentFrame, -1);  // nothing to paint before the first step
  // The angle grows by 30 with each step and returns to 0 where it would reach 90.
  const int spins[] = {30, 60, 0, 30};
  for (int step = 1; step <= 3; ++step) {
    once.Update();
    endless.Update();
    EXPECT_EQ(once.currentFrame, step - 1);
    EXPECT_FALSE(once.IsFinished());
    EXPECT_EQ(once.spinAngle, spins[step - 1]);
  }
  // The fourth step is past the last of three frames: the single run finishes, while the endless
  // one starts over at frame 0 with its count unchanged.
  once.Update();
  endless.Update();
  EXPECT_TRUE(once.IsFinished());
  EXPECT_EQ(endless.currentFrame, 0);
  EXPECT_EQ(endless.loopsLeft, -1);
}

TEST_F(WorldEffectsTest, AnAnimationWithoutItsTemplateCountsAsAFallbackDraw) {
  // The counter is shared, so it is cleared first to make the count of 1 below exact, and again at
  // the end for later tests.
  FallbackDraws::Reset();
  Anim(1, 3);
  AnimEffect known(1, 0, 0, 1);
  AnimEffect unknown(7, 0, 0, 1);
  EXPECT_NO_THROW(known.GetLayer());
  EXPECT_THROW(unknown.GetLayer(), std::runtime_error);
  EXPECT_EQ(FallbackDraws::Count(), 1);
  // The entry is named after the missing id, 7; the animation with a template leaves no entry.
  EXPECT_EQ(FallbackDraws::Missing(), std::vector<std::string>{"effect_template_7"});
  FallbackDraws::Reset();
}

TEST_F(WorldEffectsTest, ScenerySpritesFollowTheirMotionRules) {
  // Motion 2 falling below the field comes back on the top edge.
  AmbientEffect snow(1, 3, 4, 2, 0, 0, 500, 300);
  EXPECT_GE(snow.speedY, 1);
  // 400 lies below the 300 px high field, so the next update has to bring the sprite back.
  snow.SetSpriteY(400);
  snow.Update();
  EXPECT_EQ(snow.SpriteY(), 0);
  // The sprite has to be inside the field's width again after its return.
  EXPECT_LT(snow.SpriteX(), 500);
  // Motion 9 keeps its speeds at 0 and never moves.
  AmbientEffect still(1, 3, 4, 9, 0, 0, 500, 300);
  const int x = still.SpriteX();
  const int y = still.SpriteY();
  for (int i = 0; i < 3; ++i) still.Update();
  EXPECT_EQ(still.speedX, 0);
  EXPECT_EQ(still.speedY, 0);
  EXPECT_EQ(still.SpriteX(), x);
  EXPECT_EQ(still.SpriteY(), y);
  // The shower particle ignores its offset: motion 8 places it in the field.
  AmbientEffect drop(1, 0, 0, 0, 0, 0, 5000, 100, 100);
  // A motion of 0 was passed, but the extra argument of the shower particle makes it 8. An offset
  // of 5000 would put it far outside the 100 px wide field if it were applied.
  EXPECT_EQ(drop.motionType, 8);
  EXPECT_LT(drop.SpriteX(), 100);
  EXPECT_GE(drop.speedY, 9);
}

// ---- Composite effects -------------------------------------------------------------

TEST_F(WorldEffectsTest, ACompositeLearnsItsLengthAndStartsEachPartOnItsFrame) {
  Anim(1, 3);
  Anim(2, 5);
  // Part A plays template 1 from frame 0; part B plays template 2 from frame 2, shifted 4 px to
  // the right.
  Composite(10, {{1, 0, false, 0, 0}, {2, 2, false, 4, 0}});
  CompositeEffect effect(10, 100, 50, 1);
  effect.Update();
  ASSERT_EQ(effect.activeParts.size(), 1u);
  // The length is known after the first update and already takes in part B, which has not started
  // yet: part A alone has only 3 frames.
  EXPECT_EQ(effect.totalFrames, 6);
  effect.Update();
  EXPECT_EQ(effect.activeParts.size(), 1u);
  effect.Update();  // frame 2: part B starts
  ASSERT_EQ(effect.activeParts.size(), 2u);
  EXPECT_EQ(effect.activeParts[1]->templateId, 2);
  // The effect's x of 100 plus the part's own offset of 4.
  EXPECT_EQ(effect.activeParts[1]->cx, 104);
  for (int i = 0; i < 3; ++i) effect.Update();  // frames 3 to 5
  EXPECT_FALSE(effect.IsFinished());
  // Updates one to six showed frames 0 to 5; the seventh reaches the length of 6 and uses up the
  // only run.
  effect.Update();  // the run ends
  EXPECT_TRUE(effect.IsFinished());
}

TEST_F(WorldEffectsTest, AnAttachedEffectFollowsItsOwnerAndIsNotDrawnOnADeadOne) {
  Anim(1, 3);
  Composite(10, {{1, 0, false, 5, 0}}, 5);
  Character owner(7);
  owner.SetXY(200, 300);
  owner.facing = Character::FacingLeft;
  // The start position of 0, 0 does not matter, because an attached effect takes its place from
  // the owner.
  CompositeEffect effect(10, 0, 0, -1);
  effect.UpdateAttached(owner);
  ASSERT_EQ(effect.activeParts.size(), 1u);
  EXPECT_TRUE(effect.mirrored);
  // The owner faces left, so the part's offset is mirrored: 200 - 5 = 195. After the owner moves
  // to 210 the running part follows to 205 instead of staying where it started.
  EXPECT_EQ(effect.activeParts[0]->cx, 195);
  EXPECT_EQ(effect.activeParts[0]->tintType, 3);  // tint mode 5: tint 3
  EXPECT_EQ(world.drawn.size(), 1u);
  owner.SetXY(210, 300);
  effect.UpdateAttached(owner);
  EXPECT_EQ(effect.activeParts[0]->cx, 205);
  owner.status = Entity::StatusDead;
  effect.UpdateAttached(owner);
  // Each update of a living owner added one entry to the draw list; the update on the dead owner
  // adds none, so it stays at 2.
  EXPECT_EQ(world.drawn.size(), 2u);
  EXPECT_FALSE(effect.activeParts.empty());  // it steps on
  // Reset returns to the state before the first step, so the next update starts again with frame
  // 0.
  effect.Reset();
  EXPECT_EQ(effect.currentFrame, -1);
  EXPECT_TRUE(effect.activeParts.empty());
  effect.UpdateAttached(owner);
  EXPECT_EQ(effect.currentFrame, 0);
}

TEST_F(WorldEffectsTest, AnEmittingEffectHandsItsPartsToTheWorldAndThePausingOnesCanStop) {
  Anim(1, 2);
  Composite(10, {{1, 0, false, 0, 0}});
  CompositeEffect effect(10, 0, 0, 1);
  effect.UpdateEmitting();
  // The started part goes to the world, which plays it on its own, and so the effect keeps no
  // active part of its own.
  EXPECT_EQ(world.anims.size(), 1u);
  EXPECT_TRUE(effect.activeParts.empty());
  effect.UpdateEmitting();
  effect.UpdateEmitting();  // the wrap ends the only run: nothing emitted
  EXPECT_TRUE(effect.IsFinished());
  EXPECT_EQ(world.anims.size(), 1u);

  Composite(274, {{1, 0, false, 0, 0}});
  CompositeEffect pausing(274, 0, 0, -1);
  DataCenter::GetInstance().gameTick = 0;
  // Whether a pause begins is left to chance, so the update is repeated until one does. The limit
  // of 100 keeps the loop from running forever if none comes.
  for (int i = 0; i < 100 && pausing.pauseTicks == 0; ++i) {
    pausing.pauseTicks = 0;
    pausing.UpdateEmitting();
  }
  ASSERT_GE(pausing.pauseTicks, 9);
  EXPECT_LE(pausing.pauseTicks, 99);
  const int8_t frame = pausing.currentFrame;
  // During a pause the update must not advance the frame.
  pausing.UpdateEmitting();
  EXPECT_EQ(pausing.currentFrame, frame);
}

// ---- Status effects ------------------------------------------------------------------

TEST_F(WorldEffectsTest, StatusEffectIconsFollowTheirValues) {
  auto& templates = DataCenter::GetInstance().effectTemplates;
  // The table needs at least 48 entries for ids 42 and 47 to be valid indices.
  templates.resize(50);
  templates[42] = std::make_shared<EffectTemplate>(42);
  templates[42]->idIcon = 500;
  templates[47] = std::make_shared<EffectTemplate>(47);
  templates[47]->idIcon = 501;
  const struct {
    int id, value, icon;
  } cases[] = {{42, 74, 500}, {42, 75, 563}, {42, 99, 563}, {42, 100, 564}, {47, 299, 501}, {47, 300, 566}};
  for (const auto& c : cases) {
    Effect effect(c.id, c.value, 0, 1000);
    EXPECT_EQ(effect.GetIconId(), c.icon) << c.id << " " << c.value;
    // Once set, the override wins over both the template's icon and the value limits.
    effect.iconOverride = 1031;
    EXPECT_EQ(effect.GetIconId(), 1031);
  }
}

TEST_F(WorldEffectsTest, TheTimeBorderShrinksSideBySide) {
  // A duration of 3 has no whole quarter to divide by, and with no time left there is nothing to
  // draw; both give no sides.
  EXPECT_EQ(Effect::BorderSides(0, 0, 3, 3).count, 0u);
  EXPECT_EQ(Effect::BorderSides(0, 0, 4000, 0).count, 0u);
  // Each side stands for a quarter of the duration, here 1000. The remaining 3500 fill three
  // sides, and the last gets 14 x 500 / 1000 = 7 px. It ends at the right corner, so its x is 10 +
  // 14 - 7 = 17. A length of 0 marks a side drawn whole.
  const auto border = Effect::BorderSides(10, 20, 4000, 3500);
  ASSERT_EQ(border.count, 4u);
  for (size_t i = 0; i < 3; ++i) EXPECT_EQ(border.sides[i].length, 0);  // left, bottom, right whole
  EXPECT_EQ(border.sides[1].y, 33);
  EXPECT_EQ(border.sides[2].x, 23);
  EXPECT_EQ(border.sides[3].length, 7);
  EXPECT_EQ(border.sides[3].x, 10 + 14 - 7);
  EXPECT_EQ(border.sides[3].rotation, 90);
  // A long duration: 14 x the remainder does not wrap.
  const auto longBorder = Effect::BorderSides(0, 0, 999999999, 999999999);
  ASSERT_EQ(longBorder.count, 4u);
  EXPECT_EQ(longBorder.sides[3].length, 14);
}

TEST_F(WorldEffectsTest, DescriptionsFillInTheValue) {
  auto& templates = DataCenter::GetInstance().effectTemplates;
  templates.resize(71);
  templates[70] = std::make_shared<EffectTemplate>(70);
  templates[70]->detail = u"Tăng # lần";
  // The value is divided by 1000 before it replaces the # sign: 1500 gives 1.5, and 2000 gives 2
  // without a decimal part.
  EXPECT_EQ(Effect(70, 1500, 0, 0).GetDescription(), u"Tăng 1.5 lần");
  EXPECT_EQ(Effect(70, 2000, 0, 0).GetDescription(), u"Tăng 2 lần");
  // Id 200 lies beyond the 71 entries of the table, which gives an empty text rather than an
  // error.
  EXPECT_EQ(Effect(200, 5, 0, 0).GetDescription(), u"");
}

TEST_F(WorldEffectsTest, TheMountIconFollowsTheFirstMatchingRule) {
  Character rider(5);
  // The slots have to exist before slot 16 is filled; the others remain null, so the rules must
  // cope with empty slots.
  rider.arrItemBody.resize(Character::BodySlotCount);
  auto mount = std::make_shared<Item>(812);
  mount->strOptions = u"340,789";
  rider.arrItemBody[16] = mount;
  Effect effect(Effect::MountEffectId, 0, 0, 1000);
  effect.ApplyTo(rider);
  // The chosen icon is stored in the effect itself, as the override that GetIconId prefers.
  EXPECT_EQ(effect.iconOverride, 1056);
}

// ---- Projectiles and showers ------------------------------------------------------

TEST_F(WorldEffectsTest, DirectionsAndTurns) {
  // The y axis points down, so (0, 5) is 90. Equal sides give 46 rather than 45, and the other
  // quadrants mirror that: 180 - 46, 180 + 46 and 360 - 46. A nearly flat vector just above the
  // axis gives 360, not 0, and a zero vector counts as 270.
  const struct {
    int dx, dy, angle;
  } cases[] = {{0, 5, 90},     {0, 0, 270},     {0, -5, 270},   {10, 10, 46},
               {-10, 10, 134}, {-10, -10, 226}, {10, -10, 314}, {2000, -1, 360}};
  for (const auto& c : cases)
    EXPECT_EQ(ProjectileEffect::AngleOf(c.dx, c.dy), c.angle) << c.dx << "," << c.dy;
  // The tables hold values times 1000, cut to whole numbers, so sine 30 is 499 and tangent 45 is
  // 999. The latter stays below a slope of 1000, which fits the 46 above.
  EXPECT_EQ(ProjectileEffect::sinTable[30], 499);
  EXPECT_EQ(ProjectileEffect::tanTable[45], 999);
  // Heading 350 toward 10 (diff -340) and 10 toward 200 (diff 190).
  EXPECT_EQ(ProjectileEffect::TurnToward(1000, 176, 350), 5);
  EXPECT_EQ(ProjectileEffect::TurnToward(-1000, -176, 10), 355);
  // Far away vectors do not overflow.
  EXPECT_EQ(ProjectileEffect::TurnToward(50000, 0, 0), 0);
  EXPECT_EQ(ProjectileEffect::LookupTrig(ProjectileEffect::cosTable, 180, -1), -1000);
  EXPECT_EQ(ProjectileEffect::LookupTrig(ProjectileEffect::sinTable, 270, 1), -1000);
}

TEST_F(WorldEffectsTest, AStraightProjectileStepsAlongTheLongerAxisAndIsLostFarAway) {
  auto& templates = DataCenter::GetInstance().projectileEffectTemplates;
  templates.resize(2);
  templates[1] = std::make_shared<ProjectileEffectTemplate>();
  templates[1]->speed = 6;
  templates[1]->moveType = 0;
  auto target = std::make_shared<PointTarget>(100, 100);
  ProjectileEffect projectile(1, 130, 112, target, 0, 0);
  // The target is 30 px to the left and 12 px up. The longer axis takes the full speed of 6,
  // giving x 124; the shorter takes 12 x 6 / 30 = 2.4, cut to 2, giving y 110.
  projectile.Update();
  EXPECT_EQ(projectile.cx, 124);
  EXPECT_EQ(projectile.cy, 110);
  ASSERT_EQ(projectile.trailPoints.size(), 1u);
  EXPECT_FALSE(projectile.IsFinished());

  // At 801 px from its target the projectile is given up on creation, without its end effect 3.
  ProjectileEffect far(1, 901, 100, target, 3, 0);
  EXPECT_TRUE(far.IsFinished());
  EXPECT_TRUE(world.composites.empty());
  // At a distance of 5, less than one step of 6, it counts as arrived at once and hands its end
  // effect to the world without any call to Update.
  ProjectileEffect hit(1, 105, 100, target, 3, 0);
  EXPECT_TRUE(hit.IsFinished());
  ASSERT_EQ(world.composites.size(), 1u);
  EXPECT_EQ(world.composites[0]->templateId, 3);
  // A projectile without a target has nothing to fly to and is finished from the start.
  ProjectileEffect lost(1, 0, 0, nullptr, 3, 0);
  EXPECT_TRUE(lost.IsFinished());
}

TEST_F(WorldEffectsTest, TrailSpritesSkipTheNewestPointsByTheirSpacing) {
  std::vector<std::pair<size_t, size_t>> drawn;
  // Point indices count from the oldest, so the newest of the ten is 9. Points 5 and 4 are left
  // out between the two sprites, and the sprite nearest the head is reported first.
  ProjectileEffect::ForEachTrailSprite(
      10, 2, 1, 1, 2, [&](size_t point, size_t sprite) { drawn.emplace_back(point, sprite); });
  // Points 9, 8, 7 skipped; sprite 0 on the 4th newest (6), sprite 1 on the 7th (3).
  const std::vector<std::pair<size_t, size_t>> expected{{6, 0}, {3, 1}};
  EXPECT_EQ(drawn, expected);
}

TEST_F(WorldEffectsTest, AShowerEndsAfterFiveSeconds) {
  ParticleShowerEffect shower(100, 1000, {}, 8);
  // The shower starts at 1000. At 5999 only 4999 ms have passed; at 6000 it is exactly 5000, and
  // that already counts as expired.
  EXPECT_FALSE(shower.IsExpired(5999));
  EXPECT_TRUE(shower.IsExpired(6000));
  EXPECT_EQ(shower.sound, nullptr);
}

}  // namespace
}  // namespace Nuvero::Game::Testing
