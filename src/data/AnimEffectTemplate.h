#pragma once

#include <cstdint>
#include <vector>

namespace Nuvero::Game {

// One frame of an animated effect.
class AnimEffectFrame {
 public:
  int16_t imageId = 0;
  int8_t transform = 0;
  int16_t offsetX = 0;
  int16_t offsetY = 0;
};

// A frame animation played by AnimEffect (table animEffectTemplates, index = id).
class AnimEffectTemplate {
 public:
  int8_t layer = 0;
  std::vector<AnimEffectFrame> frames;
};

}  // namespace Nuvero::Game
