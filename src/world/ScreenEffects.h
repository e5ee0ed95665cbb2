#pragma once

#include "screens/SceneryLayers.h"
#include "screens/ScreenAnimation.h"
#include "world/AmbientEffect.h"
#include "world/AnimEffect.h"

namespace Nuvero::Game {

// The world's effects as the pre-game screens show them.
class ScreenEffects {
 public:
  // Makes the screens' scenery layers from ambient effects and their
  // animations from effect animations.
  static void Install();
};

// A scenery layer made of one ambient effect.
class AmbientScenery : public SceneryLayer {
 public:
  explicit AmbientScenery(const Layout& layout);

  void Update() override { effect.Update(); }
  void Paint(Graphics& g) override { effect.PaintEntity(g); }

  AmbientEffect effect;
};

// A screen animation made of one effect animation.
class EffectAnimation : public ScreenAnimation {
 public:
  EffectAnimation(int32_t effectId, int32_t x, int32_t y, int32_t loops) : effect(effectId, x, y, loops) {}

  void Update() override { effect.Update(); }
  void Paint(Graphics& g) override { effect.PaintAt(g, 0, 0); }
  // An animation whose template the game data lacks has nothing to play.
  bool IsFinished() const override { return effect.IsFinished() || !effect.GetTemplate(); }

  AnimEffect effect;
};

}  // namespace Nuvero::Game
