#pragma once

#include <cstdint>
#include <string>

#include "render/XYEntity.h"

namespace Nuvero::Game {

// A point with a size: the base of world entities, interface components and
// the HUD pieces. Sizes are 16-bit like positions.
class SizedEntity : public XYEntity {
 public:
  SizedEntity() = default;

  // Stores both, truncated to 16 bits.
  virtual void SetSize(int32_t newWidth, int32_t newHeight) {
    width = static_cast<int16_t>(newWidth);
    height = static_cast<int16_t>(newHeight);
  }

  int16_t width = 0;
  int16_t height = 0;
  // Window frame style; above 1 the window frame painter adds an inner panel.
  int32_t frameStyle = 0;
  // What the window frame painter last painted, mirrored by the retained window view.
  int32_t lastTitleAlign = 0;
  std::u16string lastTitle;
  bool lastHasFooter = false;
};

}  // namespace Nuvero::Game
