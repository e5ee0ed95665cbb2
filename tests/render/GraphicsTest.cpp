#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "RenderTestSupport.h"
#include "render/ColorConvert.h"
#include "render/Graphics.h"

namespace Nuvero::Game::Testing {
namespace {

using Engine::Platform::Vector2;

class GraphicsTest : public RenderTest {
 protected:
  Graphics g;

  void Begin() {
    g.BeginFrame({960, 540}, {0, 0}, {1, 1});
    g.Clean();
    g.ResetClip();
  }
  // The centre (y down), size, clockwise degrees and scale of each image slot drawn so far.
  struct Drawn {
    Vector2 center, size;
    float degrees;
    Vector2 scale;
  };
  std::vector<Drawn> DrawnImages() {
    std::vector<Drawn> result;
    auto& layer = *UguiImmediate::Instance().CurrentLayer();
    for (int p = 0; p < layer.PassCount(); ++p) {
      const auto& pass = *layer.Passes()[static_cast<size_t>(p)];
      for (int i = 0; i < pass.ImageCount(); ++i) {
        const auto& s = pass.Images()[static_cast<size_t>(i)];
        result.push_back({{s.Position.x, -s.Position.y}, s.Size, -s.Rotation, s.Scale});
      }
    }
    return result;
  }
  // Top-left corner of an unrotated slot.
  static Vector2 TopLeft(const Drawn& d) { return {d.center.x - d.size.x / 2, d.center.y - d.size.y / 2}; }
};

TEST_F(GraphicsTest, DrawRectIsFourBars) {
  Begin();
  g.SetColor(0x123456);
  EXPECT_EQ(g.fillColor, static_cast<int32_t>(0xFF123456u));
  g.DrawRect(0, 0, 10, 5);
  auto d = DrawnImages();
  ASSERT_EQ(d.size(), 4u);
  const Vector2 corners[4] = {{0, 0}, {0, 0}, {0, 20}, {40, 0}};
  const Vector2 sizes[4] = {{40, 4}, {4, 20}, {44, 4}, {4, 24}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(TopLeft(d[i]), corners[i]) << i;
    EXPECT_EQ(d[i].size, sizes[i]) << i;
  }
  g.DrawLine(5, 5, 5, 5);
  d = DrawnImages();
  EXPECT_EQ(TopLeft(d[4]), (Vector2{20, 20}));
  EXPECT_EQ(d[4].size, (Vector2{4, 1}));
  g.EndFrame();
}

TEST_F(GraphicsTest, TransformsAndAnchors) {
  auto img = Image(20, 10);
  Begin();
  g.DrawRegion(img, 0, 0, 20, 10, 90, 10, 10, 0);                // pixel (40, 40), turned: 10 wide, 20 high
  g.DrawRegion(img, 0, 0, 20, 10, 93, 10, 10, 0);                // 93 acts as 90
  g.DrawRegion(img, 0, 0, 20, 10, -90, 10, 10, 0);               // mirrored and turned counter-clockwise
  g.DrawRegion(img, 0, 0, 20, 10, 89, 10, 10, 0);                // 85 degrees, no quarter shift
  g.DrawRegionScaled(img, 0, 0, 20, 10, 90, 50, 50, 40, 20, 3);  // anchor box 20 x 40
  auto d = DrawnImages();
  ASSERT_EQ(d.size(), 5u);
  EXPECT_NEAR(d[0].center.x, 45, 1e-4);
  EXPECT_NEAR(d[0].center.y, 50, 1e-4);
  EXPECT_FLOAT_EQ(d[0].degrees, 90);
  EXPECT_NEAR(d[1].center.x, d[0].center.x, 1e-4);
  EXPECT_FLOAT_EQ(d[1].degrees, 90);
  EXPECT_NEAR(d[2].center.x, 45, 1e-4);
  EXPECT_NEAR(d[2].center.y, 50, 1e-4);
  EXPECT_FLOAT_EQ(d[2].degrees, -90);
  EXPECT_EQ(d[2].scale, (Vector2{-1, 1}));
  EXPECT_FLOAT_EQ(d[3].degrees, 85);
  // (200, 200) moved by (-10, -20), then shifted right by the 40 x 20 box turned a quarter.
  EXPECT_NEAR(d[4].center.x, 210, 1e-3);
  EXPECT_NEAR(d[4].center.y, 190, 1e-3);
  EXPECT_EQ(d[4].size, (Vector2{20, 40}));
  g.EndFrame();
}

// The painters' region draw and the retained views' placement put an image in the same place.
TEST_F(GraphicsTest, RegionDrawsWhereTheirPlacementsPutThem) {
  auto img = Image(20, 10);
  struct Case {
    int32_t transform, destWidth, destHeight, anchor;
    bool aroundCenter;
  };
  const Case cases[] = {{0, 20, 10, 0, false},    {90, 20, 10, 3, false},   {-90, 40, 20, 20, false},
                        {180, 20, 10, 33, false}, {270, 10, 20, 17, false}, {-270, 20, 10, 40, false},
                        {-180, 30, 15, 3, true},  {45, 20, 10, 0, true},    {-45, 20, 10, 20, false}};
  const int32_t zoom = Graphics::Zoom();
  for (const Case& c : cases) {
    Begin();
    g.rotateAroundCenter = c.aroundCenter;
    g.DrawRegionScaled(img, 0, 0, 20, 10, c.transform, 10, 12, c.destWidth, c.destHeight, c.anchor);
    const auto d = DrawnImages();
    SpritePlacement p;
    ASSERT_TRUE(Graphics::TryPlaceRegion(img, 0, 0, 20, 10, c.transform, 10 * zoom, 12 * zoom, c.destWidth,
                                         c.destHeight, c.anchor, zoom, c.aroundCenter, false, p));
    ASSERT_EQ(d.size(), 1u) << c.transform;
    EXPECT_EQ(d[0].center, p.Center()) << c.transform << " " << c.anchor;
    EXPECT_EQ(d[0].size, p.Size()) << c.transform;
    EXPECT_FLOAT_EQ(d[0].degrees, p.ClockwiseDegrees()) << c.transform;
    EXPECT_EQ(d[0].scale, (Vector2{p.FlipX() ? -1.0f : 1.0f, p.FlipY() ? -1.0f : 1.0f})) << c.transform;
    g.rotateAroundCenter = false;
    g.EndFrame();
  }
}

// Transforms -4..4 round to no turn: placed by the anchor alone, never flipped, the source corner in
// units below 2 x 2 sources and in pixels from 2 x 2 up. Expected values worked out by hand.
TEST_F(GraphicsTest, UnturnedRegionDrawsPlaceTheirBoxes) {
  auto img = Image(20, 10);
  struct Case {
    int32_t transform, srcX, srcY, srcWidth, srcHeight, destWidth, destHeight, anchor;
    bool aroundCenter;
    Vector2 center, size;
    Engine::Platform::RectF texels;  // the sprite's rectangle of the texture
  };
  // The box's corner before the anchor is pixel (40, 48).
  const Case cases[] = {
      {0, 0, 0, 20, 10, 20, 10, 0, false, {50, 53}, {20, 10}, {0, 0, 20, 10}},
      {4, 0, 0, 20, 10, 20, 10, 3, false, {40, 48}, {20, 10}, {0, 0, 20, 10}},
      {-4, 0, 0, 20, 10, 20, 10, 40, false, {30, 43}, {20, 10}, {0, 0, 20, 10}},
      // No destination size: the source's, and the anchor moves by nothing.
      {0, 0, 0, 20, 10, 0, 0, 3, false, {50, 53}, {20, 10}, {0, 0, 20, 10}},
      {2, 0, 0, 20, 10, 30, 15, 0, true, {55, 55.5f}, {30, 15}, {0, 0, 20, 10}},
      {-3, 0, 0, 20, 10, 31, 15, 17, true, {40.5f, 55.5f}, {31, 15}, {0, 0, 20, 10}},
      {1, 2, 1, 8, 4, 8, 4, 0, false, {44, 50}, {8, 4}, {8, 4, 8, 4}},
      {0, 2, 1, 1, 4, 4, 16, 0, false, {42, 56}, {4, 16}, {2, 1, 1, 4}},
  };
  for (const Case& c : cases) {
    Begin();
    g.rotateAroundCenter = c.aroundCenter;
    g.DrawRegionScaled(img, c.srcX, c.srcY, c.srcWidth, c.srcHeight, c.transform, 10, 12, c.destWidth,
                       c.destHeight, c.anchor);
    g.rotateAroundCenter = false;
    const auto d = DrawnImages();
    ASSERT_EQ(d.size(), 1u) << c.transform;
    EXPECT_EQ(d[0].center, c.center) << c.transform << " " << c.anchor;
    EXPECT_EQ(d[0].size, c.size) << c.transform;
    EXPECT_EQ(d[0].degrees, 0) << c.transform;
    EXPECT_EQ(d[0].scale, (Vector2{1, 1})) << c.transform;
    const auto& pass = *UguiImmediate::Instance().CurrentLayer()->Passes()[0];
    const auto& texels = pass.Images()[0].Sprite->Rect();
    EXPECT_EQ(texels.x, c.texels.x) << c.transform;
    EXPECT_EQ(texels.y, c.texels.y) << c.transform;
    EXPECT_EQ(texels.width, c.texels.width) << c.transform;
    EXPECT_EQ(texels.height, c.texels.height) << c.transform;
    g.EndFrame();
  }
  // Five degrees is a turn, and a negative one mirrors.
  Begin();
  g.DrawRegionScaled(img, 0, 0, 20, 10, -5, 10, 12, 20, 10, 0);
  const auto d = DrawnImages();
  ASSERT_EQ(d.size(), 1u);
  EXPECT_FLOAT_EQ(d[0].degrees, -5);
  EXPECT_EQ(d[0].scale, (Vector2{-1, 1}));
  g.EndFrame();
}

// A turn that neither moves nor swaps the box (a full turn, mirrored or not, or any turn about the
// centre) places it by the anchor alone, as no turn does, and turns it about its origin.
TEST_F(GraphicsTest, TurnsThatMoveNothingPlaceByTheAnchorAlone) {
  auto img = Image(20, 10);
  struct Case {
    int32_t transform, anchor;
    bool aroundCenter;
    Vector2 center;
    float degrees;
    Vector2 scale;
  };
  // The box's corner before the anchor is pixel (40, 48); about the centre its origin is (10, 5).
  const Case cases[] = {
      {-360, 0, false, {50, 53}, -360, {-1, 1}}, {-362, 3, false, {40, 48}, -360, {-1, 1}},
      {360, 40, false, {30, 43}, 360, {1, 1}},   {90, 0, true, {50, 53}, 90, {1, 1}},
      {-180, 3, true, {40, 48}, -180, {-1, 1}},  {-270, 32, true, {50, 43}, -270, {-1, 1}},
  };
  for (const Case& c : cases) {
    Begin();
    g.rotateAroundCenter = c.aroundCenter;
    g.DrawRegionScaled(img, 0, 0, 20, 10, c.transform, 10, 12, 20, 10, c.anchor);
    g.rotateAroundCenter = false;
    const auto d = DrawnImages();
    ASSERT_EQ(d.size(), 1u) << c.transform;
    EXPECT_EQ(d[0].center, c.center) << c.transform;
    EXPECT_EQ(d[0].size, (Vector2{20, 10})) << c.transform;
    EXPECT_FLOAT_EQ(d[0].degrees, c.degrees) << c.transform;
    EXPECT_EQ(d[0].scale, c.scale) << c.transform;
    g.EndFrame();
  }
}

// A turned picture lands in the same place whatever turn the picture before it had.
TEST_F(GraphicsTest, TurnedDrawsDoNotDependOnTheDrawBefore) {
  auto img = Image(20, 10);
  const std::vector<int32_t> turns = {45, 45, 30, 60, 45, -30, 30, 135, -30, 60};
  const auto centres = [&](const std::vector<int32_t>& order) {
    std::map<int32_t, std::vector<Vector2>> byTurn;
    Begin();
    for (int32_t t : order) {
      g.DrawRegionScaled(img, 0, 0, 20, 10, t, 10, 12, 20, 10, 0);
      byTurn[t].push_back(DrawnImages().back().center);
    }
    g.EndFrame();
    return byTurn;
  };
  const auto forward = centres(turns);
  const auto backward = centres({turns.rbegin(), turns.rend()});
  ASSERT_EQ(forward.size(), backward.size());
  for (const auto& [t, seen] : forward) {
    for (const Vector2& c : seen) EXPECT_EQ(c, seen.front()) << t;
    EXPECT_EQ(backward.at(t).front(), seen.front()) << t;
  }
  // The 20 x 10 box at pixel (40, 48) turned 135 degrees about its corner.
  EXPECT_NEAR(forward.at(135).front().x, 29.3934, 1e-3);
  EXPECT_NEAR(forward.at(135).front().y, 51.5355, 1e-3);
}

TEST_F(GraphicsTest, PlaceholderImagesDrawNothing) {
  Begin();
  g.DrawImage(Image(1, 1), 0, 0);
  g.DrawImage(GameImage::CreateImage(30, 30), 0, 0);
  EXPECT_TRUE(DrawnImages().empty());
  g.DrawImage(Image(2, 1), 0, 0);
  EXPECT_EQ(DrawnImages().size(), 1u);
  g.EndFrame();
}

TEST_F(GraphicsTest, TileImagePixelsAlignsTheLastTileToTheEnd) {
  auto img = Image(30, 8);
  struct Case {
    int span;
    std::vector<float> lefts;
  };
  for (const Case& c : {Case{100, {0, 30, 60, 70}}, Case{20, {-10}}}) {
    Begin();
    g.TileImagePixels(img, 0, 0, 0, c.span, 0);
    auto d = DrawnImages();
    ASSERT_EQ(d.size(), c.lefts.size());
    for (size_t i = 0; i < d.size(); ++i) {
      EXPECT_FLOAT_EQ(TopLeft(d[i]).x, c.lefts[i]);
    }
    g.EndFrame();
  }
}

TEST_F(GraphicsTest, ClipsIntersectWithTheWorldAndEmptyClipsDrawNothing) {
  Begin();
  g.Translate(10, 20);
  g.SetClip(5, 6, 7, 8);
  EXPECT_EQ(g.GetClipX(), 20);
  auto* target = g.Target();
  EXPECT_EQ(target->Clip(), (Engine::Platform::RectF{60, 104, 28, 32}));
  g.Clean();
  g.SetClip(-10, -10, 300, 50);
  EXPECT_TRUE(target->Clipping());
  EXPECT_EQ(target->VisibleArea(), (Engine::Platform::RectF{0, 0, 960, 160}));
  g.SetClip(0, 0, 0, 50);
  g.FillRect(0, 0, 10, 10);
  EXPECT_TRUE(DrawnImages().empty());
  g.Clean();
  g.ResetClip();
  g.Translate(10, 20);
  EXPECT_EQ(g.GetClipX(), -10);
  EXPECT_EQ(g.GetClipY(), -20);
  g.EndFrame();
}

TEST_F(GraphicsTest, ResetClipCoversTheShrunkenHudPainting) {
  UguiHudPanel::cachedZoomPercent = 80;
  Begin();
  EXPECT_EQ(g.clipWidth, 300);
  EXPECT_EQ(g.clipHeight, 168);
  g.EndFrame();
}

TEST_F(GraphicsTest, TintAlphaAndDarken) {
  Begin();
  g.SetAlpha(150);
  EXPECT_EQ(g.alpha, 1);
  g.SetAlpha(50);
  EXPECT_EQ(g.Modulate({1, 1, 1, 1}), (Engine::Platform::Color{1, 1, 1, 0.5f}));
  g.BeginDarken(30);
  const float k = 0x9A / 255.0f;
  EXPECT_EQ(g.Modulate({1, 1, 1, 1}), (Engine::Platform::Color{k, k, k, 1}));
  g.EndDarken();
  EXPECT_EQ(g.Modulate({1, 1, 1, 1}).a, 0.5f);
  g.BeginHueShift(300);
  EXPECT_EQ(g.ShadingMaterial()->Name(), "Nuvero HueShift 300");
  g.ResetShader();
  EXPECT_EQ(g.ShadingMaterial(), nullptr);
  g.EndFrame();
}

// Modulate is the colour with its alpha times the context's alpha when there is no tint, else the
// colour times the tint (the alpha aside), channel by channel to the bit: negative zero, the
// smallest numbers and values past 1 come out as those products give them.
TEST_F(GraphicsTest, ModulateGivesTheExactProducts) {
  using Color = Engine::Platform::Color;
  const Color colors[] = {{1, 1, 1, 1}, {0.3f, -0.0f, 1e-40f, 0.7f}, {2.5f, 0.1f, 0.9f, 1e-39f}};
  struct Context {
    const char* name;
    int32_t tint;  // 0: no tint
    int32_t alpha;
  };
  const Context contexts[] = {{"plain", 0, 100},
                              {"faded", 0, 40},
                              {"faintest tint", 0x01000000, 100},
                              {"tint and alpha", static_cast<int32_t>(0x80FF4020u), 30}};
  const auto bits = [](const Color& c) { return std::bit_cast<std::array<uint32_t, 4>>(c); };
  for (const Context& context : contexts) {
    Graphics c;
    c.SetAlpha(context.alpha);
    if (context.tint != 0) c.SetTint(context.tint);
    const Color t = c.tintColor;
    for (const Color& color : colors) {
      const Color expected = context.tint == 0
                                 ? Color{color.r, color.g, color.b, color.a * c.alpha}
                                 : Color{color.r * t.r, color.g * t.g, color.b * t.b, color.a * t.a};
      EXPECT_EQ(bits(c.Modulate(color)), bits(expected)) << context.name << " " << color.r;
    }
  }
}

// Every draw takes the colour Modulate gives and the material ShadingMaterial gives, whatever the
// tint, alpha and shading, turned or not; the fills take Modulate of their own colour.
TEST_F(GraphicsTest, DrawsTakeTheContextsColourAndMaterial) {
  auto img = Image(20, 10);
  struct Case {
    const char* name;
    std::function<void(Graphics&)> set;
  };
  const Case cases[] = {
      {"plain", [](Graphics&) {}},
      {"faded", [](Graphics& c) { c.SetAlpha(40); }},
      {"tint of nothing", [](Graphics& c) { c.SetTint(0); }},
      {"tint of nothing, faded",
       [](Graphics& c) {
         c.SetTint(0);
         c.SetAlpha(30);
       }},
      {"faintest tint", [](Graphics& c) { c.SetTint(0x01000000); }},
      {"tinted and faded",
       [](Graphics& c) {
         c.SetAlpha(50);
         c.SetTint(static_cast<int32_t>(0x80FF4020u));
       }},
      {"darkened", [](Graphics& c) { c.BeginDarken(30); }},
      {"hue shift", [](Graphics& c) { c.BeginHueShift(120); }},
      {"contrast and brightness", [](Graphics& c) { c.BeginContrastBrightness(1.5f, 0.25f); }},
  };
  constexpr int32_t Fill = static_cast<int32_t>(0xC0336699u);
  for (const Case& c : cases) {
    Begin();
    c.set(g);
    g.DrawRegionScaled(img, 0, 0, 20, 10, 0, 10, 12, 20, 10, 0);
    g.DrawRegionScaled(img, 0, 0, 20, 10, 90, 10, 12, 20, 10, 0);
    g.DrawRegionScaled(img, 0, 0, 20, 10, -360, 10, 12, 20, 10, 0);
    g.FillSolid(Fill, 0, 0, 8, 8);
    std::vector<const Engine::Platform::RetainedQuadList::Quad*> slots;
    auto& layer = *UguiImmediate::Instance().CurrentLayer();
    for (int p = 0; p < layer.PassCount(); ++p) {
      for (const auto& slot : layer.Passes()[static_cast<size_t>(p)]->Images()) slots.push_back(&slot);
    }
    ASSERT_EQ(slots.size(), 4u) << c.name;
    const auto material = g.ShadingMaterial();
    for (size_t i = 0; i < 3; ++i) {
      EXPECT_EQ(slots[i]->Color, g.Modulate({1, 1, 1, 1})) << c.name << " " << i;
      EXPECT_EQ(slots[i]->Material, material) << c.name << " " << i;
    }
    EXPECT_EQ(slots[3]->Color, g.Modulate(ColorConvert::FromArgb8888(Fill))) << c.name;
    g.ClearTint();
    g.SetAlpha(100);
    g.EndDarken();
    g.ResetShader();
    g.EndFrame();
  }
}

TEST_F(GraphicsTest, CleanDrawTextDropsNewlinesAndBlanks) {
  EXPECT_EQ(Graphics::CleanDrawText(u"  a\nb  "), u"ab");
  // Into a buffer that held a longer text before.
  std::u16string out = u"a much longer text than the next";
  for (const auto& [text, clean] : {std::pair{u"  a\nb  ", u"ab"}, std::pair{u"\n \n", u""},
                                    std::pair{u"x", u"x"}, std::pair{u" c \n d ", u"c  d"}}) {
    Graphics::CleanDrawText(text, out);
    EXPECT_EQ(out, clean);
  }
}

}  // namespace
}  // namespace Nuvero::Game::Testing
