#pragma once

#include <cstdint>
#include <optional>

#include "render/Graphics.h"

namespace Nuvero::Game {

// The HUD zoom of the retained HUD (declaration only: what the drawing code reads).
class UguiHudPanel {
 public:
  // The HUD zoom percent, 70..130; 100 until the stored preference is read.
  static int32_t ZoomPercent() { return Graphics::HudZoomPercent(); }
  static float ZoomScale() { return Graphics::HudZoomScale(); }
  // The value lives on Graphics, where the drawing code reads it.
  inline static std::optional<int32_t>& cachedZoomPercent = Graphics::hudZoomPercent;
};

}  // namespace Nuvero::Game
