#pragma once

#include <cstdint>
#include <optional>

namespace Nuvero::Game {

// The HUD zoom of the retained HUD (declaration only: what the drawing code reads).
class UguiHudPanel {
 public:
  // The HUD zoom percent, 70..130; 100 until the stored preference is read.
  static int32_t ZoomPercent() { return cachedZoomPercent.value_or(100); }
  static float ZoomScale() { return static_cast<float>(ZoomPercent()) / 100.0f; }
  inline static std::optional<int32_t> cachedZoomPercent;
};

}  // namespace Nuvero::Game
