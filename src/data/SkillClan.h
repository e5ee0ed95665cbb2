#pragma once

#include <cstdint>

namespace Nuvero::Game {

// Stand-in until the skill templates are built: a clan (beast) skill.
class SkillClan {
 public:
  int8_t id = 0;
};

}  // namespace Nuvero::Game
