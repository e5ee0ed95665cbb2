#pragma once

#include "platform/RetainedTypes.h"
#include "platform/Vector.h"

namespace Nuvero::Game {

// Where the node of one text run goes. Pixels, y down unless noted.
struct TextRunLayout {
  // (left, -baseline), rounded: the anchored position under a top-left anchor (y up).
  Engine::Platform::Vector2 Position;
  // Width and height, each at least 1.
  Engine::Platform::Vector2 Size;
  // (0, share of the height below the baseline): the pivot sits on the baseline.
  Engine::Platform::Vector2 Pivot;
  float OutlineWidth = 0;
  // The area covered, outline included (y down), for culling.
  Engine::Platform::RectF Bounds;
};

}  // namespace Nuvero::Game
