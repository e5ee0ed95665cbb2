#pragma once

#include <cstdint>
#include <vector>

namespace Nuvero::Game {

// One animated effect placed inside a composite effect.
class CompositeEffectPart {
 public:
  int16_t animEffectId = 0;
  int8_t startFrame = 0;
  bool extraFlag = false;
  int8_t offsetX = 0;
  int8_t offsetY = 0;
};

// Several animated effects played together (table compositeEffectTemplates, index = id).
class CompositeEffectTemplate {
 public:
  int8_t tintMode = 0;
  std::vector<CompositeEffectPart> parts;
};

}  // namespace Nuvero::Game
