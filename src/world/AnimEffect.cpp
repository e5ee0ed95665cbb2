#include "world/AnimEffect.h"

#include "data/AnimEffectTemplate.h"
#include "data/DataCenter.h"

namespace Nuvero::Game {

std::shared_ptr<AnimEffectTemplate> AnimEffect::GetTemplate() const {
  const auto& templates = DataCenter::GetInstance().animEffectTemplates;
  if (templateId < 0 || static_cast<size_t>(templateId) >= templates.size()) return nullptr;
  return templates[static_cast<size_t>(templateId)];
}

void AnimEffect::Update() {
  currentFrame = static_cast<int8_t>(currentFrame + 1);
  const auto effect = GetTemplate();
  if (!effect) return;
  if (currentFrame >= static_cast<int32_t>(effect->frames.size())) {
    currentFrame = 0;
    if (loops > 0) --loops;
  }
}

}  // namespace Nuvero::Game
