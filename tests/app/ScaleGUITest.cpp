/*
 * Checks how a screen size becomes the layout, the world surface and the game units, and how
 * points convert between them. The sizes live in static state shared with the game data, so the
 * steps within a test build on each other and their order matters.
 */
#include "app/ScaleGUI.h"

#include <gtest/gtest.h>

#include "app/ClientFixture.h"

namespace Nuvero::Game {
namespace {

class ScaleGUITest : public ::testing::Test {
 protected:
  // Reset on both sides of a test, so that sizes neither come in from an earlier test nor leak
  // into a later one.
  void SetUp() override { Testing::ResetClientState(); }
  void TearDown() override { Testing::ResetClientState(); }
};

TEST_F(ScaleGUITest, LayoutWidthFollowsTheAspectWithinBounds) {
  struct Case {
    int w, h, layoutWidth;
  };
  // The width is 540 * w / h held between 960 and 1296: 2960 x 1440 gives 1110, 5000 x 1000 would
  // give 2700 and is cut to 1296, 1024 x 768 would give 720 and is raised to 960. A side of 0 or
  // below falls back to 960.
  const Case cases[] = {
      {1920, 1080, 960}, {1280, 720, 960},  {2400, 1080, 1200}, {2960, 1440, 1110}, {3440, 1440, 1290},
      {5000, 1000, 1296}, {1024, 768, 960}, {500, 1000, 960},   {0, 720, 960},      {1280, -5, 960},
  };
  for (const auto& c : cases) {
    ScaleGUI::SetLayoutSize(c.w, c.h);
    EXPECT_EQ(ScaleGUI::LayoutWidth, c.layoutWidth) << c.w << "x" << c.h;
    EXPECT_EQ(ScaleGUI::LayoutHeight, 540);
  }
}

TEST_F(ScaleGUITest, ScreenSizeLaysOutTheSurfaceAndGameUnits) {
  auto& data = DataCenter::GetInstance();
  ASSERT_TRUE(ScaleGUI::UpdateScreenSize(1920, 1080));
  EXPECT_EQ(ScaleGUI::WorldWidth, 1920);
  EXPECT_EQ(ScaleGUI::WorldHeight, 1080);
  EXPECT_EQ(data.widthScreen, 480);
  EXPECT_EQ(data.heightScreen, 270);
  EXPECT_EQ(ScaleGUI::ViewScale(), (ScaleGUI::Vector2{1, 1}));
  const int version = ScaleGUI::LayoutVersion;

  // Same screen, or a size of 0 or below: nothing changes.
  EXPECT_FALSE(ScaleGUI::UpdateScreenSize(1920, 1080));
  EXPECT_FALSE(ScaleGUI::UpdateScreenSize(0, 1080));
  EXPECT_FALSE(ScaleGUI::UpdateScreenSize(1920, -1));
  EXPECT_EQ(ScaleGUI::LayoutVersion, version);

  // A new resolution of the same aspect refits the surface only.
  data.widthScreen = 123;
  EXPECT_TRUE(ScaleGUI::UpdateScreenSize(1280, 720));
  EXPECT_EQ(ScaleGUI::LayoutVersion, version + 1);
  EXPECT_EQ(data.widthScreen, 123);
  // The scale is 960 / 1280 = 0.75 with fractions dropped, so the last pixel, 1279, gives 959 and
  // stays inside the canvas.
  EXPECT_EQ(ScaleGUI::ScreenToCanvasPixels(640, 360), (ScaleGUI::Vector2Int{480, 270}));
  EXPECT_EQ(ScaleGUI::ScreenToCanvasPixels(1279, 719), (ScaleGUI::Vector2Int{959, 539}));

  // A 4:3 screen keeps the 960 x 540 layout and stretches unevenly.
  EXPECT_TRUE(ScaleGUI::UpdateScreenSize(1024, 768));
  // The view scale is screen over world on each axis: 1024 / 1920 and 768 / 1080.
  EXPECT_NEAR(ScaleGUI::ViewScale().x, 0.5333f, 1e-4);
  EXPECT_NEAR(ScaleGUI::ViewScale().y, 0.7111f, 1e-4);

  // A wider screen lays the interface out again.
  EXPECT_TRUE(ScaleGUI::UpdateScreenSize(2400, 1080));
  // The layout is now 540 * 2400 / 1080 = 1200 wide, which makes 600 game units and replaces the
  // marker.
  EXPECT_EQ(data.widthScreen, 600);
  EXPECT_EQ(data.coverWidth, 600);
  EXPECT_EQ(ScaleGUI::WorldWidth, 2400);
  EXPECT_EQ(ScaleGUI::WorldToScreen(1200, 540), (ScaleGUI::Vector2{1200, 540}));
}

TEST_F(ScaleGUITest, WithoutAViewPointsPassUnchanged) {
  // No screen size has been given since the reset, so there is no view to convert with.
  EXPECT_EQ(ScaleGUI::ScreenToWorld(12.5f, 7), (ScaleGUI::Vector2{12.5f, 7}));
}

}  // namespace
}  // namespace Nuvero::Game
