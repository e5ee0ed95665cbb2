/*
 * Fills the three quarter tables during static initialisation, so other static initialisers must
 * not rely on them. ArctanDegrees searches the tangent table backwards, AngleOf places its result
 * in the right quadrant, and TurnToward steers a heading towards that direction. LookupTrig goes
 * the other way, from an angle to a signed table value.
 */
#include "core/AngleTables.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <numbers>

namespace Nuvero::Game {

namespace {

// 1000·f(d°) truncated towards zero; a value beyond the int range (tan 90°) is clamped
// to it, since converting it would be undefined.
template <typename F>
std::array<int32_t, 91> Table(F f) {
  std::array<int32_t, 91> table{};
  for (int32_t d = 0; d <= 90; ++d) {
    const double value = 1000.0 * f(d * std::numbers::pi / 180.0);
    constexpr double kMax = std::numeric_limits<int32_t>::max();
    constexpr double kMin = std::numeric_limits<int32_t>::min();
    table[static_cast<size_t>(d)] = value >= kMax   ? std::numeric_limits<int32_t>::max()
                                    : value <= kMin ? std::numeric_limits<int32_t>::min()
                                                    : static_cast<int32_t>(value);
  }
  return table;
}

}  // namespace

const std::array<int32_t, 91> AngleTables::sinTable = Table([](double r) { return std::sin(r); });
const std::array<int32_t, 91> AngleTables::cosTable = Table([](double r) { return std::cos(r); });
const std::array<int32_t, 91> AngleTables::tanTable = Table([](double r) { return std::tan(r); });

// The table never decreases, so the first entry that reaches the value is the smallest angle;
// values between two entries round up.
int32_t AngleTables::ArctanDegrees(int64_t tanScaled) {
  for (int32_t d = 0; d <= 90; ++d) {
    if (tanTable[static_cast<size_t>(d)] >= tanScaled) return d;
  }
  return 0;
}

int32_t AngleTables::AngleOf(int32_t dx, int32_t dy) {
  if (dx == 0) return dy > 0 ? 90 : 270;
  // Widened so that dy * 1024 cannot overflow. For (10, 10) t is 1024, just above the entry for 45
  // degrees, so b is 46; (-10, 10) then gives 180 - 46 = 134.
  const int64_t t = static_cast<int64_t>(dy) * 1024 / dx;
  const int32_t b = ArctanDegrees(std::llabs(t));
  if (dx > 0) return dy >= 0 ? b : 360 - b;
  return dy >= 0 ? 180 - b : 180 + b;
}

// Folds by a single turn, which is enough for -360..719.
int32_t AngleTables::NormalizeAngle(int32_t angle) {
  if (angle > 359) return angle - 360;
  if (angle < 0) return angle + 360;
  return angle;
}

int32_t AngleTables::TurnToward(int32_t dx, int32_t dy, int32_t currentHeading) {
  const int32_t r = AngleOf(dx, dy);
  const int32_t diff = r - currentHeading;
  const int64_t squared = static_cast<int64_t>(dx) * dx + static_cast<int64_t>(dy) * dy;
  // Snaps to the target when at most 14 degrees off, or when 90 or more off but within 64 units
  // (64 * 64 = 4096).
  if (std::abs(diff) <= 14 || (std::abs(diff) >= 90 && squared <= 4096)) return r;
  // Picks the shorter way across 0: from 350 towards 20, diff is -330, so the heading rises to 365
  // and becomes 5.
  const bool turnUp = (diff >= 0 && diff <= 179) || diff <= -181;
  return NormalizeAngle(currentHeading + (turnUp ? 15 : -15));
}

// Mirrors the angle into 0..90 and restores the sign by quadrant: 120 reads sign * table[60], 210
// reads -table[30] and 300 reads -(sign * table[60]).
int32_t AngleTables::LookupTrig(const std::array<int32_t, 91>& table, int32_t angle, int32_t sign) {
  if (angle >= 360) angle -= 360;
  if (angle < 0) angle += 360;
  const auto at = [&table](int32_t i) { return table[static_cast<size_t>(std::clamp(i, 0, 90))]; };
  if (angle < 90) return at(angle);
  if (angle < 180) return sign * at(180 - angle);
  if (angle < 270) return -at(angle - 180);
  return -(sign * at(360 - angle));
}

}  // namespace Nuvero::Game
