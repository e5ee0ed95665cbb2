#pragma once

#include "render/IconGlow.h"
#include "world/AnimEffect.h"

namespace Nuvero::Game {

// The upgrade glow of item icons played as an endless effect animation at the icon's centre.
class AnimIconGlow : public IconGlow {
 public:
  AnimIconGlow() : effect(0, 0, 0, -1) {}

  // Each frame plays the glow's current template (an item's upgrade changes it in place).
  void Update() override;
  void PaintAt(Graphics& g, int32_t offsetX, int32_t offsetY) override;

 private:
  AnimEffect effect;
};

}  // namespace Nuvero::Game
