#pragma once

#include <cstdint>

namespace Nuvero::Game {

class Graphics;

// Stand-in until the effects are built: what a button does with the effect
// painted over it.
class CompositeEffect {
 public:
  virtual ~CompositeEffect() = default;
  virtual void Update() {}
  virtual bool IsFinished() const { return true; }
  virtual void PaintAt(Graphics&, int32_t /*x*/, int32_t /*y*/) {}
};

}  // namespace Nuvero::Game
