/*
 * Checks the integer geometry helpers of Utils, along with its angle tables and colour
 * conversions, against literal results. Rectangle overlap is also compared with a slow but plain
 * definition over a full grid of small corners, for both Utils::InRange and OverlapWindow. Helpers
 * that build a point answer null when there is none, and the tests compare that with nullptr
 * directly. The tests share no state and can run in any order.
 */
#include <gtest/gtest.h>

#include "core/OverlapWindow.h"
#include "core/Utils.h"
#include "core/XYEntity.h"

using Nuvero::Game::OverlapWindow;
using Nuvero::Game::Utils;
using Nuvero::Game::XYEntity;

namespace {
// Makes a pair so that one comparison covers both coordinates. The pointer must not be null.
std::pair<int, int> At(const std::shared_ptr<XYEntity>& p) {
  return {p->cx, p->cy};
}
}  // namespace

TEST(UtilsGeometry, RangesAndArithmetic) {
  // Borders count as inside: the point (10, 10) on the corner is in range, while x = 11 is out.
  EXPECT_TRUE(Utils::InRange(0, 0, 10, 10, 10, 10));
  EXPECT_FALSE(Utils::InRange(0, 0, 10, 10, 11, 10));
  EXPECT_TRUE(Utils::InRange(0, 0, 10, 10, 10, 0, 20, 10));  // one shared edge
  EXPECT_TRUE(Utils::InRange(0, 0, 10, 10, 2, 2, 4, 4));     // contained
  EXPECT_TRUE(Utils::InRange(2, 2, 4, 4, 0, 0, 10, 10));     // containing
  EXPECT_TRUE(Utils::InRange(0, 5, 10, 6, 4, 0, 5, 10));     // a cross
  EXPECT_FALSE(Utils::InRange(0, 0, 10, 10, 11, 0, 20, 10));
  EXPECT_EQ(Utils::GetRange(3, -4), 7);
  // The four-argument GetRange takes the larger of the two axis distances, here 4 of 3 and 4.
  // GetRange2 takes the straight-line distance, 5, and drops the fraction: for (1, 1) the root of
  // 2 becomes 1.
  EXPECT_EQ(Utils::GetRange(0, 0, 3, 4), 4);
  EXPECT_EQ(Utils::GetRange2(0, 0, 3, 4), 5);
  EXPECT_EQ(Utils::GetRange2(0, 0, 1, 1), 1);
  EXPECT_EQ(Utils::GetRange(XYEntity(3, -7), XYEntity(0, 0)), 7);
  EXPECT_EQ(Utils::Positive(-5), 5);
  EXPECT_EQ(Utils::Positive(int64_t{-5}), 5);
  EXPECT_EQ(Utils::CeilDiv(7, 2), 4);
  EXPECT_EQ(Utils::CeilDiv(6, 2), 3);
  // A zero divisor gives 0 instead of a division error.
  EXPECT_EQ(Utils::CeilDiv(5, 0), 0);
  EXPECT_EQ(Utils::CeilDiv(-7, 2), -2);
  EXPECT_EQ(Utils::AddNewValues(std::vector<int32_t>{1, 2}, {3}), (std::vector<int32_t>{1, 2, 3}));
  EXPECT_EQ(Utils::AddNewValues(std::vector<int64_t>{}, {5}), (std::vector<int64_t>{5}));
}

// Every pair of rectangles with corners from 0 to 3, in order or not: overlapping
// means a corner's span of one rectangle lying in the other's, or containing it,
// on both axes, tested from either rectangle. A window made of the second
// rectangle answers the same for the first.
TEST(UtilsGeometry, RectanglesOverlapAsTheOneWayTestsSay) {
  // Both ends are included. When low is greater than high nothing lies between them, which matters
  // because the corners below come in any order.
  const auto between = [](int v, int low, int high) { return low <= v && v <= high; };
  const auto oneWay = [&](int l1, int t1, int r1, int b1, int l2, int t2, int r2, int b2) {
    return (between(l1, l2, r2) || between(r1, l2, r2) || (l1 <= l2 && r2 <= r1)) &&
           (between(t1, t2, b2) || between(b1, t2, b2) || (t1 <= t2 && b2 <= b1));
  };
  // Each of the eight coordinates takes two bits of the code, so 1 << 16 codes cover every
  // combination of the values 0 to 3. Code 27, for example, gives c[0] = 3, c[1] = 2, c[2] = 1 and
  // zeros for the rest.
  for (int code = 0; code < 1 << 16; ++code) {
    int c[8];
    for (int i = 0; i < 8; ++i) c[i] = code >> (2 * i) & 3;
    const bool expected = oneWay(c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7]) ||
                          oneWay(c[4], c[5], c[6], c[7], c[0], c[1], c[2], c[3]);
    // The first mismatch ends the test and prints the code, from which the eight corners can be
    // worked out again.
    ASSERT_EQ(Utils::InRange(c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7]), expected) << code;
    ASSERT_EQ(OverlapWindow(c[4], c[5], c[6], c[7]).Meets(c[0], c[1], c[2], c[3]), expected) << code;
  }
}

