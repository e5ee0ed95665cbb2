#pragma once

#include <cstdint>

#include "render/XYEntity.h"

namespace Nuvero::Game {

class Graphics;

// The base of everything on screen that paints itself each frame: a position
// and a size in game units.
class UiComponent : public XYEntity {
 public:
  UiComponent() = default;
  UiComponent(int32_t x, int32_t y, int32_t w, int32_t h)
      : XYEntity(x, y), width(static_cast<int16_t>(w)), height(static_cast<int16_t>(h)) {}

  int16_t width = 0;
  int16_t height = 0;

  virtual void SetSize(int32_t w, int32_t h) {
    width = static_cast<int16_t>(w);
    height = static_cast<int16_t>(h);
  }
  // Paints at the component's place.
  virtual void Paint(Graphics&) {}
  // Paints with the drawing origin moved to the component.
  virtual void PaintTranslated(Graphics& g) { Paint(g); }
  virtual void Update() {}
};

}  // namespace Nuvero::Game
