/*
 * Builds a scenery layer around one ambient effect from a Spec and registers the factory through
 * which SceneryLayer can create such layers.
 */
#include "world/AmbientScenery.h"

#include <memory>

namespace Nuvero::Game {

AmbientScenery::AmbientScenery(const Spec& spec)
    : effect(spec.effectId, spec.maxDx, spec.baseDy, spec.motion, spec.slotIndex, spec.slotCount,
             spec.fieldWidth, spec.fieldHeight) {}

void AmbientScenery::Install() {
  SceneryLayer::InstallFactory([](const Spec& spec) -> std::unique_ptr<SceneryLayer> {
    return std::make_unique<AmbientScenery>(spec);
  });
}

}  // namespace Nuvero::Game
