#pragma once

namespace Nuvero::Game {

// Stand-in until the skill cast animation is built: a cast under way, which a
// casting character advances every tick.
class SkillCastAnimation {
 public:
  virtual ~SkillCastAnimation() = default;
  virtual void Update() {}
};

}  // namespace Nuvero::Game
