#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "RenderTestSupport.h"
#include "render/Graphics.h"

namespace Nuvero::Game::Testing {
namespace {

using Slot = UguiImmediatePass::ImageSlot;

// One copy as the painters drew it before runs: the corner moved by the turn, then the general
// texture-region draw, which looks the sprite up again for every copy.
void ReferenceCopy(Graphics& g, const Graphics::Image& img, int32_t transform, int32_t pixelX,
                   int32_t pixelY) {
  if (!img || (img->width <= 1 && img->height <= 1) || !g.CanDraw()) return;
  const auto zoom = static_cast<float>(Graphics::Zoom());
  float px = zoom * static_cast<float>(g.translateX) + static_cast<float>(pixelX);
  float py = zoom * static_cast<float>(g.translateY) + static_cast<float>(pixelY);
  const auto w = static_cast<float>(img->width);
  const auto h = static_cast<float>(img->height);
  if (transform == 90 || transform == -270) {
    px += h;
  } else if (transform == 180 || transform == -180) {
    px += w;
    py += h;
  } else if (transform == 270 || transform == -90) {
    py += w;
  }
  g.DrawTextureRegion(img, px, py, 0, 0, w, h, static_cast<float>(transform), 0, 0, w, h, transform < 0,
                      true);
}

// The tiling loop as it was: whole copies while one ends before the end, then one ending there.
void ReferenceTile(Graphics& g, const Graphics::Image& img, int32_t transform, int32_t pixelX, int32_t pixelY,
                   int32_t pixelWidth, int32_t pixelHeight) {
  const bool turned = transform == 90 || transform == 270 || transform == -90 || transform == -270;
  const int32_t tw = turned ? img->height : img->width;
  const int32_t th = turned ? img->width : img->height;
  if (pixelWidth != 0) {
    if (pixelWidth <= 0) return;
    const int64_t end = static_cast<int64_t>(pixelX) + pixelWidth;
    int64_t c = pixelX;
    for (; c + tw < end; c += tw) ReferenceCopy(g, img, transform, static_cast<int32_t>(c), pixelY);
    ReferenceCopy(g, img, transform, static_cast<int32_t>(end - tw), pixelY);
  } else {
    if (pixelHeight <= 0) return;
    const int64_t end = static_cast<int64_t>(pixelY) + pixelHeight;
    int64_t c = pixelY;
    for (; c + th < end; c += th) ReferenceCopy(g, img, transform, pixelX, static_cast<int32_t>(c));
    ReferenceCopy(g, img, transform, pixelX, static_cast<int32_t>(end - th));
  }
}

class GraphicsImageRunsTest : public RenderTest {
 protected:
  Graphics g;

  // Every image slot of the frame drawn by `paint`, each field as the layer received it.
  template <typename Paint>
  std::vector<Slot> Frame(Paint&& paint) {
    g.BeginFrame({960, 540}, {0, 0}, {1, 1});
    g.Clean();
    g.ResetClip();
    paint();
    std::vector<Slot> slots;
    auto& layer = *UguiImmediate::Instance().CurrentLayer();
    for (int p = 0; p < layer.PassCount(); ++p) {
      const auto& pass = *layer.Passes()[static_cast<size_t>(p)];
      for (int i = 0; i < pass.ImageCount(); ++i) slots.push_back(pass.Images()[static_cast<size_t>(i)]);
    }
    g.EndFrame();
    return slots;
  }

