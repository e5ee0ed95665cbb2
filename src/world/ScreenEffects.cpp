#include "world/ScreenEffects.h"

#include <memory>

namespace Nuvero::Game {

AmbientScenery::AmbientScenery(const Spec& spec)
    : effect(spec.effectId, spec.maxDx, spec.baseDy, spec.motion, spec.slotIndex, spec.slotCount,
             spec.fieldWidth, spec.fieldHeight) {}

void ScreenEffects::Install() {
  SceneryLayer::InstallFactory([](const SceneryLayer::Spec& spec) -> std::unique_ptr<SceneryLayer> {
    return std::make_unique<AmbientScenery>(spec);
  });
  ScreenAnimation::InstallFactory(
      [](int32_t effectId, int32_t x, int32_t y, int32_t loops) -> std::unique_ptr<ScreenAnimation> {
        return std::make_unique<EffectAnimation>(effectId, x, y, loops);
      });
}

}  // namespace Nuvero::Game
