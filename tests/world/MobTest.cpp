/*
 * Drives monsters through reading a record, choosing a template, wandering, attacking and dying,
 * and checks the state left after a known number of ticks. Tests that move a monster first build a
 * ScreenWorld, then fill the shared template table with MobTemplates and adjust single entries
 * before the monster uses them. Time comes from the DataCenter tick, which RunTick sets before it
 * calls Update. Where movement is rolled at random and the result matters, the generator is seeded
 * first, so a failing case can be repeated from its trace message.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ScreenWorld.h"
#include "core/Message.h"
#include "core/Utils.h"
#include "data/DataCenter.h"
#include "data/MobTemplate.h"
#include "data/SpriteFrame.h"
#include "data/TemplateFrames.h"
#include "data/TemplateTables.h"
#include "screens/SettingsTab.h"
#include "world/Effect.h"
#include "world/Mob.h"
#include "world/ProjectileEffect.h"

namespace Nuvero::Game {
namespace {

using Testing::MobTemplates;
using Testing::Obstacles;
using Testing::Poly;
using Testing::ScreenWorld;

// A MobRecord of entity 7, template 5 at (100, 200) with the given status and one
// effect 10, written out field by field.
std::vector<uint8_t> Record(uint8_t status) {
  // Numbers are big-endian: 0x01, 0xF4 is 256 + 244 = 500. The whole record is 48 bytes and ends
  // with the four-byte duration of its one effect, which the cut-short test relies on.
  return {0x00,   0x07,                          // entity id
          0x01,                                  // on the mini-map
          0x00,   0x00, 0x00,                    // name: empty
          0x00,   0x05,                          // template
          0x00,   0x64, 0x00, 0xC8,              // x 100, y 200
          0x00,   0x0A,                          // level
          0x02,                                  // element
          status,                                //
          0x00,   0x00, 0x01, 0xF4,              // hp 500
          0x00,   0x00, 0x03, 0xE8,              // hp maximum 1000
          0x00,   0x00, 0x00, 0x32,              // experience
          0x00,                                  // boss kind
          0x01,                                  // one effect
          0x00,   0x0A,                          // effect 10
          0x00,   0x00, 0x00, 0x01,              // value
          0,      0,    0,    0,    0, 0, 0, 0,  // start
          0x00,   0x00, 0x03, 0xE8};             // duration
}

// Builds a living monster ready to be ticked. PlaceAt also fixes the home position, which a later
// SetXY leaves alone. The speedMove set here is the step per tick, 2 px, while the template's
// speedMove is how far from home a wander target may lie.
std::shared_ptr<Mob> MobAt(int16_t templateId, int32_t x, int32_t y) {
  auto mob = std::make_shared<Mob>();
  mob->id = templateId;
  mob->hp = 1;
  mob->PlaceAt(x, y);
  mob->speedMove = 2;
  return mob;
}

// Ten sequences of one frame each, so that a monster switched to this template finds a sequence
// for the states used here.
std::shared_ptr<MobTemplate> FlyingTemplate(int16_t id) {
  auto templ = std::make_shared<MobTemplate>(id);
  templ->type = Mob::TypeFlying;
  templ->speedMove = 50;
  templ->animSequences.assign(10, std::vector<uint8_t>{0});
  return templ;
}

// The tick is set before Update because slowed movement depends on the tick number and not just on
// how often Update runs.
void RunTick(Mob& mob, int32_t tick) {
  DataCenter::GetInstance().gameTick = tick;
  mob.Update();
}

TEST(MobTest, ARecordOfADeadMonsterStaysStillAndAnyOtherWandersAtOnce) {
  ScreenWorld world(400, 400);
  auto& templates = MobTemplates(10);
  templates[5]->type = Mob::TypeFlying;
  // The two speeds differ on purpose: 10 must turn up as the distance of the wander target from
  // home, and 3 as the monster's own step.
  templates[5]->speedMove = 10;
  templates[5]->speedMoveByte = 3;
  bool movedOff = false;
  for (const uint8_t status : {0, 1, 2, 3, 4, 5, 7}) {
    // Six seeds per status give different rolls, so both outcomes of the wander choice are
    // accepted below.
    for (uint32_t seed = 1; seed <= 6; ++seed) {
      Utils::SeedRandom(seed);
      Mob mob;
      Message msg(-1, Record(status));
      mob.Read(msg);
      SCOPED_TRACE(testing::Message() << "status " << int{status} << " seed " << seed);
      EXPECT_EQ(mob.idEntity, 7);
      EXPECT_EQ(mob.hp, 500);
      EXPECT_EQ(mob.speedMove, 3);
      ASSERT_EQ(mob.vEffect.size(), 1u);
      EXPECT_EQ(mob.vEffect[0]->id, 10);
      EXPECT_EQ(mob.width, 20);
      EXPECT_EQ(mob.cx, 100);
      if (status == 4) {
        EXPECT_EQ(mob.status, Entity::StatusDead);
        // Ten further ticks show that a dead monster neither starts to wander nor drifts from
        // where the record put it.
        for (int32_t t = 0; t < 10; ++t) RunTick(mob, t);
        EXPECT_EQ(mob.status, Entity::StatusDead);
        EXPECT_EQ(mob.cx, 100);
        EXPECT_EQ(mob.cy, 200);
        continue;
      }
      // A wander target of the 3 x 3 grid around home, or standing (the roll of 9).
      if (mob.status == Entity::StatusMoving) {
        EXPECT_EQ((mob.targetX - 100) % 10, 0);
        EXPECT_LE(std::abs(mob.targetX - 100), 10);
        EXPECT_LE(std::abs(mob.targetY - 200), 10);
        movedOff = movedOff || mob.targetX != 100 || mob.targetY != 200;
      } else {
        EXPECT_EQ(mob.status, Entity::StatusStanding);
      }
    }
  }
  // Guards the loop itself: without it the test would also pass if the monsters stood still or
  // picked their home as target throughout.
  EXPECT_TRUE(movedOff);
}

TEST(MobTest, ARecordCutShortChangesNothing) {
  MobTemplates(10);
  auto bytes = Record(0);
  // Leaves 45 of 48 bytes, so reading fails in the effect's duration, after the id and position
  // have already been read. The fields must still hold their defaults, which means that nothing
  // may be stored in the monster before the whole record has been read.
  bytes.resize(bytes.size() - 3);
  Mob mob;
  Message msg(-1, bytes);
  EXPECT_ANY_THROW(mob.Read(msg));
  EXPECT_EQ(mob.idEntity, 0);
  EXPECT_EQ(mob.cx, 0);
  EXPECT_TRUE(mob.vEffect.empty());
}

TEST(MobTest, BossKindEightShowsTheSharedBossLooks) {
  struct Case {
    int32_t tableSize;
    int16_t templateId;
    int32_t entityId;
    int16_t shown;
  };
  // The shown template depends on the entity id and on whether the monster's own template flies:
  // entity 7 gets 283, or 284 if flying, and entity 8 gets 291 or 292. If the table is too short
  // for the look, the own template stays. A table of 283 entries ends at index 282, so 283 falls
  // back to 5; one of 291 entries still has 283 but not 291.
  for (const Case& c : {Case{300, 5, 7, 283}, Case{300, 6, 7, 284}, Case{300, 5, 8, 291},
                        Case{300, 6, 8, 292}, Case{283, 5, 7, 5}, Case{291, 5, 8, 5}, Case{291, 5, 7, 283}}) {
    auto& templates = MobTemplates(c.tableSize);
    templates[6]->type = Mob::TypeFlying;
    Mob mob;
    mob.id = c.templateId;
    mob.idEntity = c.entityId;
    mob.levelBoss = Mob::BossSwappedTemplate;
    EXPECT_EQ(mob.GetMobTemplate()->id, c.shown) << c.tableSize << " " << c.templateId << " " << c.entityId;
    // Clearing the boss kind must bring back the own template at once, so the swapped look may not
    // be remembered.
    mob.levelBoss = 0;
    EXPECT_EQ(mob.GetMobTemplate()->id, c.templateId);
  }
  // An id outside the table: a blank 30 x 30 template with that id.
  MobTemplates(10);
  Mob stray;
  stray.id = 500;
  const auto blank = stray.GetMobTemplate();
  EXPECT_EQ(blank->id, 500);
  EXPECT_EQ(blank->width, 30);
  EXPECT_EQ(blank->height, 30);
  EXPECT_TRUE(blank->name.empty());
  EXPECT_EQ(blank->animSequences.size(), 10u);
}

TEST(MobTest, BattlefieldSidesCannotAttackTheirOwnUnits) {
  ScreenWorld world(400, 400);
  MobTemplates(300);
  struct Case {
    int32_t mapType;
    int8_t side;
    int16_t templateId;
    int8_t status;
    bool attackable;
  };
  // On map type 6, template 98 belongs to side 1 and template 241 to side 2, and a side cannot
  // attack its own. The same pair of side 1 and template 98 is attackable on map type 5. Statuses
  // 4, 5 and 6 rule out an attack on an ordinary map too, while status 3 does not.
  for (const Case& c : {Case{6, 1, 98, 0, false}, Case{6, 2, 98, 0, true}, Case{6, 2, 241, 0, false},
                        Case{6, 1, 241, 2, true}, Case{5, 1, 98, 0, true}, Case{0, 0, 1, 4, false},
                        Case{0, 0, 1, 5, false}, Case{0, 0, 1, 6, false}, Case{0, 0, 1, 3, true}}) {
    world.mapType = c.mapType;
    world.side = c.side;
    Mob mob;
    mob.id = c.templateId;
    mob.status = c.status;
    EXPECT_EQ(mob.IsAttackable(), c.attackable) << c.mapType << " " << int{c.side} << " " << c.templateId;
  }
}

TEST(MobTest, ElementsCounterInACycle) {
  // The two tables are inverses within 1 to 5: element 1 counters 2, so 2 is countered by 1. The
  // ends 0 and 6 lie outside the cycle and give 0 both ways.
  const int32_t counteredByMe[] = {0, 2, 3, 4, 5, 1, 0};
  const int32_t counteringMe[] = {0, 5, 1, 2, 3, 4, 0};
  for (int8_t he = 0; he <= 6; ++he) {
    Mob mob;
    mob.he = he;
    EXPECT_EQ(mob.GetElementCounteredByMe(), counteredByMe[he]) << int{he};
    EXPECT_EQ(mob.GetElementCounteringMe(), counteringMe[he]) << int{he};
  }
}

TEST(MobTest, ASlowedMonsterMovesOnEveryThirdTickAndLeavesTrailsAndAFrozenOneStands) {
  ScreenWorld world(400, 400);
  auto& templates = MobTemplates(10);
  templates[1]->type = Mob::TypeFlying;
  templates[1]->speedMove = 50;
  // Sequence 2 is the one played while moving. It needs several frames here, or the advance of the
  // frame index could not be seen.
  templates[1]->animSequences[2] = {0, 1, 2, 3};

  auto slowed = MobAt(1, 100, 100);
  slowed->status = Entity::StatusMoving;
  slowed->targetX = 140;
  // Effect 10 slows the monster. It acts on ticks 0, 3 and 6, so x goes 102, 104, 106 and holds in
  // between, and the animation frame advances on the same ticks.
  slowed->vEffect.push_back(std::make_shared<Effect>(10, 0, 0, 1000));
  std::vector<int32_t> xs;
  std::vector<int32_t> frames;
  for (int32_t t = 0; t < 7; ++t) {
    RunTick(*slowed, t);
    xs.push_back(slowed->cx);
    frames.push_back(slowed->frameIndex);
  }
  EXPECT_EQ(xs, (std::vector<int32_t>{102, 102, 102, 104, 104, 104, 106}));
  EXPECT_EQ(frames, (std::vector<int32_t>{1, 1, 1, 2, 2, 2, 3}));
  EXPECT_TRUE(slowed->isSlowed);
  // 20 wander steps (ticks 0, 3, ..., 57) leave one mark and reach the target.
  for (int32_t t = 7; t < 60; ++t) RunTick(*slowed, t);
  EXPECT_EQ(slowed->trails.size(), 1u);
  EXPECT_EQ(slowed->cx, 140);

  auto frozen = MobAt(1, 100, 100);
  frozen->status = Entity::StatusMoving;
  frozen->targetX = 140;
  frozen->frameIndex = 1;
  // Effect 38 freezes: position and animation frame both stay as they were, although a target is
  // still set.
  frozen->vEffect.push_back(std::make_shared<Effect>(38, 0, 0, 1000));
  for (int32_t t = 0; t < 6; ++t) RunTick(*frozen, t);
  EXPECT_EQ(frozen->cx, 100);
  EXPECT_EQ(frozen->frameIndex, 1);
  EXPECT_TRUE(frozen->isFrozen);
}

TEST(MobTest, AWalkerStopsAtTheLastStepBeforeALedge) {
  ScreenWorld world(400, 300);
  // An upper floor ending at x 72 over a floor that spans the map.
  world.obstacles = Obstacles({Poly({{0, 100}, {72, 100}, {72, 110}, {0, 110}, {0, 100}}),
                               Poly({{0, 200}, {400, 200}, {400, 210}, {0, 210}, {0, 200}})});
  auto& templates = MobTemplates(10);
  // Wander targets lie 40 px either side of home at x 50, so the candidates are 10, 50 and 90. The
  // way is probed in steps of 5: going right, 70 is still on the floor and 75 is past its end at
  // 72, so 90 is cut to 70.
  templates[1]->speedMove = 40;
  // By the roll: left (10, no ledge there), home's x (a first step right), right (90, cut at 70).
  const int32_t expected[] = {10, 55, 70};
  for (uint32_t seed = 1; seed <= 30; ++seed) {
    // Seeding twice with the same value lets the test read the roll first and then have
    // UpdateWander draw it again. This holds as long as the wander code's first draw is
    // NextInt(10); another draw placed before it would break the expected values.
    Utils::SeedRandom(seed);
    const int32_t roll = Utils::NextInt(10);
    Utils::SeedRandom(seed);
    auto mob = MobAt(1, 50, 100);
    mob->status = Entity::StatusMoving;
    mob->UpdateWander();
    SCOPED_TRACE(testing::Message() << "roll " << roll);
    if (roll == 9) {
      EXPECT_EQ(mob->status, Entity::StatusStanding);
      EXPECT_EQ(mob->targetX, 50);
      continue;
    }
    EXPECT_EQ(mob->targetX, expected[roll % 3]);
    // A walker keeps to its own height, whatever vertical offset the roll stands for.
    EXPECT_EQ(mob->targetY, 100);
  }
}

TEST(MobTest, ALeftwardLungeSwingsOutAndEndsAtItsStart) {
  ScreenWorld world(400, 400);
  auto& templates = MobTemplates(10);
  templates[1]->speedMove = 50;
  templates[1]->animSequences.resize(4);
  // Forty frames outlast the 30 ticks run below, so the attack animation is still playing when the
  // movement is over.
  templates[1]->animSequences[3].assign(40, 0);
  templates[1]->attackEffectIds = {5};
  templates[1]->impactEffectIds = {6};
  auto mob = MobAt(1, 100, 200);
  // The target stands to the left, so the monster has to turn to face it.
  auto target = MobAt(1, 50, 200);
  mob->Attack(target);
  ASSERT_TRUE(mob->pendingProjectile);
  EXPECT_EQ(mob->pendingProjectile->templateId, 5);
  EXPECT_EQ(mob->pendingProjectile->impactEffectId, 6);
  EXPECT_EQ(mob->dir, Entity::DirLeft);

  std::vector<int32_t> moves;
  int32_t x = mob->cx;
  for (int32_t t = 0; t < 6; ++t) {
    RunTick(*mob, t);
    moves.push_back(mob->cx - x);
    x = mob->cx;
  }
  // With the target on the left, the first moves go right, away from it: x runs 102, 106, 108,
  // 108, 106, 102. The step grows, fades to zero and then changes sign, which carries the monster
  // back towards the target.
  EXPECT_EQ(moves, (std::vector<int32_t>{2, 4, 2, 0, -2, -4}));
  for (int32_t t = 6; t < 30 && mob->motionPhase != 3; ++t) RunTick(*mob, t);
  // Phase 3 is the end of the lunge. The steps must add up to zero by then, or the monster would
  // creep a little with each attack. The status is still attacking because the animation has not
  // finished.
  EXPECT_EQ(mob->motionPhase, 3);
  EXPECT_EQ(mob->cx, 100);
  EXPECT_EQ(mob->status, Entity::StatusAttacking);
}

TEST(MobTest, TheProjectileLeavesOncePerAttackHoweverLongTheFrameStays) {
  ScreenWorld world(400, 400);
  auto& templates = MobTemplates(10);
  templates[1]->type = 2;  // no lunge
  templates[1]->animSequences[3].assign(40, 0);
  templates[1]->attackEffectIds = {5};
  templates[1]->impactEffectIds = {6};
  auto mob = MobAt(1, 100, 200);
  auto target = MobAt(1, 150, 200);
  for (int32_t attack = 1; attack <= 2; ++attack) {
    mob->Attack(target);
    // Calls UpdateAttack directly, without Update, so the test controls the frame index itself.
    // Frame 20 is then held for five calls, and the count must still rise by just one per attack:
    // 1 after the first round, 2 after the second. Attack therefore has to make the release
    // possible again.
    for (int32_t t = 0; t < 19; ++t) mob->UpdateAttack();
    mob->frameIndex = 20;
    for (int32_t t = 0; t < 5; ++t) mob->UpdateAttack();
    EXPECT_EQ(world.projectiles.size(), static_cast<size_t>(attack));
  }
  EXPECT_EQ(mob->cx, 100);
}

TEST(MobTest, AutoPlayOptionElevenPinsTheMapsOwnMonstersAtHome) {
  ScreenWorld world(400, 400);
  auto& templates = MobTemplates(40);
  templates[1]->type = Mob::TypeFlying;
  templates[1]->speedMove = 50;
  templates[30]->type = Mob::TypeFlying;
  templates[30]->speedMove = 50;
  SettingsTab::GetInstance()->autoSettings.assign(120, 1);
  // Index 111 is the one setting that differs from the rest.
  SettingsTab::GetInstance()->autoSettings[111] = 0;
  struct Case {
    int16_t templateId;
    int8_t status;
    bool onMap;
    bool pinned;
  };
  // Pinning takes a monster that is in the world's list, has a template of the map's own kind and
  // is in status 1, 2, 3 or 7. The last three cases each break one of these conditions: not in the
  // list, template 30, status 0.
  for (const Case& c :
       {Case{1, 2, true, true}, Case{1, 3, true, true}, Case{1, 1, true, true}, Case{1, 7, true, true},
        Case{1, 2, false, false}, Case{30, 2, true, false}, Case{1, 0, true, false}}) {
    auto mob = MobAt(c.templateId, 100, 100);
    // SetXY moves the monster away while its home stays at (100, 100). The target is further off
    // still, so a monster that is not pinned cannot reach home in the single tick run here.
    mob->SetXY(130, 120);
    mob->targetX = 140;
    mob->targetY = 120;
    mob->status = c.status;
    world.mobs.clear();
    if (c.onMap) world.mobs.push_back(mob);
    RunTick(*mob, 0);
    SCOPED_TRACE(testing::Message() << c.templateId << " status " << int{c.status} << " " << c.onMap);
    EXPECT_EQ(mob->cx == 100 && mob->cy == 100, c.pinned);
  }
}

TEST(MobTest, AStandingMonsterPicksItsMovementOnItsFirstUpdate) {
  ScreenWorld world(400, 400);
  auto& templates = MobTemplates(10);
  templates[1]->type = Mob::TypeFlying;
  templates[2]->type = 2;  // stationary
  // A flier starts out moving (2) and a stationary type stays standing (0). The flag is cleared in
  // both cases, so the choice is not made anew on later ticks.
  for (const auto& [templateId, expected] : {std::pair<int16_t, int8_t>{1, 2}, {2, 0}}) {
    auto mob = MobAt(templateId, 100, 100);
    RunTick(*mob, 1);
    EXPECT_EQ(mob->status, expected) << templateId;
    EXPECT_FALSE(mob->needsStatusInit);
  }
}

TEST(MobTest, ATemplateChangedBetweenTicksRulesTheNextTick) {
  // A walker heading right from its home at (100, 100); between two ticks its template is
  // edited, replaced in the table, or swapped for a boss look.
  using Table = std::vector<std::shared_ptr<MobTemplate>>;
  struct Case {
    const char* change;
    // A plain function pointer, so the lambdas cannot capture and get the table and the monster as
    // arguments.
    void (*apply)(Table& templates, Mob& mob);
    int32_t x, y;
    int8_t status;
  };
  // The target is down and to the right. A walker moves along x alone, so an unchanged one goes
  // from (102, 100) to (104, 100), while a flier or type 9 also gains 2 px in y. A stationary
  // template sends the monster back home and makes it stand.
  const Case cases[] = {
      Case{"none", [](Table&, Mob&) {}, 104, 100, Entity::StatusMoving},
      Case{"edited to stationary", [](Table& templates, Mob&) { templates[1]->type = 2; }, 100, 100,
           Entity::StatusStanding},
      Case{"edited to a ground object", [](Table& templates, Mob&) { templates[1]->type = 9; }, 104, 102,
           Entity::StatusMoving},
      Case{"replaced by a flier", [](Table& templates, Mob&) { templates[1] = FlyingTemplate(1); }, 104, 102,
           Entity::StatusMoving},
      Case{"boss look stationary",
           [](Table& templates, Mob& mob) {
             templates[291]->type = 2;
             mob.levelBoss = Mob::BossSwappedTemplate;
           },
           100, 100, Entity::StatusStanding},
  };
  for (const Case& c : cases) {
    ScreenWorld world(400, 400);
    auto& templates = MobTemplates(300);
    templates[1]->speedMove = 50;
    auto mob = MobAt(1, 100, 100);
    // Entity id 8 makes the boss look of this walking template entry 291, the one edited in the
    // last case. The table needs 300 entries for that.
    mob->idEntity = 8;
    mob->status = Entity::StatusMoving;
    mob->targetX = 140;
    mob->targetY = 140;
    // Without this the first tick would choose a status itself instead of carrying on with the
    // movement set up here.
    mob->needsStatusInit = false;
    RunTick(*mob, 0);
    ASSERT_EQ(mob->cx, 102);
    ASSERT_EQ(mob->cy, 100);
    c.apply(templates, *mob);
    RunTick(*mob, 1);
    SCOPED_TRACE(c.change);
    EXPECT_EQ(mob->cx, c.x);
    EXPECT_EQ(mob->cy, c.y);
    EXPECT_EQ(mob->status, c.status);
  }
}

// `count` empty body frames.
std::vector<std::shared_ptr<SpriteFrame>> BodyFrames(int32_t count) {
  std::vector<std::shared_ptr<SpriteFrame>> frames;
  for (int32_t i = 0; i < count; ++i) frames.push_back(std::make_shared<SpriteFrame>());
  return frames;
}

TEST(MobTest, AKeptTemplateCompletionAnswersAsAFreshOneAfterEveryChange) {
  // Template 1 (body 7, no size) has no frames anywhere: its completion finds nothing and is
  // kept. After each change the kept answer must be what a completion run anew gives.
  using Table = std::vector<std::shared_ptr<MobTemplate>>;
  // Static, so that the lambdas below can use it without a capture and still convert to function
  // pointers.
  static constexpr int16_t Body = 7;
  auto& data = DataCenter::GetInstance();
  // MobTemplates builds new template objects, so frames given to a template in one case do not
  // reach the next.
  const auto start = [] {
    auto& templates = MobTemplates(4);
    templates[1]->indexData = Body;
    templates[1]->width = 0;
    templates[1]->height = 0;
    templates[1]->animSequences.clear();
    return &templates;
  };
  struct Case {
    const char* change;
    void (*apply)(DataCenter& data, Mob& mob);
    size_t frames;
  };
  const Case cases[] = {
      Case{"none", [](DataCenter&, Mob&) {}, 0},
      Case{"a body table entry replaced",
           [](DataCenter& data, Mob&) {
             data.bodyFramesTable[Body] = BodyFrames(3);
             data.bodySequencesTable[Body] = {{0, 1, 2}};
             data.bodySizesTable[Body] = {44, 55};
             // Table entries are written in place, which a kept completion cannot notice by
             // itself. This call is what makes it out of date.
             TemplateTables::Changed();
           },
           3},
      Case{"another template of the body replaced",
           [](DataCenter& data, Mob&) {
             auto other = std::make_shared<MobTemplate>(2);
             other->indexData = Body;
             other->width = 12;
             other->height = 34;
             other->frames = BodyFrames(2);
             other->animSequences = {{1}};
             data.mobTemplates[2] = other;
             TemplateTables::Changed();
           },
           2},
      Case{"the template table reloaded",
           [](DataCenter& data, Mob&) {
             // No call to Changed() is needed here: template 1 is a new object, so the completion
             // kept for the old one does not apply. The frames then come from template 3, which
             // shares its body.
             auto& templates = MobTemplates(4);
             templates[1]->indexData = Body;
             templates[3]->indexData = Body;
             templates[3]->frames = BodyFrames(4);
             (void)data;
           },
           4},
      Case{"frames arriving for the template",
           [](DataCenter& data, Mob&) { data.mobTemplates[1]->frames = BodyFrames(5); }, 5},
      Case{"the monster's template id changed",
           [](DataCenter& data, Mob& mob) {
             data.mobTemplates[2]->frames = BodyFrames(6);
             mob.id = 2;
           },
           6},
      Case{"the monster's template id left the table", [](DataCenter&, Mob& mob) { mob.id = 50; }, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change);
    // A reference to the live table and not a copy, so entries replaced by the change are seen
    // when the fresh completion runs.
    const Table& templates = *start();
    Mob mob;
    mob.id = 1;
    ASSERT_TRUE(mob.GetMobTemplate()->frames.empty());
    // Ten sequences are filled in even though no frames were found, so code that picks a sequence
    // by status has something to index.
    ASSERT_EQ(mob.GetMobTemplate()->animSequences.size(), 10u);
    c.apply(data, mob);
    // The fresh answer: a copy of what the monster shows, its kept completion forgotten.
    const auto& shown =
        static_cast<size_t>(mob.id) < templates.size() ? templates[mob.id] : mob.GetMobTemplate();
    auto fresh = std::make_shared<MobTemplate>(*shown);
    // The copy also took over the mark of an earlier completion. Unless it is reset, the
    // completion could be skipped and the old answer would be compared with itself.
    fresh->completedAt = 0;
    CompleteTemplateFrames(fresh, templates);
    const auto& kept = mob.GetMobTemplate();
    // Frames are compared as shared pointers, so both answers must hold the very same frame
    // objects and not just as many of them.
    EXPECT_EQ(kept->frames, fresh->frames);
    EXPECT_EQ(kept->animSequences, fresh->animSequences);
    EXPECT_EQ(kept->width, fresh->width);
    EXPECT_EQ(kept->height, fresh->height);
    EXPECT_EQ(kept->frames.size(), c.frames);
    // These tables live in the singleton and outlast the case. Left filled, they would give body 7
    // frames in a later case that expects none.
    data.bodyFramesTable.clear();
    data.bodySequencesTable.clear();
    data.bodySizesTable.clear();
  }
  // The kept answer holds until the tables say they changed.
  start();
  Mob mob;
  mob.id = 1;
  ASSERT_TRUE(mob.GetMobTemplate()->frames.empty());
  // Written without Changed(), so the monster goes on showing no frames. Code that edits these
  // tables has to make that call afterwards, or the edit stays unseen.
  data.bodyFramesTable[Body] = BodyFrames(2);
  EXPECT_TRUE(mob.GetMobTemplate()->frames.empty());
  TemplateTables::Changed();
  EXPECT_EQ(mob.GetMobTemplate()->frames.size(), 2u);
  data.bodyFramesTable.clear();
}

TEST(MobTest, ADyingMonsterDropsItsLootAndLandsDead) {
  ScreenWorld world(400, 400);
  MobTemplates(10);
  auto mob = MobAt(1, 200, 100);
  mob->status = Entity::StatusDying;
  mob->dir = 3;
  mob->motionStartX = 200;
  mob->targetX = 300;
  mob->targetY = 100;
  auto loot = std::make_shared<ItemMap>();
  loot->targetX = 210;
  loot->targetY = 100;
  // Loot waits in the monster until its first dying tick, which hands it to the world. It starts
  // at the monster's centre and keeps its own target at 210.
  mob->pendingDrops.push_back(loot);
  RunTick(*mob, 0);
  EXPECT_TRUE(mob->pendingDrops.empty());
  ASSERT_EQ(world.items.size(), 1u);
  EXPECT_EQ(loot->cx, mob->GetCenterX());
  EXPECT_EQ(loot->targetX, 210);
  // The limit of 40 ticks turns a monster that fails to land into a failed check instead of an
  // endless loop.
  for (int32_t t = 1; t < 40 && mob->status == Entity::StatusDying; ++t) RunTick(*mob, t);
  EXPECT_EQ(mob->status, Entity::StatusDead);
  EXPECT_EQ(mob->cx, 300);
  EXPECT_EQ(mob->cy, 100);
  // The shadow has its own position and must end up under the body.
  EXPECT_EQ(mob->shadowX, 300);
}

}  // namespace
}  // namespace Nuvero::Game
