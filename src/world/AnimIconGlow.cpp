/*
 * Copies the glow's current template id into one endless animation before each step and each
 * paint.
 */
#include "world/AnimIconGlow.h"

namespace Nuvero::Game {

void AnimIconGlow::Update() {
  effect.templateId = templateId;
  effect.Update();
}

void AnimIconGlow::PaintAt(Graphics& g, int32_t offsetX, int32_t offsetY) {
  effect.templateId = templateId;
  effect.PaintAt(g, offsetX, offsetY);
}

}  // namespace Nuvero::Game
