#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "../render/RenderTestSupport.h"
#include "../render/RetainedPaint.h"
#include "platform/OffscreenRenderer.h"
#include "render/Graphics.h"
#include "support/Fixtures.h"

namespace Nuvero::Game::Testing {
namespace {

using Engine::Platform::OffscreenRenderer;
using Engine::Platform::RetainedRenderer;

class ScreenshotTest : public RenderTest {};

// A texture for the draws issued straight to SDL_Renderer, kept as the software
// target keeps its pixels (as the retained renderer keeps its own), so that both
// sides take the same blitters.
SDL_Texture* StraightTexture(SDL_Renderer* r, const std::vector<uint8_t>& rgba, int w, int h) {
  std::vector<uint8_t> argb(rgba.size());
  if (SDL_ConvertPixels(w, h, SDL_PIXELFORMAT_RGBA32, rgba.data(), w * 4, SDL_PIXELFORMAT_ARGB8888,
                        argb.data(), w * 4) != 0)
    return nullptr;
  SDL_Texture* texture = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
  if (texture != nullptr) SDL_UpdateTexture(texture, nullptr, argb.data(), w * 4);
  return texture;
}

// Paints the test pattern through Graphics and the retained renderer into a
// software renderer and compares it with the committed picture. Set
// NUVERO_WRITE_FIXTURES=1 to write the picture again (check it by eye).
TEST_F(ScreenshotTest, TestPatternMatchesTheFixture) {
  constexpr int W = 160, H = 90;
  DataCenter::GetInstance().widthScreen = W / 4;
  DataCenter::GetInstance().heightScreen = H / 4 + 1;
  OffscreenRenderer target(W, H);
  RetainedRenderer::GetInstance().SetTargetSize(W, H);
  // 24 x 12 pixels: red, green, blue, white quarters.
  auto img = GameImage::CreateImage(Png(24, 12, [](int x, int y) {
    return x < 12 ? (y < 6 ? 0xFF0000FFu : 0x0000FFFFu) : (y < 6 ? 0x00FF00FFu : 0xFFFFFFFFu);
  }));
  ASSERT_NE(img, nullptr);

  Graphics g;
  g.BeginFrame({W, H}, {0, 0}, {1, 1});
  g.Clean();
  g.ResetClip();
  g.SetColor(0xCC2020);
  g.FillRect(2, 2, 10, 5);
  g.SetColor(0x20CC20);
  g.DrawRect(14, 2, 10, 5);
  g.DrawRegion(img, 0, 0, 24, 12, 90, 2, 10, 0);
  g.DrawRegionMirrored(img, 0, 0, 24, 12, 0, 8, 10, 0, 0, 0);
  g.SetClip(20, 10, 5, 5);
  g.SetColor(0x2020CC);
  g.FillRect(18, 8, 12, 12);
  g.ResetClip();
  g.FlushLayer();  // later drawing lies above
  g.BeginHueShift(120);
  g.DrawImage(img, 28, 10);
  g.ResetShader();
  g.SetColor(0xFFFFFF);
  g.SetTint(static_cast<int32_t>(0x80FFFFFFu));
  g.FillRect(30, 14, 6, 4);  // half-transparent white over the hue-shifted image
  g.ClearTint();
  g.EndFrame();

  target.Clear({40, 40, 40, 255});
  RetainedRenderer::GetInstance().Render(target.Renderer(), W, H);
  const auto pixels = target.ReadPixels();

  const auto diff = Tests::CompareWithFixture("retained_pattern.png", W, H, pixels, 8);
  ASSERT_TRUE(diff.loaded);
  EXPECT_EQ(diff.channelsOff, 0u);
  // A few pixels written out: the filled rectangle, the clip edge, the outline.
  auto at = [&](int x, int y) { return &pixels[(static_cast<size_t>(y) * W + x) * 4]; };
  EXPECT_EQ(at(10, 10)[0], 0xCC);
  EXPECT_EQ(at(79, 41)[2], 40);    // just left of the clip: background
  EXPECT_EQ(at(81, 41)[2], 0xCC);  // inside the clip
  EXPECT_EQ(at(57, 9)[1], 0xCC);   // top bar of the outline
  EXPECT_EQ(at(70, 20)[1], 40);    // inside the outline: background
  EXPECT_EQ(at(9, 41)[2], 255);    // turned a quarter clockwise: the blue quarter is at the top left
  EXPECT_EQ(at(33, 41)[1], 255);   // mirrored: the green quarter is at the left
}

// A picture stretched over the whole screen reaches the software rasteriser in
// pieces small enough for it to sample correctly (whole, it read garbage and
// could crash).
TEST_F(ScreenshotTest, AFullScreenPictureIsSampledCorrectly) {
  constexpr int W = 1024, H = 768;
  DataCenter::GetInstance().widthScreen = W / 4;
  DataCenter::GetInstance().heightScreen = H / 4;
  OffscreenRenderer target(W, H);
  RetainedRenderer::GetInstance().SetTargetSize(W, H);
  // Left half green, right half blue.
  auto img =
      GameImage::CreateImage(Png(1280, 720, [](int x, int) { return x < 640 ? 0x00FF00FFu : 0x0000FFFFu; }));
  ASSERT_NE(img, nullptr);

  Graphics g;
  g.BeginFrame({W, H}, {0, 0}, {1, 1});
  g.Clean();
  g.ResetClip();
  g.DrawTextureRegion(img, 0, 0, 0, 0, W, H, 0, 0, 0, 1280, 720, false, true);
  g.EndFrame();
  target.Clear({0, 0, 0, 255});
  RetainedRenderer::GetInstance().Render(target.Renderer(), W, H);
  const auto pixels = target.ReadPixels();
  int wrong = 0;
  for (int y = 0; y < H; y += 7) {
    for (int x = 0; x < W; x += 7) {
      if (x > W / 2 - 4 && x < W / 2 + 4) continue;  // the seam between the halves
      const uint8_t* p = &pixels[(static_cast<size_t>(y) * W + x) * 4];
      const bool green = x < W / 2;
      wrong += green ? !(p[0] < 16 && p[1] > 240 && p[2] < 16) : !(p[0] < 16 && p[1] < 16 && p[2] > 240);
    }
  }
  EXPECT_EQ(wrong, 0);
}

// Upright images and filled rectangles take the software renderer's plain copy
// and fill: the retained picture is, pixel for pixel, that of the same draws
// issued straight to SDL_Renderer.
TEST_F(ScreenshotTest, UprightDrawsEqualTheStraightCopy) {
  constexpr int W = 320, H = 200;
  DataCenter::GetInstance().widthScreen = W / 4;
  DataCenter::GetInstance().heightScreen = H / 4;
  auto colour = [](int x, int y) {
    return (static_cast<uint32_t>(x * 9) << 24) | (static_cast<uint32_t>(y * 13) << 16) |
           (static_cast<uint32_t>((x ^ y) * 5) << 8) | ((x + y) % 3 == 0 ? 0x80u : 0xFFu);
  };
  auto img = GameImage::CreateImage(Png(32, 32, colour));
  ASSERT_NE(img, nullptr);

  OffscreenRenderer retained(W, H);
  RetainedRenderer::GetInstance().SetTargetSize(W, H);
  Graphics g;
  g.BeginFrame({W, H}, {0, 0}, {1, 1});
  g.Clean();
  g.ResetClip();
  for (int i = 0; i < 40; ++i) {
    g.DrawRegion(img, (i % 2) * 4, (i % 3) * 2, 16, 16, 0, (i * 7) % 76, (i * 13) % 46, 0);
  }
  for (int i = 0; i < 20; ++i) {
    g.SetColor(0x102030 * (i + 1));
    g.FillRect((i * 11) % 70, (i * 5) % 40, 6, 4);
  }
  g.EndFrame();
  retained.Clear({30, 30, 40, 255});
  RetainedRenderer::GetInstance().Render(retained.Renderer(), W, H);

  OffscreenRenderer straight(W, H);
  straight.Clear({30, 30, 40, 255});
  SDL_Renderer* r = straight.Renderer();
  std::vector<uint8_t> rgba(32 * 32 * 4);
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 32; ++x) {
      const uint32_t c = colour(x, y);
      for (int k = 0; k < 4; ++k)
        rgba[(static_cast<size_t>(y) * 32 + x) * 4 + k] = static_cast<uint8_t>(c >> (24 - 8 * k));
    }
  }
  SDL_Texture* texture = StraightTexture(r, rgba, 32, 32);
  ASSERT_NE(texture, nullptr);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  for (int i = 0; i < 40; ++i) {
    const SDL_Rect src{(i % 2) * 16, (i % 3) * 8, 16, 16};
    const SDL_Rect dst{((i * 7) % 76) * 4, ((i * 13) % 46) * 4, 16, 16};
    SDL_RenderCopy(r, texture, &src, &dst);
  }
  SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
  for (int i = 0; i < 20; ++i) {
    const int c = 0x102030 * (i + 1);
    SDL_SetRenderDrawColor(r, static_cast<uint8_t>(c >> 16), static_cast<uint8_t>(c >> 8),
                           static_cast<uint8_t>(c), 255);
    const SDL_Rect rect{((i * 11) % 70) * 4, ((i * 5) % 40) * 4, 24, 16};
    SDL_RenderFillRect(r, &rect);
  }
  SDL_RenderFlush(r);
  SDL_DestroyTexture(texture);

