#pragma once

#include <cstdint>

#include "world/StandingEntity.h"

namespace Nuvero::Game {

// A placed object of the map file (a tree, a rock, a house): a template of the
// map's object templates at a position, mirrored when `transform` is 7.
class MapObject : public StandingEntity {
 public:
  // The transform value that mirrors an object left to right.
  static constexpr int8_t TransformMirror = 7;

  MapObject() = default;
  MapObject(int16_t templateId, int16_t x, int16_t y, int8_t transform)
      : templateId(templateId), baseX(x), baseY(y), transform(transform) {
    SetXY(x, y);
  }

  int16_t templateId = 0;
  // The position in the map file; `cx`/`cy` start there.
  int16_t baseX = 0;
  int16_t baseY = 0;
  int8_t transform = 0;
};

}  // namespace Nuvero::Game
