// Ambient effects and effect animations as the pre-game screens use them.
#include <gtest/gtest.h>

#include <memory>

#include "data/AnimEffectTemplate.h"
#include "data/DataCenter.h"
#include "world/AmbientEffect.h"
#include "world/ScreenEffects.h"

namespace Nuvero::Testing {
namespace {

using Game::AmbientEffect;

TEST(ScreenEffectsTest, AHorizontalLayerTilePassingTheLeftEdgeJumpsBehindTheRow) {
  // Slot 0 of five tiles of 269: starts half a tile left of the field.
  AmbientEffect layer(2, 1, 0, 1, 0, 5, 960, 540);
  // Half of 269, rounded down, is 134. Slot 1 starts one tile further right at 135, and its first
  // step of 1 brings it to 134.
  EXPECT_EQ(layer.SpriteX(), -134);
  EXPECT_EQ(layer.SpriteY(), 540 - 75);
  EXPECT_EQ(layer.speedX, 1);
  AmbientEffect second(2, 1, 0, 1, 1, 5, 960, 540);
  second.Update();
  EXPECT_EQ(second.SpriteX(), 269 - 134 - 1);
  layer.SetSpriteX(-400);
  layer.Update();  // off the field on the left: respawns behind the last tile
  // The jump adds the width of the whole row, 5 x 269 = 1345, and the same update still takes its
  // step: -400 + 1345 - 1 = 944.
  EXPECT_EQ(layer.SpriteX(), -400 + 5 * 269 - 1);
}

TEST(ScreenEffectsTest, ADriftingSpriteLeavingOnTheLeftComesBackPastTheRightEdge) {
  // Speed and position vary from run to run, so only their ranges are checked. A positive speedX
  // moves the sprite left, as the subtraction below shows.
  AmbientEffect sprite(1, 3, 0, 0, 2, 5, 960, 270);
  EXPECT_GE(sprite.speedX, 1);
  EXPECT_LE(sprite.speedX, 3);
  EXPECT_EQ(sprite.speedY, 0);
  EXPECT_LT(sprite.SpriteX(), 960);
  EXPECT_LT(sprite.SpriteY(), 270);
  const int before = sprite.SpriteX();
  sprite.Update();
  EXPECT_EQ(sprite.SpriteX(), before - sprite.speedX);
  sprite.SetSpriteX(-500);
  sprite.Update();
  // The respawn point is fixed at 100 px past the right edge, while the height only has to lie in
  // the field.
  EXPECT_EQ(sprite.SpriteX(), 960 + 100);
  EXPECT_GE(sprite.SpriteY(), 0);
  EXPECT_LT(sprite.SpriteY(), 270);
}

TEST(ScreenEffectsTest, AOneRunAnimationFinishesAfterItsFramesAndOneWithoutTemplateHasNothingToPlay) {
  auto& templates = Game::DataCenter::GetInstance().animEffectTemplates;
  // This is a copy of the table, put back at the end because the data center is shared. The table
  // gets 207 entries so that 206 is its last index.
  const auto saved = templates;
  templates.assign(207, nullptr);
  templates[206] = std::make_shared<Game::AnimEffectTemplate>();
  templates[206]->frames.resize(3);
  Game::EffectAnimation flash(206, 10, 20, 1);
  for (int step = 1; step <= 3; ++step) {
    flash.Update();
    EXPECT_FALSE(flash.IsFinished()) << step;
    EXPECT_EQ(flash.effect.currentFrame, step - 1);
  }
  // Three updates show frames 0, 1 and 2; the fourth finds no further frame and ends the single
  // run.
  flash.Update();
  EXPECT_TRUE(flash.IsFinished());
  Game::EffectAnimation endless(206, 0, 0, -1);
  // Seven updates pass the end of the three frames twice, and the loop count of -1 is not used up.
  for (int step = 0; step < 7; ++step) endless.Update();
  EXPECT_FALSE(endless.IsFinished());
  EXPECT_EQ(endless.effect.loopsLeft, -1);
  // Slot 5 exists but holds null, so the animation is finished before its first update.
  EXPECT_TRUE(Game::EffectAnimation(5, 0, 0, 1).IsFinished());
  templates = saved;
}

}  // namespace
}  // namespace Nuvero::Testing
