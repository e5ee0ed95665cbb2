#pragma once

#include "platform/Vector.h"

namespace Nuvero::Engine::Platform {

// The per-character record of a font: pixels, y growing upwards from the
// baseline; texture coordinates in 0..1 with v = 1 at the top of the texture.
struct CharacterInfo {
  int index = 0;
  int advance = 0;
  int minX = 0;
  int maxX = 0;
  int minY = 0;
  int maxY = 0;
  // Size of the rasterised glyph in the texture.
  int glyphWidth = 0;
  int glyphHeight = 0;
  Vector2 uvTopLeft;
  Vector2 uvTopRight;
  Vector2 uvBottomLeft;
  Vector2 uvBottomRight;
};

}  // namespace Nuvero::Engine::Platform
