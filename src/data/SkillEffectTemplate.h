#pragma once

#include <cstdint>
#include <vector>

namespace Nuvero::Game {

// One step of a skill cast: the caster's pose and what is launched from it.
class SkillEffectFrame {
 public:
  int8_t casterFrame = 0;
  int8_t flags = 0;
  int16_t effectId = 0;
  int8_t effectOffsetX = 0;
  int8_t effectOffsetY = 0;
  int16_t projectileId = 0;
  int8_t projectileOffsetX = 0;
  int8_t projectileOffsetY = 0;
};

// The cast animation of one skill template (table skillEffectTemplates, keyed by skill).
class SkillEffectTemplate {
 public:
  int16_t skillTemplateId = 0;
  int32_t hitEffectId = 0;
  int32_t hitAnchorMode = 0;
  // One frame list per variant.
  std::vector<std::vector<SkillEffectFrame>> frames;
};

}  // namespace Nuvero::Game