  const auto got = retained.ReadPixels();
  const auto want = straight.ReadPixels();
  ASSERT_EQ(got.size(), want.size());
  size_t off = 0;
  for (size_t i = 0; i < got.size(); ++i) off += got[i] != want[i] ? 1 : 0;
  EXPECT_EQ(off, 0u);
}

// A fill under a picture drawn right after it: left out only where an opaque
// copy writes all its pixels, so the picture is always that of both draws
// issued straight to SDL_Renderer; the same holds for the target's clear.
TEST_F(ScreenshotTest, AFillUnderAPictureLooksAsBothDrawn) {
  constexpr int W = 64, H = 48;
  DataCenter::GetInstance().widthScreen = W / 4;
  DataCenter::GetInstance().heightScreen = H / 4;
  struct Case {
    const char* name;
    uint32_t alpha;
    int x;  // logical units
  };
  for (const Case& c : {Case{"opaque, covering", 0xFF, 0}, Case{"opaque, moved right", 0xFF, 2},
                        Case{"translucent, covering", 0x80, 0}}) {
    SCOPED_TRACE(c.name);
    auto colour = [&](int x, int y) {
      return (static_cast<uint32_t>(x * 4) << 24) | (static_cast<uint32_t>(y * 5) << 16) | 0x4000u | c.alpha;
    };
    auto img = GameImage::CreateImage(Png(W, H, colour));
    ASSERT_NE(img, nullptr);
    OffscreenRenderer retained(W, H);
    RetainedRenderer::GetInstance().SetTargetSize(W, H);
    Graphics g;
    g.BeginFrame({W, H}, {0, 0}, {1, 1});
    g.Clean();
    g.ResetClip();
    g.SetColor(0x20C040);
    g.FillRect(0, 0, W / 4, H / 4);
    g.DrawRegion(img, 0, 0, W, H, 0, c.x, 0, 0);
    g.EndFrame();
    // Only an opaque copy of the whole target hides what lies below: the host
    // then skips its clear, so whatever the target held must never show.
    const bool covers = RetainedRenderer::GetInstance().CoversTarget(retained.Renderer(), W, H);
    EXPECT_EQ(covers, c.alpha == 0xFF && c.x == 0);
    if (covers) {
      retained.Clear({255, 0, 255, 255});
    } else {
      retained.Clear({0, 0, 0, 255});
    }
    RetainedRenderer::GetInstance().Render(retained.Renderer(), W, H);

    OffscreenRenderer straight(W, H);
    straight.Clear({0, 0, 0, 255});
    SDL_Renderer* r = straight.Renderer();
    SDL_SetRenderDrawColor(r, 0x20, 0xC0, 0x40, 255);
    SDL_RenderFillRect(r, nullptr);
    std::vector<uint8_t> rgba(static_cast<size_t>(W) * H * 4);
    for (int y = 0; y < H; ++y) {
      for (int x = 0; x < W; ++x) {
        for (int k = 0; k < 4; ++k)
          rgba[(static_cast<size_t>(y) * W + x) * 4 + k] = static_cast<uint8_t>(colour(x, y) >> (24 - 8 * k));
      }
    }
    SDL_Texture* texture = StraightTexture(r, rgba, W, H);
    ASSERT_NE(texture, nullptr);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    const SDL_Rect dst{c.x * 4, 0, W, H};
    SDL_RenderCopy(r, texture, nullptr, &dst);
    SDL_RenderFlush(r);
    SDL_DestroyTexture(texture);
    EXPECT_EQ(retained.ReadPixels(), straight.ReadPixels());
  }
}

