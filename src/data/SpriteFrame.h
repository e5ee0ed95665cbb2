#pragma once

#include <cstdint>
#include <vector>

namespace Nuvero::Game {

// One image of a body sprite frame, placed relative to the body.
class SpriteFramePart {
 public:
  int16_t imageId = 0;
  int16_t offsetX = 0;
  int16_t offsetY = 0;
  int8_t transform = 0;
};

// One frame of a monster or NPC body.
class SpriteFrame {
 public:
  std::vector<SpriteFramePart> parts;
};

}  // namespace Nuvero::Game
