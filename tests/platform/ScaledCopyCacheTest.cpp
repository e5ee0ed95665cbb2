#include "platform/ScaledCopyCache.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "../render/RenderTestSupport.h"
#include "platform/OffscreenRenderer.h"
#include "platform/PlatformTexture.h"
#include "render/Graphics.h"

namespace Nuvero::Game::Testing {
namespace {

using Engine::Platform::Color32;
using Engine::Platform::OffscreenRenderer;
using Engine::Platform::PlatformTexture;
using Engine::Platform::RetainedRenderer;
using Engine::Platform::ScaledCopyCache;

class ScaledCopyCacheTest : public RenderTest {};

// Every texel differs from its neighbours, so that a stretch reading past its
// source rectangle shows; `alpha` false makes every texel opaque.
uint32_t Texel(int x, int y, bool alpha) {
  const uint32_t a = !alpha ? 0xFFu : (x + 2 * y) % 5 == 0 ? 0u : (x * 7 + y * 3) % 4 == 0 ? 0x70u : 0xFFu;
  return (static_cast<uint32_t>(x * 37 + y * 11) % 256 << 24) |
         (static_cast<uint32_t>(y * 29 + 5) % 256 << 16) | (static_cast<uint32_t>((x ^ y) * 19) % 256 << 8) |
         a;
}

// The scaled copies of a few cases, drawn through the retained renderer with
// the kept pictures and with SDL stretching each copy itself: the same pixels.
TEST_F(ScaledCopyCacheTest, KeptPicturesGiveTheRenderersOwnScaledCopies) {
  constexpr int W = 150, H = 100;
  // A screen wider than the target, so that copies past its edges are drawn.
  DataCenter::GetInstance().widthScreen = W;
  DataCenter::GetInstance().heightScreen = H;
  auto blended = GameImage::CreateImage(Png(48, 40, [](int x, int y) { return Texel(x, y, true); }));
  auto opaque = GameImage::CreateImage(Png(48, 40, [](int x, int y) { return Texel(x, y, false); }));
  // Fully transparent round a box in the middle.
  auto framed = GameImage::CreateImage(Png(48, 40, [](int x, int y) {
    return x >= 9 && x < 37 && y >= 6 && y < 30 ? Texel(x, y, true) : Texel(x, y, false) & 0xFFFFFF00u;
  }));
  ASSERT_NE(blended, nullptr);
  ASSERT_NE(framed, nullptr);
  ASSERT_NE(opaque, nullptr);

  struct Case {
    const char* name;
    float scale;
    int picture;       // 0 blended, 1 opaque, 2 transparent round its middle
    int x, y;          // where the copies start, in units
    int destW, destH;  // 0: the source's own size (scaled by the view only)
    uint32_t tint;     // 0: none
    int alpha;         // percent
    int clip[4];       // w 0: none
    size_t kept;       // copies drawn from kept pictures
    bool hueShift = false;
  };
  const Case cases[] = {
      {"two thirds", 2.0f / 3, 0, 7, 5, 0, 0, 0, 100, {0, 0, 0, 0}, 3},
      {"half", 0.5f, 0, 9, 7, 0, 0, 0, 100, {0, 0, 0, 0}, 3},
      {"three halves", 1.5f, 0, 3, 2, 0, 0, 0, 100, {0, 0, 0, 0}, 3},
      {"odd sizes", 1, 0, 5, 4, 13, 7, 0, 100, {0, 0, 0, 0}, 3},
      {"opaque", 2.0f / 3, 1, 7, 5, 0, 0, 0, 100, {0, 0, 0, 0}, 3},
      {"opaque tinted", 2.0f / 3, 1, 7, 5, 0, 0, 0xFF90C040u, 100, {0, 0, 0, 0}, 3},
      {"tinted", 2.0f / 3, 0, 7, 5, 0, 0, 0xFF90C040u, 100, {0, 0, 0, 0}, 3},
      {"transparent margins", 2.0f / 3, 2, 7, 5, 0, 0, 0xFFC0E0FFu, 90, {0, 0, 0, 0}, 3},
      {"transparent margins at the edge", 0.5f, 2, -12, -3, 0, 0, 0, 100, {0, 0, 0, 0}, 3},
      {"alpha", 2.0f / 3, 0, 7, 5, 0, 0, 0, 55, {0, 0, 0, 0}, 3},
      {"left and top edges", 2.0f / 3, 0, -9, -6, 0, 0, 0xFFD0FFA0u, 100, {0, 0, 0, 0}, 3},
      {"right and bottom edges", 2.0f / 3, 0, 190, 120, 0, 0, 0, 80, {0, 0, 0, 0}, 3},
      {"inside a clip", 2.0f / 3, 0, 7, 5, 0, 0, 0, 100, {1, 0, 200, 140}, 3},
      // SDL moves the source rectangle of a scaled copy that the clip cuts: left to SDL.
      // A material's variant is left to SDL.
      {"hue shifted", 2.0f / 3, 0, 7, 5, 0, 0, 0, 100, {0, 0, 0, 0}, 0, true},
      {"cut by a clip", 2.0f / 3, 0, 7, 5, 0, 0, 0, 100, {0, 3, 200, 2}, 0},
      // One copy crosses the target's edge and the clip, the others lie outside the clip.
      {"edge under a clip", 2.0f / 3, 0, -9, -6, 0, 0, 0, 100, {0, 0, 1, 1}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto paint = [&](bool kept) {
      OffscreenRenderer target(W, H);
      RetainedRenderer& renderer = RetainedRenderer::GetInstance();
      renderer.SetTargetSize(W, H);
      renderer.SetScaledCopyCache(kept);
      Graphics g;
      g.BeginFrame({W / c.scale, H / c.scale}, {0, 0}, {c.scale, c.scale});
      g.Clean();
      g.ResetClip();
      if (c.clip[2] != 0) g.SetClip(c.clip[0], c.clip[1], c.clip[2], c.clip[3]);
      if (c.tint != 0) g.SetTint(static_cast<int32_t>(c.tint));
      g.SetAlpha(c.alpha);
      if (c.hueShift) g.BeginHueShift(120);
      const auto& image = c.picture == 1 ? opaque : c.picture == 2 ? framed : blended;
      // Three copies from different places of the picture, at different fractions of a pixel.
      for (int i = 0; i < 3; ++i) {
        const float w = static_cast<float>(c.destW == 0 ? 17 + i : c.destW + 3 * i);
        const float h = static_cast<float>(c.destW == 0 ? 13 + 2 * i : c.destH + i);
        g.DrawTextureRegion(image, static_cast<float>(c.x + i * 17), static_cast<float>(c.y + i * 11), 0, 0,
                            w, h, 0, static_cast<float>(2 + i * 9), static_cast<float>(1 + i * 7),
                            static_cast<float>(17 + i), static_cast<float>(13 + 2 * i), false, true);
      }
      g.EndFrame();
      target.Clear({40, 60, 90, 255});
      renderer.Render(target.Renderer(), W, H);
      const size_t keptCopies = renderer.CachedScaledCopies();
      renderer.SetScaledCopyCache(true);
      return std::make_pair(target.ReadPixels(), keptCopies);
    };
    const auto [sdl, none] = paint(false);
    const auto [cached, kept] = paint(true);
    EXPECT_EQ(none, 0u);
    EXPECT_EQ(kept, c.kept);
    ASSERT_EQ(cached.size(), sdl.size());
    size_t off = 0, drawn = 0;
    for (size_t i = 0; i < sdl.size(); i += 4) {
      off += (cached[i] != sdl[i] || cached[i + 1] != sdl[i + 1] || cached[i + 2] != sdl[i + 2]) ? 1 : 0;
      drawn += (sdl[i] != 40 || sdl[i + 1] != 60 || sdl[i + 2] != 90) ? 1 : 0;
    }
    EXPECT_EQ(off, 0u);
    EXPECT_GT(drawn, 0u);  // the copies were drawn at all
  }
}

// Pictures of a texture that is gone, and those unused for a while, are freed;
// the budget holds no more than its pixels, dropping the oldest first.
TEST_F(ScaledCopyCacheTest, StaleAndOldPicturesAreFreed) {
  OffscreenRenderer target(64, 48);
  SDL_Renderer* renderer = target.Renderer();
  auto makeTexture = [] {
    std::vector<uint8_t> rgba(32 * 32 * 4);
    for (size_t i = 0; i < rgba.size(); ++i) rgba[i] = static_cast<uint8_t>(i * 7);
    return PlatformTexture::FromPixels(32, 32, rgba);
  };
  auto first = makeTexture();
  auto second = makeTexture();
  SDL_Texture* gpu = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 32, 32);
  ASSERT_NE(gpu, nullptr);
  SDL_SetTextureBlendMode(gpu, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(gpu, SDL_ScaleModeLinear);
  const Color32 white{255, 255, 255, 255};
  const SDL_Rect source{0, 0, 30, 30};
  const SDL_FRect copy{3.5f, 2.25f, 20.7f, 20.2f};  // 20 x 20 pixels

  ScaledCopyCache cache;
  cache.BeginRender(renderer);
  EXPECT_TRUE(cache.Draw(renderer, first, nullptr, gpu, source, copy, white, nullptr));
  EXPECT_TRUE(cache.Draw(renderer, second, nullptr, gpu, source, copy, white, nullptr));
  EXPECT_TRUE(cache.Draw(renderer, first, nullptr, gpu, source, copy, white, nullptr));
  EXPECT_EQ(cache.EntryCount(), 2u);
  EXPECT_EQ(cache.CachedPixels(), 800u);
  // An unscaled copy is a plain blit already.
  EXPECT_FALSE(cache.Draw(renderer, first, nullptr, gpu, source, {1, 1, 30.5f, 30}, white, nullptr));

  second.reset();
  cache.BeginRender(renderer);
  EXPECT_EQ(cache.EntryCount(), 1u);
  EXPECT_EQ(cache.CachedPixels(), 400u);

  // Kept while used now and then; freed once unused for long enough.
  for (uint64_t i = 0; i < ScaledCopyCache::KeptRenders; ++i) cache.BeginRender(renderer);
  EXPECT_TRUE(cache.Draw(renderer, first, nullptr, gpu, source, copy, white, nullptr));
  for (uint64_t i = 0; i < ScaledCopyCache::KeptRenders; ++i) cache.BeginRender(renderer);
  EXPECT_EQ(cache.EntryCount(), 1u);
  cache.BeginRender(renderer);
  EXPECT_EQ(cache.EntryCount(), 0u);
  EXPECT_EQ(cache.CachedPixels(), 0u);

  // A budget of two pictures: a third is refused, and a smaller budget drops the oldest.
  cache.SetBudget(800);
  cache.BeginRender(renderer);
  EXPECT_TRUE(cache.Draw(renderer, first, nullptr, gpu, {0, 0, 30, 30}, copy, white, nullptr));
  cache.BeginRender(renderer);
  EXPECT_TRUE(cache.Draw(renderer, first, nullptr, gpu, {1, 1, 30, 30}, copy, white, nullptr));
  EXPECT_FALSE(cache.Draw(renderer, first, nullptr, gpu, {2, 2, 30, 30}, copy, white, nullptr));
  EXPECT_EQ(cache.EntryCount(), 2u);
  cache.SetBudget(500);
  cache.BeginRender(renderer);
  EXPECT_EQ(cache.EntryCount(), 1u);
  cache.BeginRender(renderer);
  EXPECT_TRUE(cache.Draw(renderer, first, nullptr, gpu, {1, 1, 30, 30}, copy, white, nullptr));
  EXPECT_EQ(cache.EntryCount(), 1u);  // the newer one was kept

  cache.Clear();
  EXPECT_EQ(cache.EntryCount(), 0u);
  SDL_DestroyTexture(gpu);
}

}  // namespace
}  // namespace Nuvero::Game::Testing
