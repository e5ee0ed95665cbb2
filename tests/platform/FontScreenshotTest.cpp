#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "../render/FontTestSupport.h"
#include "../render/RetainedPaint.h"
#include "platform/OffscreenRenderer.h"
#include "support/Fixtures.h"

namespace Nuvero::Game::Testing {
namespace {

using Engine::Platform::OffscreenRenderer;
using Engine::Platform::RetainedRenderer;

class FontScreenshotTest : public FontTest {};

// Vietnamese texts with tone marks in every game font, through Graphics and
// the retained renderer, compared with the committed picture (checked by eye).
// Set NUVERO_WRITE_FIXTURES=1 to write the picture again.
TEST_F(FontScreenshotTest, VietnameseInEveryFontMatchesTheFixture) {
  constexpr int W = 1040, H = 352;
  DataCenter::GetInstance().widthScreen = W / 4;
  DataCenter::GetInstance().heightScreen = H / 4;
  OffscreenRenderer target(W, H);
  RetainedRenderer::GetInstance().SetTargetSize(W, H);
  UsePackagedFonts();
  ASSERT_NE(Graphics::GetFont(0), nullptr);
  ASSERT_NE(Graphics::GetFont(2), nullptr);

  const int32_t colors[] = {static_cast<int32_t>(0xFFFFFFFFu), static_cast<int32_t>(0xFFFFF600u),
                            static_cast<int32_t>(0xFF88CC22u), static_cast<int32_t>(0xFF00FFFFu),
                            static_cast<int32_t>(0xFFFF4400u), static_cast<int32_t>(0xFFD0D9DEu),
                            static_cast<int32_t>(0xFFFFFFFFu)};
  Graphics g;
  g.BeginFrame({W, H}, {0, 0}, {1, 1});
  g.Clean();
  g.ResetClip();
  for (int type = 0; type < GameFont::FontCount; ++type) {
    const int32_t y = 6 + type * 12;
    GameFont::DrawString(GameFont::fonts[type], g, u"Thông Báo", 3, y, 0, colors[type]);
    GameFont::DrawString(GameFont::fonts[type], g, u"Chúc anh em chơi game vui vẻ", 70, y, 0, colors[type]);
  }
  g.EndFrame();

  target.Clear({40, 40, 60, 255});
  RetainedRenderer::GetInstance().Render(target.Renderer(), W, H);
  const auto pixels = target.ReadPixels();
  const auto diff = Tests::CompareWithFixture("font_vietnamese.png", W, H, pixels, 24);
  ASSERT_TRUE(diff.loaded);
  // A little room for rasteriser versions; a missing mark or line is far more.
  EXPECT_LT(diff.pixelsOff, pixels.size() / 4 / 500);
  size_t lit = 0;
  for (size_t i = 0; i < pixels.size(); i += 4) lit += pixels[i] > 150 ? 1 : 0;
  EXPECT_GT(lit, 5000u);  // text was drawn at all
}

// Tinted and half-transparent glyphs and images at a scale that puts their
// corners between pixels: issued as copies on the software renderer, they give
// the picture of the same quads handed to the renderer as geometry.
TEST_F(FontScreenshotTest, CopiesOfUprightQuadsEqualTheRenderersOwnGeometry) {
  constexpr int W = 400, H = 160;
  DataCenter::GetInstance().widthScreen = W / 4;
  DataCenter::GetInstance().heightScreen = H / 4;
  UsePackagedFonts();
  ASSERT_NE(Graphics::GetFont(0), nullptr);
  auto image = GameImage::CreateImage(Png(16, 16, [](int x, int y) {
    return (static_cast<uint32_t>(x * 15) << 24) | (static_cast<uint32_t>(y * 15) << 16) | 0x4000u |
           (x == y ? 0x60u : 0xFFu);
  }));
  ASSERT_NE(image, nullptr);
  auto paint = [&](bool copies) {
    return PaintRetained(W, H, copies, {0.3f, 0.7f}, {1.37f, 1.37f}, {40, 40, 60, 255}, [&](Graphics& g) {
      const uint32_t colors[] = {0xFFFFFFFFu, 0xFF88CC22u, 0x80FF4400u, 0xC000FFFFu};
      for (int i = 0; i < 4; ++i) {
        GameFont::DrawString(GameFont::fonts[i % GameFont::FontCount], g, u"Chúc anh em vui vẻ", 2 + i * 3,
                             2 + i * 7, 0, static_cast<int32_t>(colors[i]));
      }
      for (int i = 0; i < 12; ++i) g.DrawRegion(image, i % 3, i % 4, 9, 7, 0, 5 + i * 5, 18 + (i % 2) * 3, 0);
    });
  };
  const auto geometry = paint(false);
  const auto copies = paint(true);
  ASSERT_EQ(copies.size(), geometry.size());
  size_t off = 0, lit = 0;
  for (size_t i = 0; i < copies.size(); ++i) {
    off += copies[i] != geometry[i] ? 1 : 0;
    lit += copies[i] > 150 ? 1 : 0;
  }
  EXPECT_EQ(off, 0u);
  EXPECT_GT(lit, 2000u);  // the texts and images were drawn at all
}

}  // namespace
}  // namespace Nuvero::Game::Testing
