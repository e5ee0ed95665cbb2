#pragma once

#include <cstdint>
#include <vector>

namespace Nuvero::Game {

// How a flying projectile looks and moves: a head animation and trails behind it.
class ProjectileEffectTemplate {
 public:
  int8_t moveType = 0;
  int8_t trailSpacing = 0;
  int8_t speed = 0;
  int8_t trailHeadGap = 0;
  bool isHeadSpinning = false;
  bool isTrailSpinning = false;
  // Image ids of the head animation.
  std::vector<int16_t> headFrames;
  // One image-id list per trail.
  std::vector<std::vector<int16_t>> trailFrames;
};

}  // namespace Nuvero::Game
