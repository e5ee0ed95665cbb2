/*
 * Checks how the game camera follows the player, either eased by repeated UpdateCamera calls or
 * placed at once by SnapCameraToPlayer. The tests set the player's position and the map size, run
 * the camera and read its edges back from the shared DataCenter, which also holds the screen size.
 * The target centres the view on the player's x and, vertically, on a point half the player's
 * height above y.
 */
#include <gtest/gtest.h>

#include "data/DataCenter.h"
#include "game/GameScreen.h"
#include "render/Graphics.h"
#include "world/Character.h"

namespace Nuvero::Game {
namespace {

// A 400 x 200 view over the player standing 40 px tall.
class CameraTest : public ::testing::Test {
 protected:
  void SetUp() override {
    DataCenter& data = DataCenter::GetInstance();
    data.widthScreen = 400;
    data.heightScreen = 200;
    data.cameraX = data.cameraY = 0;
    Graphics::hudZoomPercent.reset();
    screen = GameScreen::GetInstance();
    screen->maxX = 2000;
    screen->maxY = 1000;
    // A remainder left from an earlier run would change the first step that a test measures.
    screen->cameraRemainderX = screen->cameraRemainderY = 0;
    player = Character::GetInstance();
    player->height = 40;
  }
  void TearDown() override {
    Graphics::hudZoomPercent.reset();
    GameScreen::ResetForTests();
    Character::ResetForTests();
    DataCenter& data = DataCenter::GetInstance();
    data.cameraX = data.cameraY = data.cameraRight = data.cameraBottom = 0;
  }
  std::shared_ptr<GameScreen> screen;
  std::shared_ptr<Character> player;
};

TEST_F(CameraTest, AJumpOf400MovesFiftyInTheFirstTick) {
  DataCenter& data = DataCenter::GetInstance();
  player->SetXY(600, 500);  // target x 400, y 500 - 100 - 20 = 380
  data.cameraX = 0;
  screen->UpdateCamera();
  EXPECT_EQ(data.cameraX, 50);
  EXPECT_EQ(screen->cameraRemainderX, 0);
  EXPECT_EQ(data.cameraRight, 450);
}

TEST_F(CameraTest, OnePixelLeftMovesOneAndKeepsRemainderTwelve) {
  DataCenter& data = DataCenter::GetInstance();
  player->SetXY(600, 500);
  data.cameraX = 401;
  data.cameraY = 380;
  screen->UpdateCamera();
  // In sixteenths of a pixel the step is -1 * 16 + 12 = -4: the move rounds down to a whole pixel
  // and the remainder stays positive.
  EXPECT_EQ(data.cameraX, 400);
  EXPECT_EQ(screen->cameraRemainderX, 12);
  EXPECT_EQ(data.cameraY, 380);
}

TEST_F(CameraTest, ClampedToTheMap) {
  DataCenter& data = DataCenter::GetInstance();
  screen->maxX = 300;  // narrower than the view
  player->SetXY(250, 500);
  for (int i = 0; i < 100; ++i) screen->UpdateCamera();
  // The right limit, 300 - 400 = -100, is below zero here, and the left edge of the map wins over
  // it.
  EXPECT_EQ(data.cameraX, 0);
  screen->maxX = 2000;
  player->SetXY(1990, 500);
  for (int i = 0; i < 300; ++i) screen->UpdateCamera();
  // The easing keeps only the low 4 bits of its remainder: from below it rests
  // within 4 px of the edge and never passes it; the snap ends exactly on it.
  EXPECT_LE(data.cameraRight, 2000);
  EXPECT_GE(data.cameraRight, 1996);
  screen->SnapCameraToPlayer();
  // The centred 1990 - 200 = 1790 is cut to 2000 - 400 = 1600.
  EXPECT_EQ(data.cameraX, 1600);
  EXPECT_EQ(data.cameraRight, 2000);
}

TEST_F(CameraTest, BeforeAMapTheCameraGoesToTheOrigin) {
  DataCenter& data = DataCenter::GetInstance();
  screen->maxX = 0;
  screen->maxY = 0;
  data.cameraX = 300;
  data.cameraY = 200;
  player->SetXY(900, 900);
  for (int i = 0; i < 300; ++i) screen->UpdateCamera();
  EXPECT_EQ(data.cameraX, 0);
  EXPECT_EQ(data.cameraY, 0);
  screen->SnapCameraToPlayer();
  // Unlike the easing, the snap is not held to the empty map: 900 - 200 = 700.
  EXPECT_EQ(data.cameraX, 700);
}

TEST_F(CameraTest, HudZoomShowsEightyPercentAt125) {
  Graphics::hudZoomPercent = 125;
  const auto size = GameScreen::CameraViewSize();
  // 400 * 100 / 125 = 320, so the snap below subtracts half of that: 600 - 160 = 440.
  EXPECT_EQ(size.width, 320);
  EXPECT_EQ(size.height, 160);
  player->SetXY(600, 500);
  screen->SnapCameraToPlayer();
  EXPECT_EQ(DataCenter::GetInstance().cameraX, 440);
  EXPECT_EQ(DataCenter::GetInstance().cameraRight, 760);
}

}  // namespace
}  // namespace Nuvero::Game