  static void ExpectSame(const std::vector<Slot>& got, const std::vector<Slot>& want,
                         const std::string& what) {
    ASSERT_EQ(got.size(), want.size()) << what;
    for (size_t i = 0; i < got.size(); ++i) {
      const Slot& a = got[i];
      const Slot& b = want[i];
      // Bit for bit: the same values reach the layer, so the same pixels come out.
      EXPECT_EQ(a.Sprite, b.Sprite) << what << " copy " << i;
      EXPECT_EQ(a.Material, b.Material) << what << " copy " << i;
      EXPECT_EQ(a.Color, b.Color) << what << " copy " << i;
      EXPECT_EQ(a.Position, b.Position) << what << " copy " << i;
      EXPECT_EQ(a.Size, b.Size) << what << " copy " << i;
      EXPECT_EQ(a.Rotation, b.Rotation) << what << " copy " << i;
      EXPECT_EQ(a.Scale, b.Scale) << what << " copy " << i;
    }
  }
};

// Runs and tiles give the layer what one draw per copy gave it: every turn and mirror, odd sizes,
// translation, tint, alpha and shading, clipped copies, empty and one-copy runs.
TEST_F(GraphicsImageRunsTest, RunsAndTilesMatchOneDrawPerCopy) {
  struct Case {
    int w, h, transform;
    int x, y, stepX, stepY, count;  // a run, when count >= 0
    int tileWidth, tileHeight;      // else a tile
    int translateX, translateY;
    int tint, alphaPercent;  // tint 0: none
    bool hueShift;
    bool clip;
  };
  const std::vector<Case> cases = {
      {16, 16, 0, 8, 260, 4, 0, 44, 0, 0, 0, 0, 0, 100, false, false},  // the bar's middle pieces
      {16, 16, -360, 3, 5, 4, 0, 7, 0, 0, 2, 3, 0, 100, false, false},  // mirrored, translated
      {7, 3, 90, 5, 11, 0, 3, 9, 0, 0, 0, 0, 0, 50, false, false},      // quarter turn, half alpha
      {7, 3, -90, 1, 2, 0, 7, 5, 0, 0, 0, 0, 0, 100, true, false},      // mirrored quarter, hue shift
      {9, 5, 180, 0, 0, 9, 5, 6, 0, 0, 0, 0, static_cast<int>(0xFF9A9A9Au), 100, false, false},
      {9, 5, 270, 100, 40, -3, 1, 12, 0, 0, 0, 0, 0, 100, false, true},  // stepping back, clipped
      {9, 5, -180, 0, 0, 1, 1, 3, 0, 0, 0, 0, 0, 100, false, false},
      {9, 5, -270, 0, 0, 2, 0, 3, 0, 0, 0, 0, 0, 100, false, false},
      {12, 6, 45, 30, 30, 5, 5, 4, 0, 0, 0, 0, 0, 100, false, false},  // not a quarter: turned about
      {12, 6, 0, 0, 0, 5, 0, 1, 0, 0, 0, 0, 0, 100, false, false},
      {12, 6, 0, 0, 0, 5, 0, 0, 0, 0, 0, 0, 0, 100, false, false},
      {12, 6, 0, 0, 0, 5, 0, -2, 0, 0, 0, 0, 0, 100, false, false},
      {30, 8, 0, 0, 0, 0, 0, -1, 100, 0, 0, 0, 0, 100, false, false},   // tiles: the last aligned to the end
      {30, 8, 0, 5, 7, 0, 0, -1, 20, 0, 1, 1, 0, 100, false, false},    // shorter than one copy
      {30, 8, 0, 20, 45, 0, 0, -1, 90, 0, 0, 0, 0, 100, false, true},   // exact multiple, clipped
      {16, 4, 270, 3, 0, 0, 0, -1, 0, 77, 0, 0, 0, 100, false, false},  // downward, turned
      {16, 4, 90, 3, 0, 0, 0, -1, 0, 64, 0, 0, 0, 70, true, false},
      {16, 4, -360, 3, 9, 0, 0, -1, 50, 0, 0, 0, 0, 100, false, false},
  };
  for (size_t n = 0; n < cases.size(); ++n) {
    const Case& c = cases[n];
    const auto img = Image(c.w, c.h);
    const auto setUp = [&] {
      g.Translate(c.translateX, c.translateY);
      if (c.tint != 0) g.SetTint(c.tint);
      g.SetAlpha(c.alphaPercent);
      if (c.hueShift) g.BeginHueShift(120);
      if (c.clip) g.SetClip(10, 10, 40, 30);
    };
    const auto tearDown = [&] {
      g.ClearTint();
      g.SetAlpha(100);
      g.ResetShader();
    };
    const auto want = Frame([&] {
      setUp();
      if (c.count >= 0 || c.count < -1) {
        for (int i = 0; i < c.count; ++i)
          ReferenceCopy(g, img, c.transform, c.x + i * c.stepX, c.y + i * c.stepY);
      } else {
        ReferenceTile(g, img, c.transform, c.x, c.y, c.tileWidth, c.tileHeight);
      }
      tearDown();
    });
    const auto got = Frame([&] {
      setUp();
      if (c.count != -1) {
        g.DrawImagePixelsRun(img, c.transform, c.x, c.y, c.stepX, c.stepY, c.count);
      } else {
        g.TileImagePixels(img, c.transform, c.x, c.y, c.tileWidth, c.tileHeight);
      }
      tearDown();
    });
    ExpectSame(got, want, "case " + std::to_string(n));
    if (c.count > 1 && !c.clip) {
      EXPECT_EQ(got.size(), static_cast<size_t>(c.count)) << "case " << n;
    }
  }
}

TEST_F(GraphicsImageRunsTest, PlaceholdersAndMissingImagesDrawNothing) {
  for (const auto& img : {Image(1, 1), GameImage::CreateImage(30, 30), Graphics::Image()}) {
    EXPECT_TRUE(Frame([&] { g.DrawImagePixelsRun(img, 0, 0, 0, 4, 0, 10); }).empty());
  }
}

}  // namespace
}  // namespace Nuvero::Game::Testing
