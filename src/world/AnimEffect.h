#pragma once

#include <cstdint>

namespace Nuvero::Game {

class Graphics;

// Stand-in until the effects are built: a frame animation of an effect template.
class AnimEffect {
 public:
  // loops -1: endless.
  AnimEffect(int32_t effectId, int32_t x, int32_t y, int32_t loops)
      : templateId(static_cast<int16_t>(effectId)), x(x), y(y), loops(loops) {}

  void Update() {}
  void PaintAt(Graphics&, int32_t, int32_t) {}

  int16_t templateId = 0;
  int32_t x = 0;
  int32_t y = 0;
  int32_t loops = -1;
};

}  // namespace Nuvero::Game
