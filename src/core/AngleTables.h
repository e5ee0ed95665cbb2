#pragma once

#include <array>
#include <cstdint>

namespace Nuvero::Game {

// Whole-degree angle maths on quarter tables of thousandths, as the projectiles and the
// joystick compute headings: degrees 0..359, y growing downwards.
class AngleTables {
 public:
  // Thousandths, truncated: sinTable[d] = 1000 sin(d degrees), cosTable and
  // tanTable alike, tanTable[90] the largest 32-bit value.
  static const std::array<int32_t, 91> sinTable;
  static const std::array<int32_t, 91> cosTable;
  static const std::array<int32_t, 91> tanTable;

  // The smallest d in 0..90 with tanTable[d] >= tanScaled; 0 when none.
  static int32_t ArctanDegrees(int64_t tanScaled);
  // The direction of (dx, dy) in whole degrees; dx 0 gives 90 for dy >= 1 and
  // 270 otherwise. The slope is scaled by 1024 against the thousandths of the
  // table, as the projectiles have always computed it.
  static int32_t AngleOf(int32_t dx, int32_t dy);
  // The heading of a curved flight after one turn toward (dx, dy).
  static int32_t TurnToward(int32_t dx, int32_t dy, int32_t currentHeading);
  // Sine (sinTable, sign 1) or cosine (cosTable, sign -1) from a quarter table.
  static int32_t LookupTrig(const std::array<int32_t, 91>& table, int32_t angle, int32_t sign);
  static int32_t NormalizeAngle(int32_t angle);
};

}  // namespace Nuvero::Game