TEST(UtilsGeometry, MirrorProjectIntersect) {
  // Mirroring negates x and also reverses the list: (1, 2), (3, 4) comes back as (-3, 4), (-1, 2).
  const auto mirrored = Utils::MirrorPointsX({XYEntity::Create(1, 2), XYEntity::Create(3, 4)});
  ASSERT_EQ(mirrored.size(), 2u);
  EXPECT_EQ(At(mirrored[0]), (std::pair{-3, 4}));
  EXPECT_EQ(At(mirrored[1]), (std::pair{-1, 2}));

  const XYEntity a(0, 0), b(10, 0);
  EXPECT_EQ(At(Utils::ProjectOntoSegment(XYEntity(4, 5), a, b)), (std::pair{4, 0}));
  EXPECT_EQ(At(Utils::ProjectOntoSegment(XYEntity(12, 5), a, b)), (std::pair{12, 0}));  // 2 beyond the end
  EXPECT_EQ(Utils::ProjectOntoSegment(XYEntity(13, 5), a, b), nullptr);                 // 3 beyond
  EXPECT_EQ(Utils::ProjectOntoSegment(XYEntity(0, 5), XYEntity(0, 0), XYEntity(0, 10)), nullptr);  // vertical
  // The point lies halfway along the diagonal: (0·10 + 10·10) / (10² + 10²) = 0.5, which gives (5,
  // 5).
  EXPECT_EQ(At(Utils::ProjectOntoSegment(XYEntity(0, 10), XYEntity(0, 0), XYEntity(10, 10))),
            (std::pair{5, 5}));

  EXPECT_EQ(At(Utils::IntersectSegments(XYEntity(0, 0), XYEntity(10, 10), XYEntity(0, 10), XYEntity(10, 0))),
            (std::pair{5, 5}));
  EXPECT_EQ(Utils::IntersectSegments(XYEntity(0, 0), XYEntity(10, 0), XYEntity(0, 5), XYEntity(10, 5)),
            nullptr);
  // The endless lines would cross at (5, 5), but the first segment stops at (2, 2), so there is no
  // intersection.
  EXPECT_EQ(Utils::IntersectSegments(XYEntity(0, 0), XYEntity(2, 2), XYEntity(0, 10), XYEntity(10, 0)),
            nullptr);
}

TEST(UtilsGeometry, AnglesAndColours) {
  // The index is the transform code. Each mirrored angle is the plain one negated, except that 0
  // and -360 stand opposite each other.
  const int16_t transform[] = {0, -180, -90, -270, 180, 90, 270, -360, 0};
  const int16_t mirrored[] = {-360, 180, 90, 270, -180, -90, -270, 0, -360};
  for (int code = 0; code <= 8; ++code) {
    EXPECT_EQ(Utils::GetTransformAngle(code), transform[code]) << code;
    EXPECT_EQ(Utils::GetMirroredTransformAngle(code), mirrored[code]) << code;
  }
  EXPECT_EQ(Utils::GetTransformAngle(-1), 0);
  EXPECT_EQ(Utils::GetMirroredTransformAngle(-1), -360);
  EXPECT_EQ(Utils::GetRotationStepAngle(0), 0);
  EXPECT_EQ(Utils::GetRotationStepAngle(3), 270);
  EXPECT_EQ(Utils::GetRotationStepAngle(9), 360);
  EXPECT_EQ(Utils::GetRotationStepAngle(10), 0);
  EXPECT_EQ(Utils::GetRotationStepAngle(-1), -360);

  // The cast lets the colour, whose top byte is 0xFF, be compared with an unsigned literal.
  EXPECT_EQ(static_cast<uint32_t>(Utils::GetElementColor(1)), 0xFFDCD902u);
  EXPECT_EQ(static_cast<uint32_t>(Utils::GetElementColor(3)), 0xFF007EFEu);
  EXPECT_EQ(static_cast<uint32_t>(Utils::GetElementColor(5)), 0xFFBEC3C0u);
  EXPECT_EQ(Utils::GetElementColor(6), 0);
  EXPECT_EQ(Utils::GetElementColorTag(2), u"c#moc");
  EXPECT_EQ(Utils::GetElementColorTag(4), u"c#hoa");
  EXPECT_EQ(Utils::GetElementColorTag(0), u"");
  // The bytes run alpha, red, green, blue, and each is divided by 255: 0x33 is 51 and 0x80 is 128.
  const Utils::Color c = Utils::CreateColor(0x80FF0033);
  EXPECT_FLOAT_EQ(c.r, 1.0f);
  EXPECT_FLOAT_EQ(c.g, 0.0f);
  EXPECT_FLOAT_EQ(c.b, 51.0f / 255.0f);
  EXPECT_FLOAT_EQ(c.a, 128.0f / 255.0f);
}
