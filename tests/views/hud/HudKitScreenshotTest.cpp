// The whole client on a headless screen: a scene drawn with the retained HUD
// kit against the same scene painted by the legacy calls, and a committed picture.
#include <gtest/gtest.h>

#include <tuple>

#include "app/ClientFixture.h"
#include "platform/PlatformTexture.h"
#include "render/GameImage.h"
#include "render/IconManager.h"
#include "support/Fixtures.h"
#include "views/ScreenshotCompare.h"
#include "views/UguiViews.h"
#include "views/hud/HudKitSceneWindow.h"

namespace Nuvero::Testing {
namespace {

// A picture in one colour with a lighter top-left quarter, so that mirrored
// and turned placements show; `rows` instead shades it row by row only.
std::shared_ptr<Game::GameImage> Picture(int w, int h, uint32_t rgb, bool rows) {
  std::vector<uint8_t> rgba(static_cast<size_t>(w) * h * 4);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      uint8_t* p = &rgba[(static_cast<size_t>(y) * w + x) * 4];
      const uint32_t lift = rows ? static_cast<uint32_t>(y * 96 / h) : (x < w / 2 && y < h / 2 ? 0x60u : 0u);
      p[0] = static_cast<uint8_t>(std::min<uint32_t>(((rgb >> 16) & 0xFF) + lift, 255));
      p[1] = static_cast<uint8_t>(std::min<uint32_t>(((rgb >> 8) & 0xFF) + lift, 255));
      p[2] = static_cast<uint8_t>(std::min<uint32_t>((rgb & 0xFF) + lift, 255));
      p[3] = 0xFF;
    }
  }
  return Game::GameImage::CreateImage(
      std::make_shared<const std::vector<uint8_t>>(Engine::Platform::PlatformTexture::EncodePng(w, h, rgba)));
}

class HudKitScreenshotTest : public PaintedClientTest {
 protected:
  HudKitScreenshotTest() : PaintedClientTest(960, 540, "nuvero-hud-kit-shot") {}
};

TEST_F(HudKitScreenshotTest, TheKitDrawsTheSceneAsTheLegacyCallsPaintIt) {
  uint32_t shade = 0x5A3020;
  for (const auto& [id, w, h] : Game::Testing::HudKitScene::Icons()) {
    Game::IconManager::clientIcons[static_cast<int16_t>(id)] = Picture(w, h, shade, false);
    shade = (shade + 0x1A2C36) & 0x9F9F9F;
  }
  Game::IconManager::clientIcons[Game::Testing::HudKitScene::StripIcon] = Picture(8, 24, 0x804020, true);
  Game::UguiViews::Register<Game::Testing::HudKitSceneWindow>(
      [] { return std::make_shared<Game::Testing::HudKitSceneView>(); });
  auto window = std::make_shared<Game::Testing::HudKitSceneWindow>(screen.get());
  screen->OpenWindow(window);
  // Between pulse steps and emoticon frames, so both pictures show the same.
  Game::DataCenter::GetInstance().gameTick = 71;
  for (int i = 0; i < 3; ++i) host.AdvanceFrame(0);
  ASSERT_NE(Game::UguiViews::BoundViewOf(window.get()), nullptr);
  int w = 0, h = 0;
  const auto viewed = Shot("view_hud_kit.png", w, h);
  ASSERT_FALSE(viewed.empty());
  const auto fixture = Tests::CompareWithFixture("view_hud_kit.png", w, h, viewed, 8);
  ASSERT_TRUE(fixture.loaded);
  EXPECT_EQ(fixture.channelsOff, 0u);
  Game::UguiViews::SetEnabled(false);
  host.AdvanceFrame(0);
  host.AdvanceFrame(0);
  EXPECT_EQ(Game::UguiViews::BoundCount(), 0u);
  int lw = 0, lh = 0;
  const auto legacy = Shot("legacy_hud_kit.png", lw, lh);
  ASSERT_EQ(legacy.size(), viewed.size());
  // The bottom rows hold the screen's scrolling greeting. The framed box's
  // mirrored top-right corner: the legacy icon painter and the shared icon
  // placement of the views turn a mirrored client icon apart (as in the window
  // frames of the other view pictures).
  const auto& data = Game::DataCenter::GetInstance();
  const double sx = static_cast<double>(w) / data.widthScreen;
  const double sy = static_cast<double>(h) / data.heightScreen;
  const int cornerX = static_cast<int>((window->GetScreenX() + 292 - 16) * sx);
  const int cornerY = static_cast<int>((window->GetScreenY() + 4 - 16) * sy);
  const int cornerSize = static_cast<int>(40 * sx);
  EXPECT_EQ(ChannelsOffOutside(viewed, legacy, w, h,
                               {{0, h - 30, w, 30, "greeting"},
                                {cornerX, cornerY, cornerSize, cornerSize, "mirrored corner"}}),
            0u);
}

}  // namespace
}  // namespace Nuvero::Testing
