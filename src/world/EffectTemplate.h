#pragma once

#include <cstdint>
#include <string>

namespace Nuvero::Game {

// Stand-in until the effect records are built: a status effect template.
class EffectTemplate {
 public:
  explicit EffectTemplate(int32_t id) : id(static_cast<int8_t>(id)) {}
  int8_t id;
  std::u16string name;
  std::u16string detail;
  int16_t type = 0;
  int16_t idIcon = 0;
  int16_t idMob = 0;
};

}  // namespace Nuvero::Game
