#include "world/ProjectileEffect.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <numbers>

namespace Nuvero::Game {

namespace {
template <typename F>
std::array<int32_t, 91> Table(F f) {
  std::array<int32_t, 91> table{};
  for (int32_t d = 0; d <= 90; ++d) {
    table[static_cast<size_t>(d)] = static_cast<int32_t>(1000.0 * f(d * std::numbers::pi / 180.0));
  }
  return table;
}
}  // namespace

const std::array<int32_t, 91> ProjectileEffect::cosTable = Table([](double r) { return std::cos(r); });
const std::array<int32_t, 91> ProjectileEffect::tanTable = [] {
  auto table = Table([](double r) { return std::tan(r); });
  table[90] = std::numeric_limits<int32_t>::max();
  return table;
}();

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
