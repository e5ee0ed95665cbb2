#pragma once

#include <cstdint>

#include "world/StandingEntity.h"

namespace Nuvero::Game {

class Graphics;

// Stand-in until the effects are built: an effect of the composite table with
// its remaining runs, which can follow an owner, and what a button does with
// the effect painted over it.
class CompositeEffect : public StandingEntity {
 public:
  CompositeEffect() = default;
  // loops -1: endless.
  CompositeEffect(int32_t effectId, int32_t x, int32_t y, int32_t loops)
      : effectId(effectId), loopsLeft(loops) {
    SetXY(x, y);
  }

  virtual void Update() {}
  // One tick of a free-standing effect: its parts move and new ones are emitted.
  virtual void UpdateEmitting() { Update(); }
  // One tick of an effect that follows its owner.
  virtual void UpdateAttached(const Entity& owner) {
    SetXY(owner.cx, owner.cy);
    Update();
  }
  // Every run played (an effect without runs is finished).
  virtual bool IsFinished() const { return loopsLeft == 0; }
  virtual void PaintAt(Graphics&, int32_t /*x*/, int32_t /*y*/) {}

  int32_t effectId = 0;
  // Runs left: -1 endless, 0 finished.
  int32_t loopsLeft = 0;
  // Painted mirrored (the map object it stands for is mirrored).
  bool isMirrored = false;
};

}  // namespace Nuvero::Game
