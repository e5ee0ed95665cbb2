#pragma once

#include <cstdint>
#include <string>

namespace Nuvero::Game {

// The skill a learned skill level belongs to (game-data table skillTemplates).
class SkillTemplate {
 public:
  explicit SkillTemplate(int16_t id) : id(id) {}

  int16_t id = 0;
  std::u16string name;
  std::u16string detail;
  int16_t levelNeed = 0;
  int8_t idChar = 0;
  int8_t levelMax = 0;
  int8_t type = 0;
  int16_t idIcon = 0;
};

}  // namespace Nuvero::Game
