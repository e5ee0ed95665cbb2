#include "data/GameSettings.h"

#include <gtest/gtest.h>

#include "app/Errors.h"

namespace Nuvero::Game {
namespace {

TEST(GameSettings, FixedIndexesAndBounds) {
  GameSettings::ResetForTests();
  auto& s = GameSettings::GetInstance();
  EXPECT_TRUE(s.ReadBoolean(0));   // sound on in a new block
  EXPECT_TRUE(s.ReadBoolean(1));   // music on
  EXPECT_EQ(s.ReadByte(2), 2);     // always 2
  s.WriteBoolean(18, true);
  EXPECT_EQ(s.ReadByte(18), 0);    // always 0
  s.WriteBoolean(12, true);
  EXPECT_FALSE(s.ReadBoolean(12));  // always false
  s.WriteBoolean(20, true);
  EXPECT_TRUE(s.ReadBoolean(20));
  EXPECT_EQ(s.ReadByte(20), 1);
  s.WriteBoolean(1, false);
  EXPECT_FALSE(s.ReadBoolean(1));
  for (int bad : {-1, 25, 1000}) {
    EXPECT_THROW(s.ReadByte(bad), IndexOutOfRangeException);
    EXPECT_THROW(s.ReadBoolean(bad), IndexOutOfRangeException);
    EXPECT_THROW(s.WriteBoolean(bad, true), IndexOutOfRangeException);
  }
  GameSettings::ResetForTests();
}

}  // namespace
}  // namespace Nuvero::Game
