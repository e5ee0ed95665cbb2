#pragma once

#include <cstdint>
#include <string>

#include "render/XYEntity.h"

namespace Nuvero::Game {

class Graphics;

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

  // The window frame at (x, y) in screen coordinates, whatever the drawing
  // origin: panel, title bar with the title, and the footer bar when asked.
  static void PaintWindowFrame(Graphics& g, int32_t x, int32_t y, int32_t w, int32_t h,
                               const std::u16string& title, int32_t titleAlign, bool hasFooter);
  // A title centred on x with its top at y, relative to the drawing origin.
  static void PaintTitleText(Graphics& g, const std::u16string& title, int32_t x, int32_t y);
};

}  // namespace Nuvero::Game
