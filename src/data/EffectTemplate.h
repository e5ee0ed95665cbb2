#pragma once

#include <cstdint>
#include <string>

namespace Nuvero::Game {

// A status effect template (game-data table effectTemplates, index = id).
class EffectTemplate {
 public:
  explicit EffectTemplate(int32_t id) : id(static_cast<int8_t>(id)) {}

  int8_t id = 0;
  std::u16string name;
  std::u16string detail;
  int16_t type = 0;
  int16_t idIcon = 0;
  // The visual shown on the bearer.
  int16_t idMob = 0;
};

}  // namespace Nuvero::Game
