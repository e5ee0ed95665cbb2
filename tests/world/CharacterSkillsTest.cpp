// Skill casts and their requests, status effect grouping and flags, the
// mount effect, dying and death.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ScreenWorld.h"
#include "data/DataCenter.h"
#include "data/Item.h"
#include "data/ProjectileEffectTemplate.h"
#include "data/Skill.h"
#include "data/SkillEffectTemplate.h"
#include "net/GameService.h"
#include "net/NetTestSupport.h"
#include "net/SessionTestSupport.h"
#include "testserver/TestServer.h"
#include "world/Character.h"
#include "world/CompositeEffect.h"
#include "world/Effect.h"
#include "world/Mob.h"
#include "world/PositionSender.h"
#include "world/SkillCastAnimation.h"

namespace Nuvero::Game::Testing {
namespace {

using Tools::TestServer;
using Tools::ToHex;

// Keeps composite effects in a list without calling the base class, so a test can count them and
// read their template ids.
class SkillsWorld : public ScreenWorld {
 public:
  SkillsWorld() : ScreenWorld(2000, 1000) {}
  void AddCompositeEffect(std::shared_ptr<CompositeEffect> effect) override {
    composites.push_back(std::move(effect));
  }
  std::vector<std::shared_ptr<CompositeEffect>> composites;
};

// Sets the template id alone, which is enough here: scripts are found by it and requests carry it.
std::shared_ptr<Skill> MakeSkill(int16_t templateId) {
  auto skill = std::make_shared<Skill>();
  skill->idTemplate = templateId;
  return skill;
}

// A script of `steps` steps for the skill, with a projectile in step 0 when given.
void Script(int16_t skillId, size_t steps, int16_t projectileId, int32_t hitEffect) {
  // Builds two variants of equal length, the first for a caster on the ground and the second for
  // one in the air. `steps` must be at least 1, because step 0 of both is written below.
  auto script = std::make_shared<SkillEffectTemplate>();
  script->skillTemplateId = skillId;
  script->hitEffectId = hitEffect;
  script->frames.resize(2);
  for (auto& variant : script->frames) variant.resize(steps);
  script->frames[0][0].projectileId = projectileId;
  script->frames[1][0].casterFrame = 9;  // marks the airborne variant
  // The table is shared and keyed by skill id, so a second script for the same skill replaces the
  // first.
  DataCenter::GetInstance().skillEffectTemplates[skillId] = script;
}

class CharacterSkillsTest : public ::testing::Test, public SessionFixture {
 protected:
  void TearDown() override {
    Character::ResetForTests();
    // These are static and one test changes them, so they go back to zero for the next.
    PositionSender::syncedX = PositionSender::syncedY = 0;
  }
  SkillsWorld world;
};

TEST_F(CharacterSkillsTest, TheOwnCastSendsItsRequestByTargetAndOthersSendNothing) {
  TestServer server;
  DataCenter::GetInstance().ipServer = "127.0.0.1";
  DataCenter::GetInstance().portServer = server.Port();
  GameService::Login(u"", u"", 81, 131, false);
  // The casts must wait until the login has gone through; its three frames are numbers 0 to 2,
  // which is why the checks below begin at 3.
  ASSERT_TRUE(TickUntil([&] { return handler->Count("ok") == 1; }));
  ASSERT_TRUE(server.WaitForFrames(3));
  auto me = Character::GetInstance();
  me->SetXY(100, 200);
  // Matches the synced position to the character's own; the frames expected below contain skill
  // requests and no position update.
  PositionSender::syncedX = 100;
  PositionSender::syncedY = 200;
  auto mob = std::make_shared<Mob>();
  mob->idEntity = 17;
  auto other = std::make_shared<Character>(42);
  // Constructing the animation already sends the request, so no Update is needed. The last of the
  // four belongs to another player and adds no frame.
  SkillCastAnimation onMob(MakeSkill(5), 0, *me, mob);
  SkillCastAnimation onChar(MakeSkill(5), 0, *me, other);
  SkillCastAnimation alone(MakeSkill(5), 0, *me, nullptr);
  SkillCastAnimation byOther(MakeSkill(5), 0, *other, mob);
  ASSERT_TRUE(server.WaitForFrames(6));
  const auto frames = server.Frames();
  ASSERT_EQ(frames.size(), 6u);
  // After the command byte come a two-byte length and the skill id 5. A mob adds its id 17 as two
  // bytes (00 11), a character its id 42 as four (00 00 00 2A) under a different command, and a
  // cast without target ends after the skill.
  EXPECT_EQ(ToHex(frames[3].raw), "3D 00 04 00 05 00 11");
  EXPECT_EQ(ToHex(frames[4].raw), "14 00 06 00 05 00 00 00 2A");
  EXPECT_EQ(ToHex(frames[5].raw), "3D 00 02 00 05");
}

TEST_F(CharacterSkillsTest, CastsPlayTheirScriptAndHitTheTarget) {
  Script(7, 2, 0, 33);
  Character caster(9);
  caster.SetXY(100, 200);  // no ground below in an empty map: on the ground
  auto mob = std::make_shared<Mob>();
  mob->SetXY(150, 200);
  caster.skillAnimation = std::make_shared<SkillCastAnimation>(MakeSkill(7), 0, caster, mob);
  EXPECT_EQ(caster.skillAnimation->variant, 0);
  // The animation was attached by hand and not through UseSkill, so the attacking status is set
  // here to show that the end of the cast changes it back.
  caster.status = Entity::StatusAttacking;
  for (int i = 0; i < 2; ++i) caster.skillAnimation->Update();
  ASSERT_NE(caster.skillAnimation, nullptr);
  // Two steps need three updates: the third finds no step left, clears the caster's pointer to
  // this very animation and returns the caster to standing. The hit effect 33 and the push on the
  // mob come from the same cast.
  caster.skillAnimation->Update();  // the end
  EXPECT_EQ(caster.skillAnimation, nullptr);
  EXPECT_EQ(caster.status, Entity::StatusStanding);
  ASSERT_EQ(world.composites.size(), 1u);
  EXPECT_EQ(world.composites[0]->templateId, 33);
  EXPECT_EQ(mob->hurtShiftX, 2);
  // Without a script the first step ends the cast.
  caster.skillAnimation = std::make_shared<SkillCastAnimation>(MakeSkill(99), 0, caster, mob);
  caster.skillAnimation->Update();
  EXPECT_EQ(caster.skillAnimation, nullptr);
}

TEST_F(CharacterSkillsTest, AnAirborneCasterPlaysTheSecondScript) {
  Script(7, 1, 0, 0);
  // A strip of ground at y 300, 100 below the caster, makes the caster count as airborne. In the
  // empty map of the previous test the same position counted as on the ground.
  world.obstacles = Obstacles({Poly({{0, 300}, {2000, 300}, {2000, 310}, {0, 310}, {0, 300}})});
  Character caster(9);
  caster.SetXY(100, 200);
  SkillCastAnimation cast(MakeSkill(7), 0, caster, nullptr);
  EXPECT_EQ(cast.variant, 1);
  cast.Update();
  EXPECT_EQ(caster.pose, 9);
}

TEST_F(CharacterSkillsTest, ASurroundingProjectileBringsEightMore) {
  auto& templates = DataCenter::GetInstance().projectileEffectTemplates;
  templates.resize(4);
  templates[3] = std::make_shared<ProjectileEffectTemplate>();
  // This move type turns one projectile into nine: the script's own at index 0 and eight placed
  // around the target.
  templates[3]->moveType = 5;
  DataCenter::GetInstance().widthScreen = 960;
  Script(7, 1, 3, 0);
  Character caster(9);
  auto mob = std::make_shared<Mob>();
  mob->SetXY(1000, 500);
  SkillCastAnimation cast(MakeSkill(7), 0, caster, mob);
  cast.Update();
  ASSERT_EQ(world.projectiles.size(), 9u);
  // The distance is half the screen width, 960 / 2 = 480. Index 1 is to the right of the mob at
  // 1000 + 480 = 1480, and index 8 above it at 500 - 480 = 20.
  EXPECT_EQ(world.projectiles[1]->cx, 1480);
  EXPECT_EQ(world.projectiles[1]->cy, 500);
  EXPECT_EQ(world.projectiles[8]->cx, 1000);
  EXPECT_EQ(world.projectiles[8]->cy, 20);
}

TEST_F(CharacterSkillsTest, ChargedSkillsWaitTheirTicks) {
  for (const auto& [id, ticks] : {std::pair<int16_t, int>{36, 50}, {11, 20}}) {
    ChargedSkillCast charge(MakeSkill(id), nullptr);
    EXPECT_EQ(charge.chargeEffect != nullptr, id == 36);
    // Each tick before the last must return false, so skill 36 fires on exactly its 50th tick and
    // skill 11 on its 20th. Only 36 has a charge effect.
    for (int i = 1; i < ticks; ++i) ASSERT_FALSE(charge.Tick()) << id << " " << i;
    EXPECT_TRUE(charge.Tick());
  }
}

TEST_F(CharacterSkillsTest, EffectsOfAFamilyStackUnderTheFirst) {
  Character c(9);
  c.AddEffect(std::make_shared<Effect>(51, 0, 0, 0));
  c.AddEffect(std::make_shared<Effect>(52, 0, 0, 0));
  c.AddEffect(std::make_shared<Effect>(68, 0, 0, 0));
  c.AddEffect(std::make_shared<Effect>(70, 0, 0, 0));
  // 51 and 52 form one family, 68 and 70 another. The first of each stays in vEffect and the later
  // one goes into its stackedEffects, so four effects leave two entries.
  ASSERT_EQ(c.vEffect.size(), 2u);
  EXPECT_EQ(c.vEffect[0]->stackedEffects.size(), 1u);
  EXPECT_EQ(c.vEffect[1]->stackedEffects.size(), 1u);
  EXPECT_EQ(c.vEffect[1]->stackedEffects[0]->id, 70);
}

TEST_F(CharacterSkillsTest, EffectSeventyEightWalksButCastsNothing) {
  Character c(9);
  c.AddEffect(std::make_shared<Effect>(78, 0, 0, 0));
  // The plain call asks about walking and the call with true about casting; this effect blocks
  // only the second, and UseSkill then leaves without an animation.
  EXPECT_FALSE(c.IsActionLocked());
  EXPECT_TRUE(c.IsActionLocked(true));
  c.UseSkill(MakeSkill(5), nullptr);
  EXPECT_EQ(c.skillAnimation, nullptr);
}

TEST_F(CharacterSkillsTest, TheMountEffectFollowsTheMountSlot) {
  auto me = Character::GetInstance();
  me->arrItemBody.assign(Character::BodySlotCount, nullptr);
  me->arrItemBody[16] = std::make_shared<Item>(812);
  // Brings the effect in line with slot 16 and has to be called after each change of the slot.
  // mountEffect and the list entry are the same object, so both must go when the slot is emptied.
  me->CapNhatEffect100();
  ASSERT_EQ(me->vEffect.size(), 1u);
  EXPECT_EQ(me->vEffect[0]->id, 100);
  EXPECT_EQ(me->vEffect[0]->maintain, 999999999);
  EXPECT_EQ(me->mountEffect, me->vEffect[0]);
  me->arrItemBody[16] = nullptr;
  me->CapNhatEffect100();
  EXPECT_TRUE(me->vEffect.empty());
  EXPECT_EQ(me->mountEffect, nullptr);
}

TEST_F(CharacterSkillsTest, ADyingCharacterRisesAndLandsOnItsDeathPoint) {
  Character c(9);
  c.SetXY(100, 300);
  c.deathX = 200;
  c.deathY = 300;
  c.StartDying(u"killer");
  EXPECT_EQ(c.status, Entity::StatusDying);
  c.UpdateDying();
  // Each step covers a quarter of the remaining way, rounded down: 100 / 4 = 25 leads to 125, then
  // 75 / 4 = 18 to 143. Such steps alone would stall at 197, where 3 / 4 is 0, yet the body must
  // end at exactly 200.
  EXPECT_EQ(c.cx, 125);
  c.UpdateDying();
  EXPECT_EQ(c.cx, 143);
  // Starts at 2 for the two updates already made, so the limit of 11 covers the whole first phase.
  int ticks = 2;
  while (c.dyingPhase == 0) {
    c.UpdateDying();
    ++ticks;
  }
  EXPECT_LE(ticks, 11);
  // The limit of 100 ends the loop even if the landing never comes. y grows downwards, so at most
  // 300 means the body never sinks below its death point.
  for (int i = 0; i < 100 && c.status == Entity::StatusDying; ++i) {
    c.UpdateDying();
    EXPECT_LE(c.cy, 300);
  }
  EXPECT_EQ(c.status, Entity::StatusDead);
  EXPECT_EQ(c.cy, 300);
  EXPECT_EQ(c.cx, 200);
  EXPECT_EQ(c.deathLandTicks, 10);
  c.Revive();
  EXPECT_EQ(c.status, Entity::StatusStanding);
  ASSERT_EQ(c.attachedEffects.size(), 1u);
  EXPECT_EQ(c.attachedEffects[0]->templateId, 142);
  // Reviving also attaches one effect that plays a limited number of loops, so it does not stay on
  // the character for good.
  EXPECT_EQ(c.attachedEffects[0]->loopsLeft, 4);
}

}  // namespace
}  // namespace Nuvero::Game::Testing