// Whatever lies below an opaque fill drawn later (pictures, mirrored ones that
// SDL draws as triangles, translucent fills, pictures across the fill's edges)
// may be left out where the copies are written straight into the target: the
// picture is the one SDL draws from the same quads handed over as geometry.
TEST_F(ScreenshotTest, DrawsBelowALaterOpaqueFillLookAsWhenAllDrawn) {
  constexpr int W = 160, H = 120;
  DataCenter::GetInstance().widthScreen = W / 4;
  DataCenter::GetInstance().heightScreen = H / 4;
  auto img = GameImage::CreateImage(Png(16, 16, [](int x, int y) {
    return (static_cast<uint32_t>(x * 15) << 24) | (static_cast<uint32_t>(y * 15) << 16) | 0x4000u |
           ((x + y) % 3 == 0 ? 0x70u : 0xFFu);
  }));
  ASSERT_NE(img, nullptr);
  auto paint = [&](bool copies) {
    return PaintRetained(W, H, copies, {0, 0}, {1, 1}, {40, 40, 60, 255}, [&](Graphics& g) {
      g.SetColor(0x802040);
      g.SetAlpha(120);
      g.FillRect(2, 2, 30, 20);
      g.SetAlpha(255);
      for (int i = 0; i < 30; ++i) {
        const int x = (i * 7) % 36, y = (i * 5) % 27;
        if (i % 3 == 0) {
          g.DrawRegionMirrored(img, 0, i % 4, 3, 3, 0, x, y, 3, 3, 0);
        } else {
          g.DrawRegion(img, i % 2, i % 3, 3, 3, 0, x, y, 0);
        }
      }
      // The opaque fill (80 x 56 pixels, drawn on its own), then a picture over it.
      g.SetColor(0x336699);
      g.FillRect(8, 6, 20, 14);
      g.DrawRegion(img, 0, 0, 3, 3, 0, 12, 10, 0);
    });
  };
  const auto geometry = paint(false);
  const auto copies = paint(true);
  ASSERT_EQ(copies.size(), geometry.size());
  size_t off = 0;
  for (size_t i = 0; i < copies.size(); ++i) off += copies[i] != geometry[i] ? 1 : 0;
  EXPECT_EQ(off, 0u);
}

