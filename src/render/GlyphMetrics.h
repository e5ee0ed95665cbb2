#pragma once

#include <cstdint>

namespace Nuvero::Engine::Rendering {

// Layout metrics of one character, pixels at the face's own size.
struct GlyphMetrics {
  int32_t Advance = 0;
  // Left of the measured box from the pen.
  int32_t Offset = 0;
  int32_t Width = 0;
  // Left of the drawn glyph from the pen.
  int32_t FillOffset = 0;
};

}  // namespace Nuvero::Engine::Rendering
