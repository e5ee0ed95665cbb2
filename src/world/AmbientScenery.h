#pragma once

#include "screens/SceneryLayers.h"
#include "world/AmbientEffect.h"

namespace Nuvero::Game {

// A pre-game scenery layer made of one ambient effect.
class AmbientScenery : public SceneryLayer {
 public:
  explicit AmbientScenery(const Spec& spec);

  // Makes the pre-game screens' scenery from ambient effects.
  static void Install();

  void Update() override { effect.Update(); }
  void Paint(Graphics& g) override { effect.PaintEntity(g); }

  AmbientEffect effect;
};

}  // namespace Nuvero::Game
