/*
 * Checks that positions and sizes are kept in 16 bits, where larger values wrap instead of being
 * clamped, and that the range to the player is the larger of the two axis distances.
 */
#include "core/XYEntity.h"

#include <gtest/gtest.h>

#include "render/SizedEntity.h"

using Nuvero::Game::SizedEntity;
using Nuvero::Game::XYEntity;

TEST(XYEntity, PositionsAreSixteenBit) {
  XYEntity point;
  EXPECT_EQ(point.cx, 0);
  EXPECT_EQ(point.cy, 0);
  point.SetXY(70000, -70000);
  // 70000 - 65536 = 4464; the negative value wraps the same way to -4464.
  EXPECT_EQ(point.cx, 4464);
  EXPECT_EQ(point.cy, -4464);
  point.SetXY(32768, 65535);
  EXPECT_EQ(point.cx, -32768);
  EXPECT_EQ(point.cy, -1);
  const auto created = XYEntity::Create(70000, 5);
  EXPECT_EQ(created->cx, 4464);
  EXPECT_EQ(XYEntity(-1, 0).XySTR(), u"-1, 0");
}

TEST(SizedEntity, SizeIsSixteenBit) {
  SizedEntity entity;
  EXPECT_EQ(entity.width, 0);
  EXPECT_EQ(entity.frameStyle, 0);
  entity.SetSize(70000, 40);
  EXPECT_EQ(entity.width, 4464);
  EXPECT_EQ(entity.height, 40);
}

TEST(XYEntity, RangeToPlayerIsChebyshevThroughTheInstalledProvider) {
  EXPECT_EQ(XYEntity(3, -7).GetRangeToPlayer(), 7);  // no provider: from the origin
  XYEntity::SetPlayerPositionProvider([] { return XYEntity(100, 50); });
  EXPECT_EQ(XYEntity(103, 43).GetRangeToPlayer(), 7);  // 3 right of and 7 above the player
  EXPECT_EQ(XYEntity(100, 50).GetRangeToPlayer(), 0);
  // |-32768 - 100| = 32868 does not fit in 16 bits, so the distance has to be computed in a wider
  // type.
  EXPECT_EQ(XYEntity(-32768, 50).GetRangeToPlayer(), 32868);
  // The provider is static; left installed, it would break the origin-based check at the top if
  // this test ran again.
  XYEntity::SetPlayerPositionProvider({});
}