// A translucent fill (large enough to be drawn on its own) is blended over what
// lies below it whatever draw mode the target was left in; an opaque one covers it.
TEST_F(ScreenshotTest, FillsBlendByTheirOwnAlphaWhateverTheTargetsDrawMode) {
  constexpr int W = 160, H = 80;
  DataCenter::GetInstance().widthScreen = W / 4;
  DataCenter::GetInstance().heightScreen = H / 4;
  auto paint = [&](SDL_BlendMode targetMode) {
    OffscreenRenderer target(W, H);
    target.Clear({255, 255, 255, 255});
    SDL_SetRenderDrawBlendMode(target.Renderer(), targetMode);
    RetainedRenderer::GetInstance().SetTargetSize(W, H);
    Graphics g;
    g.BeginFrame({W, H}, {0, 0}, {1, 1});
    g.Clean();
    g.ResetClip();
    g.SetColor(0x000000);
    g.SetAlpha(60);
    g.FillRect(0, 0, 20, 20);
    g.SetAlpha(100);
    g.SetColor(0x0000FF);
    g.FillRect(20, 0, 20, 20);
    g.EndFrame();
    RetainedRenderer::GetInstance().Render(target.Renderer(), W, H);
    SDL_BlendMode left = SDL_BLENDMODE_INVALID;
    SDL_GetRenderDrawBlendMode(target.Renderer(), &left);
    EXPECT_EQ(left, targetMode) << "the target's draw mode is given back";
    return target.ReadPixels();
  };
  for (SDL_BlendMode mode : {SDL_BLENDMODE_NONE, SDL_BLENDMODE_BLEND}) {
    SCOPED_TRACE(mode);
    const auto pixels = paint(mode);
    const uint8_t* dimmed = &pixels[(static_cast<size_t>(40) * W + 40) * 4];
    EXPECT_GT(dimmed[0], 60);
    EXPECT_LT(dimmed[0], 160);
    EXPECT_EQ(dimmed[3], 255);
    const uint8_t* blue = &pixels[(static_cast<size_t>(40) * W + 120) * 4];
    EXPECT_EQ(blue[0], 0);
    EXPECT_EQ(blue[2], 255);
    EXPECT_EQ(paint(SDL_BLENDMODE_NONE), pixels);
  }
}

}  // namespace
}  // namespace Nuvero::Game::Testing
