#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "render/TextFace.h"

namespace Nuvero::Game {

// One piece of a laid-out rich text: a run of one colour, or an icon.
struct RichTextSegment {
  std::u16string text;
  int32_t color = 0;
  int32_t iconId = 0;  // 0 for a text segment
  float width = 0;     // pixels

  // A text run: its measured width plus one zoom step (the type is not used).
  static RichTextSegment Text(int32_t type, const Engine::Rendering::ScaledFont* font, std::u16string text,
                              int32_t color);
  // An icon of iconWidth logical units plus one unit of space on each side.
  static RichTextSegment Icon(int32_t iconId, int32_t iconWidth);
};

// A text split into coloured runs and icons, cached per font, colour and text.
struct RichTextLayout {
  std::u16string cacheKey;
  float width = 0;  // pixels: the sum of the segment widths
  std::vector<RichTextSegment> segments;
  // The colour in force after the whole text (TextRenderer::GetEndColor), kept with the layout.
  int32_t endColor = 0;
};

}  // namespace Nuvero::Game
