/*
 * Plugs the world's effects into the screens through two factories, neither of which is in place
 * until Install has run.
 */
#include "world/ScreenEffects.h"

#include <memory>

namespace Nuvero::Game {

AmbientScenery::AmbientScenery(const Layout& layout)
    : effect(layout.effectId, layout.maxDx, layout.baseDy, layout.motion, layout.slotIndex, layout.slotCount,
             layout.fieldWidth, layout.fieldHeight) {}

void ScreenEffects::Install() {
  // The factory captures nothing, so it depends on no object's lifetime, and its caller owns the
  // result.
  SceneryLayer::InstallFactory([](const SceneryLayer::Layout& layout) -> std::unique_ptr<SceneryLayer> {
    return std::make_unique<AmbientScenery>(layout);
  });
  ScreenAnimation::InstallFactory(
      [](int32_t effectId, int32_t x, int32_t y, int32_t loops) -> std::unique_ptr<ScreenAnimation> {
        return std::make_unique<EffectAnimation>(effectId, x, y, loops);
      });
}

}  // namespace Nuvero::Game
