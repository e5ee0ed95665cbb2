#pragma once

#include <cstdint>
#include <memory>

namespace Nuvero::Game {

class AnimEffect;
class Character;
class Entity;
class Skill;
class SkillEffectTemplate;

// A skill cast under way: the skill's cast script, one step per tick, setting
// the caster's pose, starting effects beside it and launching projectiles at
// the target; at the end the target shows the hit. The player's own cast sends
// its request when it starts.
class SkillCastAnimation {
 public:
  SkillCastAnimation(std::shared_ptr<Skill> usedSkill, int32_t unusedDirection, Character& casterChar,
                     std::shared_ptr<Entity> targetEntity);
  virtual ~SkillCastAnimation() = default;

  // One step; the caster's attack update calls it each tick while casting.
  virtual void Update();

  int32_t frameIndex = -1;
  // 0 on the ground, 1 in the air.
  int32_t variant = 0;
  std::shared_ptr<SkillEffectTemplate> templ;
  std::shared_ptr<Skill> skill;
  Character* caster = nullptr;
  std::shared_ptr<Entity> target;
  bool projectileLaunched = false;

 private:
  void SendCastRequest() const;
  void EndCast();
};

// A charged skill waiting before its cast starts.
class ChargedSkillCast {
 public:
  ChargedSkillCast(std::shared_ptr<Skill> chargedSkill, std::shared_ptr<Entity> targetEntity);

  // True once the charge is complete.
  bool Tick();

  std::shared_ptr<Skill> skill;
  std::shared_ptr<Entity> target;
  std::shared_ptr<AnimEffect> chargeEffect;
  int32_t remainingTicks = 0;
};

}  // namespace Nuvero::Game
