#pragma once

#include <array>
#include <cstdint>

namespace Nuvero::Game {

// Stand-in until the projectiles are built: the direction helper and the trig
// table that the joystick uses.
class ProjectileEffect {
 public:
  // Thousandths: cosTable[d] = 1000 cos(d degrees) truncated, tanTable[d] the
  // same for tan, tanTable[90] the largest 32-bit value.
  static const std::array<int32_t, 91> cosTable;
  static const std::array<int32_t, 91> tanTable;

  // The smallest d in 0..90 with tanTable[d] >= tanScaled; 0 when none.
  static int32_t ArctanDegrees(int64_t tanScaled);
  // The direction of (dx, dy) in whole degrees counter-clockwise from the x
  // axis with dy up; dx 0 gives 90 for dy >= 1 and 270 otherwise. The slope is
  // scaled by 1024 against the thousandths of the table, as the projectiles
  // have always computed it.
  static int32_t AngleOf(int32_t dx, int32_t dy);
};

}  // namespace Nuvero::Game
