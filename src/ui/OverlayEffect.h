#pragma once

#include <cstdint>

namespace Nuvero::Game {

class Graphics;

// An effect that a widget updates and paints over itself (the composite effects of the world are
// such effects): the toolkit knows it only through this.
class OverlayEffect {
 public:
  virtual ~OverlayEffect() = default;

  // One step.
  virtual void Update() = 0;
  // Its runs are over: the widget drops it.
  virtual bool IsFinished() const = 0;
  // Painted with its origin at (offsetX, offsetY).
  virtual void PaintAt(Graphics& g, int32_t offsetX, int32_t offsetY) = 0;
};

}  // namespace Nuvero::Game
