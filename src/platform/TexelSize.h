#pragma once

#include <cmath>

#include "platform/PlatformTexture.h"

namespace Nuvero::Engine::Platform {

// std::nearbyint in the default rounding mode (to nearest, ties to even) without
// the library call, which every copy of a frame would pay twice.
inline float NearestWhole(float v) {
  constexpr float Shift = 8388608.0f;  // 2^23: the sum has no fraction bits left
  if (!(v >= 0 && v < Shift)) return std::nearbyint(v);
  return (v + Shift) - Shift;
}

// The texels of a copy whose texture coordinates span du by dv of the texture, in whole texels
// when they are that within the tolerance.
struct TexelSize {
  static constexpr float Tolerance = 1.0f / 32;
  float w = 0, h = 0;
  bool whole = false;

  TexelSize() = default;
  TexelSize(const PlatformTexture& texture, float du, float dv) {
    const float tw = du * static_cast<float>(texture.Width());
    const float th = dv * static_cast<float>(texture.Height());
    w = NearestWhole(tw);
    h = NearestWhole(th);
    whole = !(w < 1 || h < 1 || std::fabs(tw - w) > Tolerance || std::fabs(th - h) > Tolerance);
  }
  // Whether a copy of these texels drawn `width` by `height` is drawn at their size.
  bool Unscaled(float width, float height) const {
    return whole && !(std::fabs(width - w) > Tolerance) && !(std::fabs(height - h) > Tolerance);
  }
};

}  // namespace Nuvero::Engine::Platform
