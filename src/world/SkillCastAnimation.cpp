/*
 * Plays a cast from its start to the hit. The constructor finds the script, picks the ground or
 * air variant and sends the player's own request. Update then performs one script frame per call
 * and, when the frames run out, detaches the cast from its caster and applies the hit. Standard
 * exceptions in Update lead to EndCast, which is also how a cast without a script ends.
 * ChargedSkillCast is a separate countdown.
 */
#include "world/SkillCastAnimation.h"

#include <array>
#include <exception>
#include <stdexcept>

#include "core/Utils.h"
#include "data/DataCenter.h"
#include "data/ProjectileEffectTemplate.h"
#include "data/Skill.h"
#include "data/SkillEffectTemplate.h"
#include "net/GameService.h"
#include "world/AnimEffect.h"
#include "world/Character.h"
#include "world/CompositeEffect.h"
#include "world/Mob.h"
#include "world/PointTarget.h"
#include "world/ProjectileEffect.h"
#include "world/WorldState.h"

namespace Nuvero::Game {

namespace {

// The skill whose cast ends by adding the decorative monsters.
constexpr int16_t SummoningSkill = 39;
// A projectile of this flight rule comes with eight more from around the target.
constexpr int32_t SurroundingMoveType = 5;
// The charge of this skill is longer and shows an animation.
constexpr int16_t LongChargeSkill = 36;

}  // namespace

SkillCastAnimation::SkillCastAnimation(std::shared_ptr<Skill> usedSkill, int32_t, Character& casterChar,
                                       std::shared_ptr<Entity> targetEntity)
    : skill(std::move(usedSkill)), caster(&casterChar), target(std::move(targetEntity)) {
  try {
    if (skill) {
      const auto& scripts = DataCenter::GetInstance().skillEffectTemplates;
      const auto found = scripts.find(skill->idTemplate);
      if (found != scripts.end()) templ = found->second;
    }
    const auto ground = caster->GetGroundBelow();
    // Y grows downwards: with the caster at 200, ground at 202 means airborne and ground at 201
    // still counts as standing. Finding no ground also gives 0.
    variant = ground && ground->cy - caster->cy > 1 ? 1 : 0;
    if (caster->IsMe() && skill) {
      // SyncPosition runs ahead of the request, so the cast is not sent before the position has
      // been synced.
      caster->SyncPosition();
      SendCastRequest();
    }
  } catch (const std::exception&) {
    // A cast that cannot start its script ends on its first step.
  }
}

void SkillCastAnimation::SendCastRequest() const {
  try {
    if (!target) {
      GameService::CastSkill(skill->idTemplate);
    } else if (EntityCast<const Character>(target.get())) {
      GameService::CastSkillOnChar(skill->idTemplate, target->idEntity);
    } else {
      // A target that is not a Character is sent as a mob.
      GameService::CastSkillOnMob(skill->idTemplate, target->idEntity);
    }
  } catch (const std::exception& error) {
    // A failed request is only logged here, so the animation still plays.
    Utils::Println(error, "SkillCastAnimation: cast request");
  }
}

void SkillCastAnimation::Update() {
  try {
    // Starts at -1, so a script of three frames plays 0 to 2 on the first three calls and finishes
    // on the fourth.
    ++frameIndex;
    if (!templ || variant < 0 || static_cast<size_t>(variant) >= templ->frames.size())
      throw std::runtime_error("skill without cast script");
    const auto& script = templ->frames[static_cast<size_t>(variant)];
    WorldState& world = WorldState::Current();
    Character& c = *caster;
    const bool left = c.facing == Character::FacingLeft;
    if (frameIndex < static_cast<int32_t>(script.size())) {
      const SkillEffectFrame& f = script[static_cast<size_t>(frameIndex)];
      c.pose = f.casterFrame;
      if (f.effectId > 0) {
        // The x offset is mirrored with the facing: a caster at 100 with offset 20 gets the effect
        // at 120, or at 80 when facing left.
        auto effect = std::make_shared<CompositeEffect>(
            f.effectId, left ? c.cx - f.effectOffsetX : c.cx + f.effectOffsetX, c.cy + f.effectOffsetY);
        effect->mirrored = left;
        world.AddCompositeEffect(std::move(effect));
      }
      if (f.projectileId >= 1 && target) {
        // The projectile brings its own impact effect, so this flag suppresses the one at the end
        // of the cast.
        projectileLaunched = true;
        // The sign is opposite to that of the effect offset: with 20 the start is at 80 facing
        // right and 120 facing left.
        const int32_t x = left ? c.cx + f.projectileOffsetX : c.cx - f.projectileOffsetX;
        const int32_t y = c.cy + f.projectileOffsetY;
        auto projectile = std::make_shared<ProjectileEffect>(f.projectileId, x, y, target, templ->hitEffectId,
                                                             templ->hitAnchorMode);
        // Read before the move below, which leaves the pointer empty.
        const bool surrounding = projectile->GetTemplate()->moveType == SurroundingMoveType;
        world.AddProjectile(std::move(projectile));
        if (surrounding) {
          const int32_t tx = target->cx;
          const int32_t ty = target->cy;
          // The extra projectiles start half a screen width from the target on the sides and
          // corners of a square. A width of 480 and a target at (500, 300) give (740, 300) as the
          // first start.
          const int32_t h = DataCenter::GetInstance().widthScreen / 2;
          const std::array<std::array<int32_t, 2>, 8> starts{{{tx + h, ty},
                                                              {tx + h, ty + h},
                                                              {tx + h, ty - h},
                                                              {tx - h, ty},
                                                              {tx - h, ty + h},
                                                              {tx - h, ty - h},
                                                              {tx, ty + h},
                                                              {tx, ty - h}}};
          for (const auto& start : starts) {
            // These aim at a fixed point where the target stood at launch, so they do not follow
            // it when it moves.
            world.AddProjectile(std::make_shared<ProjectileEffect>(f.projectileId, start[0], start[1],
                                                                   std::make_shared<PointTarget>(tx, ty),
                                                                   templ->hitEffectId, templ->hitAnchorMode));
          }
        }
      }
      return;
    }
    if (skill && skill->idTemplate == SummoningSkill) world.SpawnEffectMobs();
    const auto keep = c.skillAnimation;  // this object lives to the end of the step
    c.skillAnimation = nullptr;
    if (c.IsMe()) {
      c.StandStill();
    } else {
      c.status = Entity::StatusStanding;
    }
    if (!projectileLaunched && target && templ->hitEffectId > 0) {
      const bool centre = templ->hitAnchorMode == 1;
      world.AddCompositeEffect(std::make_shared<CompositeEffect>(templ->hitEffectId,
                                                                 centre ? target->GetCenterX() : target->cx,
                                                                 centre ? target->GetCenterY() : target->cy));
    }
    if (auto* mob = EntityCast<Mob>(target.get())) {
      mob->SetDir(&c);
      // Shifts the mob away from the caster: a caster at 200 and a mob at 150 give -2. A mob that
      // is attacking is shifted too, but OnHurt is skipped.
      mob->hurtShiftX = c.cx > mob->cx ? -2 : 2;
      mob->hurtShiftY = c.cy > mob->cy ? -1 : 1;
      if (mob->status != Entity::StatusAttacking) mob->OnHurt();
    }
  } catch (const std::exception&) {
    EndCast();
  }
}

void SkillCastAnimation::EndCast() {
  // Holds a reference while the caster's pointer is cleared; otherwise this object could be
  // destroyed before the next line reads its caster field.
  const auto keep = caster->skillAnimation;
  caster->skillAnimation = nullptr;
  caster->StandStill();
}

ChargedSkillCast::ChargedSkillCast(std::shared_ptr<Skill> chargedSkill, std::shared_ptr<Entity> targetEntity)
    : skill(std::move(chargedSkill)), target(std::move(targetEntity)) {
  // A null skill takes the short charge without an effect.
  if (skill && skill->idTemplate == LongChargeSkill) {
    remainingTicks = 50;
    chargeEffect = std::make_shared<AnimEffect>(390, 0, -18);
  } else {
    remainingTicks = 20;
  }
}

bool ChargedSkillCast::Tick() {
  // Counted down before the test, so 20 ticks complete on the twentieth call, and later calls keep
  // returning true.
  --remainingTicks;
  return remainingTicks < 1;
}

}  // namespace Nuvero::Game
