#pragma once

#include <cmath>

namespace Nuvero {

// The nearest whole number, exact halves to the even neighbour (2.5 gives 2,
// 3.5 gives 4, -2.5 gives -2), whatever the floating-point rounding mode.
inline float RoundHalfToEven(float value) {
  const float down = std::floor(value);
  const float rest = value - down;
  if (rest > 0.5f) return down + 1;
  if (rest < 0.5f) return down;
  return std::fmod(down, 2.0f) == 0 ? down : down + 1;
}

}  // namespace Nuvero
