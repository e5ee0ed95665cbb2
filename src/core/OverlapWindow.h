#pragma once

#include <cstdint>

#include "core/Utils.h"

namespace Nuvero::Game {

// Whether two rectangles meet when both have their corners in order (left <= right,
// top <= bottom): their spans meet on both axes, edges included.
inline bool OrderedRectsMeet(int32_t left1, int32_t top1, int32_t right1, int32_t bottom1, int32_t left2,
                             int32_t top2, int32_t right2, int32_t bottom2) {
  return left1 <= right2 && left2 <= right1 && top1 <= bottom2 && top2 <= bottom1;
}

// One rectangle tested against many (the camera against each entity of a tick):
// Meets gives Utils::InRange's answer for the other rectangle and this one,
// deciding the usual case of corners in order without a call.
class OverlapWindow {
 public:
  OverlapWindow(int32_t left, int32_t top, int32_t right, int32_t bottom)
      : left_(left), top_(top), right_(right), bottom_(bottom), ordered_(left <= right && top <= bottom) {}

  [[gnu::always_inline]] bool Meets(int32_t left, int32_t top, int32_t right, int32_t bottom) const {
    if (ordered_ && left <= right && top <= bottom) {
      return OrderedRectsMeet(left, top, right, bottom, left_, top_, right_, bottom_);
    }
    return Utils::InRange(left, top, right, bottom, left_, top_, right_, bottom_);
  }

 private:
  int32_t left_;
  int32_t top_;
  int32_t right_;
  int32_t bottom_;
  bool ordered_;
};

}  // namespace Nuvero::Game
