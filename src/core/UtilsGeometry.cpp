// Utils: integer geometry, transform angles and element colours.
#include <cmath>
#include <limits>

#include "core/CollectionExtensions.h"
#include "core/Errors.h"
#include "core/OverlapWindow.h"
#include "core/Utils.h"
#include "core/XYEntity.h"

namespace Nuvero::Game {

namespace {

bool Between(int32_t value, int32_t low, int32_t high) {
  return low <= value && value <= high;
}

bool OverlapOneWay(int32_t l1, int32_t t1, int32_t r1, int32_t b1, int32_t l2, int32_t t2, int32_t r2,
                   int32_t b2) {
  const bool horizontal = Between(l1, l2, r2) || Between(r1, l2, r2) || (l1 <= l2 && r2 <= r1);
  const bool vertical = Between(t1, t2, b2) || Between(b1, t2, b2) || (t1 <= t2 && b2 <= b1);
  return horizontal && vertical;
}

int32_t AbsDiff(int32_t a, int32_t b) {
  const int64_t d = int64_t{a} - int64_t{b};
  return static_cast<int32_t>(d < 0 ? -d : d);
}

// A 32-bit product that wraps, as the game's integer arithmetic does.
int32_t WrappingSquare(int32_t value) {
  const uint32_t u = static_cast<uint32_t>(value);
  return static_cast<int32_t>(u * u);
}

struct Solution {
  double x, y;
};

// Cramer's rule; none when the determinant is exactly 0.
std::optional<Solution> SolveLinear2x2(double a1, double b1, double c1, double a2, double b2, double c2) {
  const double det = a1 * b2 - b1 * a2;
  if (det == 0) return std::nullopt;
  return Solution{(c1 * b2 - b1 * c2) / det, (a1 * c2 - c1 * a2) / det};
}

// Truncation toward zero; none for values an int cannot hold.
std::optional<int32_t> Truncate(double value) {
  if (!std::isfinite(value) || value <= -2147483649.0 || value >= 2147483648.0) return std::nullopt;
  return static_cast<int32_t>(value);
}

bool IsWithinSegmentBounds(int32_t x, int32_t y, int32_t ax, int32_t ay, int32_t bx, int32_t by) {
  return Between(x, std::min(ax, bx), std::max(ax, bx)) && Between(y, std::min(ay, by), std::max(ay, by));
}

}  // namespace

bool Utils::InRange(int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t x, int32_t y) {
  return Between(x, left, right) && Between(y, top, bottom);
}

bool Utils::InRange(int32_t left1, int32_t top1, int32_t right1, int32_t bottom1, int32_t left2, int32_t top2,
                    int32_t right2, int32_t bottom2) {
  // For two rectangles with their corners in order (the usual case) the one-way
  // tests below give the plain answer.
  if (left1 <= right1 && top1 <= bottom1 && left2 <= right2 && top2 <= bottom2) {
    return OrderedRectsMeet(left1, top1, right1, bottom1, left2, top2, right2, bottom2);
  }
  return OverlapOneWay(left1, top1, right1, bottom1, left2, top2, right2, bottom2) ||
         OverlapOneWay(left2, top2, right2, bottom2, left1, top1, right1, bottom1);
}

int32_t Utils::GetRange(int32_t value1, int32_t value2) {
  return AbsDiff(value1, value2);
}

int32_t Utils::GetRange(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  return std::max(AbsDiff(x1, x2), AbsDiff(y1, y2));
}

int32_t Utils::GetRange(const XYEntity& point1, const XYEntity& point2) {
  return GetRange(point1.cx, point1.cy, point2.cx, point2.cy);
}

int32_t Utils::GetRange2(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  const auto dy = static_cast<int32_t>(static_cast<uint32_t>(y1) - static_cast<uint32_t>(y2));
  const auto dx = static_cast<int32_t>(static_cast<uint32_t>(x1) - static_cast<uint32_t>(x2));
  const double sum =
      std::abs(static_cast<double>(WrappingSquare(dy))) + std::abs(static_cast<double>(WrappingSquare(dx)));
  return Truncate(std::sqrt(sum)).value_or(0);
}

int32_t Utils::Positive(int32_t value) {
  return value < 0 ? static_cast<int32_t>(0u - static_cast<uint32_t>(value)) : value;
}

int64_t Utils::Positive(int64_t value) {
  return value < 0 ? static_cast<int64_t>(0ull - static_cast<uint64_t>(value)) : value;
}

int32_t Utils::CeilDiv(int32_t dividend, int32_t divisor) {
  if (divisor == 0) return 0;
  if (divisor == -1) return static_cast<int32_t>(0u - static_cast<uint32_t>(dividend));  // wraps for INT_MIN
  return dividend / divisor + (dividend % divisor != 0 ? 1 : 0);
}

namespace {
template <typename T>
std::vector<T> Concatenate(const std::vector<T>& original, const std::vector<T>& added) {
  std::vector<T> result =
      ArrayExtensions::CopyResized(original, static_cast<int32_t>(original.size() + added.size()));
  std::copy(added.begin(), added.end(), result.begin() + static_cast<std::ptrdiff_t>(original.size()));
  return result;
}
}  // namespace

std::vector<int32_t> Utils::AddNewValues(const std::vector<int32_t>& originalArray,
                                         const std::vector<int32_t>& newValues) {
  return Concatenate(originalArray, newValues);
}

std::vector<int64_t> Utils::AddNewValues(const std::vector<int64_t>& originalArray,
                                         const std::vector<int64_t>& newValues) {
  return Concatenate(originalArray, newValues);
}

std::vector<std::shared_ptr<XYEntity>> Utils::MirrorPointsX(
    const std::vector<std::shared_ptr<XYEntity>>& points) {
  std::vector<std::shared_ptr<XYEntity>> mirrored;
  mirrored.reserve(points.size());
  for (auto it = points.rbegin(); it != points.rend(); ++it) {
    if (!*it) throw ArgumentNullException("points");
    mirrored.push_back(XYEntity::Create(-int32_t{(*it)->cx}, (*it)->cy));
  }
  return mirrored;
}

std::shared_ptr<XYEntity> Utils::ProjectOntoSegment(const XYEntity& point, const XYEntity& segStart,
                                                    const XYEntity& segEnd) {
  const int32_t x1 = segStart.cx, y1 = segStart.cy, x2 = segEnd.cx, y2 = segEnd.cy;
  const std::optional<Solution> line = SolveLinear2x2(x1, 1, y1, x2, 1, y2);  // y = m x + k
  if (!line) return nullptr;
  const double m = line->x, k = line->y;
  const XYEntity direction(x2 - x1, y2 - y1);
  const int32_t dx = direction.cx, dy = direction.cy;
  const std::optional<Solution> foot =
      SolveLinear2x2(m, -1, -k, dx, dy,
                     double{static_cast<double>(dx)} * point.cx + double{static_cast<double>(dy)} * point.cy);
  if (!foot) return nullptr;
  const std::optional<int32_t> fx = Truncate(foot->x), fy = Truncate(foot->y);
  if (!fx || !fy) return nullptr;
  if (!Between(*fx, std::min(x1, x2) - 2, std::max(x1, x2) + 2) ||
      !Between(*fy, std::min(y1, y2) - 2, std::max(y1, y2) + 2))
    return nullptr;
  return XYEntity::Create(*fx, *fy);
}

std::shared_ptr<XYEntity> Utils::IntersectSegments(const XYEntity& seg1Start, const XYEntity& seg1End,
                                                   const XYEntity& seg2Start, const XYEntity& seg2End) {
  const auto crossing = IntersectSegmentsAt(seg1Start.cx, seg1Start.cy, seg1End.cx, seg1End.cy, seg2Start.cx,
                                            seg2Start.cy, seg2End.cx, seg2End.cy);
  return crossing ? XYEntity::Create(crossing->x, crossing->y) : nullptr;
}

std::optional<Utils::Crossing> Utils::IntersectSegmentsAt(int32_t ix1, int32_t iy1, int32_t ix2, int32_t iy2,
                                                          int32_t ix3, int32_t iy3, int32_t ix4,
                                                          int32_t iy4) {
  const double x1 = ix1, y1 = iy1, x2 = ix2, y2 = iy2;
  const double x3 = ix3, y3 = iy3, x4 = ix4, y4 = iy4;
  const double den = (x1 - x2) * (y3 - y4) - (x3 - x4) * (y1 - y2);
  if (den == 0) return std::nullopt;
  const double b = x1 * y2 - x2 * y1;
  const double c = x3 * y4 - x4 * y3;
  const std::optional<int32_t> x = Truncate(((x3 - x4) * b - (x1 - x2) * c) / den);
  const std::optional<int32_t> y = Truncate((b * (y3 - y4) - (y1 - y2) * c) / den);
  if (!x || !y) return std::nullopt;
  if (!IsWithinSegmentBounds(*x, *y, ix1, iy1, ix2, iy2) ||
      !IsWithinSegmentBounds(*x, *y, ix3, iy3, ix4, iy4))
    return std::nullopt;
  return Crossing{*x, *y};
}

int16_t Utils::GetTransformAngle(int32_t code) {
  static constexpr int16_t kAngles[] = {0, -180, -90, -270, 180, 90, 270, -360};
  return (code >= 1 && code <= 7) ? kAngles[code] : 0;
}

int16_t Utils::GetMirroredTransformAngle(int32_t code) {
  static constexpr int16_t kAngles[] = {-360, 180, 90, 270, -180, -90, -270, 0};
  return (code >= 1 && code <= 7) ? kAngles[code] : -360;
}

int16_t Utils::GetRotationStepAngle(int8_t step) {
  const int32_t remainder = step % 5;  // negative for a negative step
  return remainder < 0 ? -360 : static_cast<int16_t>(remainder * 90);
}

Utils::Color Utils::CreateColor(int64_t argb) {
  const auto channel = [argb](int shift) { return static_cast<float>((argb >> shift) & 0xFF) / 255.0f; };
  return Color{channel(16), channel(8), channel(0), channel(24)};
}

int32_t Utils::GetElementColor(int32_t element) {
  static constexpr uint32_t kColors[] = {0, 0xFFDCD902u, 0xFF01BC54u, 0xFF007EFEu, 0xFFE10000u, 0xFFBEC3C0u};
  return (element >= 1 && element <= 5) ? static_cast<int32_t>(kColors[element]) : 0;
}

std::u16string Utils::GetElementColorTag(int32_t element) {
  static const char16_t* const kTags[] = {u"", u"c#kim", u"c#moc", u"c#thuy", u"c#hoa", u"c#tho"};
  return (element >= 1 && element <= 5) ? kTags[element] : u"";
}

}  // namespace Nuvero::Game
