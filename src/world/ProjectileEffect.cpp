#include "world/ProjectileEffect.h"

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

const std::array<int32_t, 91> ProjectileEffect::cosTable = Table([](double r) { return std::cos(r); });
const std::array<int32_t, 91> ProjectileEffect::tanTable = Table([](double r) { return std::tan(r); });

int32_t ProjectileEffect::ArctanDegrees(int64_t tanScaled) {
  for (int32_t d = 0; d <= 90; ++d) {
    if (tanTable[static_cast<size_t>(d)] >= tanScaled) return d;
  }
  return 0;
}

int32_t ProjectileEffect::AngleOf(int32_t dx, int32_t dy) {
  if (dx == 0) return dy > 0 ? 90 : 270;
  const int64_t t = static_cast<int64_t>(dy) * 1024 / dx;
  const int32_t b = ArctanDegrees(std::llabs(t));
  if (dx > 0) return dy >= 0 ? b : 360 - b;
  return dy >= 0 ? 180 - b : 180 + b;
}

}  // namespace Nuvero::Game
