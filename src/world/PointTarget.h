#pragma once

#include <cstdint>

#include "world/CentredEntity.h"

namespace Nuvero::Game {

// An invisible fixed point of the map that projectiles can aim at.
class PointTarget : public CentredEntity {
 public:
  PointTarget(int32_t x, int32_t y) { SetXY(x, y); }

  void PaintEntity(Graphics&) override {}
  int32_t GetLayer() const override { return 2; }
};

}  // namespace Nuvero::Game
