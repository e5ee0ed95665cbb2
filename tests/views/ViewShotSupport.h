#pragma once

// Comparing a picture shown through retained views with the same picture
// painted by the legacy code.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace Nuvero::Testing {

// A rectangle of the shot (screen pixels) where the two paintings differ on purpose.
struct Allowed {
  int32_t x, y, w, h;
  const char* why;
};

// Channels further apart than 8 outside the allowed rectangles.
// The box of the differing pixels (screen pixels) is reported.
inline size_t ChannelsOffOutside(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b, int w, int h,
                                 const std::vector<Allowed>& allowed) {
  int left = w, top = h, right = -1, bottom = -1;
  size_t off = 0;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      bool skip = false;
      for (const Allowed& r : allowed) {
        skip = skip || (x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h);
      }
      if (skip) continue;
      for (int k = 0; k < 4; ++k) {
        const size_t i = (static_cast<size_t>(y) * w + x) * 4 + k;
        if (std::abs(static_cast<int>(a[i]) - static_cast<int>(b[i])) > 8) {
          ++off;
          left = std::min(left, x);
          top = std::min(top, y);
          right = std::max(right, x);
          bottom = std::max(bottom, y);
        }
      }
    }
  }
  if (off != 0) {
    ADD_FAILURE() << "differences from (" << left << ", " << top << ") to (" << right << ", " << bottom
                  << ") of " << w << " x " << h;
  }
  return off;
}

}  // namespace Nuvero::Testing
