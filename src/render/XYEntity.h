#pragma once

#include <cstdint>

namespace Nuvero::Game {

// A point: the root of everything that has a place.
class XYEntity {
 public:
  XYEntity() = default;
  XYEntity(int32_t x, int32_t y) : cx(static_cast<int16_t>(x)), cy(static_cast<int16_t>(y)) {}
  virtual ~XYEntity() = default;

  int16_t cx = 0;
  int16_t cy = 0;
};

}  // namespace Nuvero::Game
