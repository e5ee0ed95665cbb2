#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "RenderTestSupport.h"
#include "data/IconImageInfo.h"
#include "render/Graphics.h"
#include "render/IconManager.h"

namespace Nuvero::Game::Testing {
namespace {

using Engine::Platform::Vector2;

// The slots of the current frame: centre (y down), size, clockwise degrees, scale.
struct IconSlot {
  Vector2 center, size;
  float degrees;
  Vector2 scale;
  friend bool operator==(const IconSlot&, const IconSlot&) = default;
};

// A slot with what it draws: the sprite, colour and material.
struct DrawnSlot {
  IconSlot at;
  Engine::Platform::Color color;
  const void* sprite;
  const void* material;
  friend bool operator==(const DrawnSlot&, const DrawnSlot&) = default;
};

class IconDrawTest : public RenderTest {
 protected:
  Graphics g;

  IconDrawTest() { IconManager::ResetForTests(); }
  ~IconDrawTest() override { IconManager::ResetForTests(); }

  void Begin() {
    g.BeginFrame({960, 540}, {0, 0}, {1, 1});
    g.Clean();
    g.ResetClip();
  }
  static std::vector<IconSlot> Slots() {
    std::vector<IconSlot> result;
    auto& layer = *UguiImmediate::Instance().CurrentLayer();
    for (int p = 0; p < layer.PassCount(); ++p) {
      for (const auto& s : layer.Passes()[static_cast<size_t>(p)]->Images()) {
        result.push_back({{s.Position.x, -s.Position.y}, s.Size, -s.Rotation, s.Scale});
      }
    }
    return result;
  }
  static std::shared_ptr<IconImageInfo> Info(int16_t width, int16_t height) {
    auto info = std::make_shared<IconImageInfo>();
    info->width = width;
    info->height = height;
    return info;
  }
};

// A character icon is its whole picture at the size its index entry gives, else its size-table
// entry, else its own; turned, anchored and mirrored as the region draw does it. The expected
// region draw of each case is written out from those rules.
TEST_F(IconDrawTest, CharacterIconsDrawAtTheirIndexedSize) {
  constexpr int16_t Id = 77;
  struct Case {
    const char* name;
    bool indexed, sized;  // an index entry of 12 x 8 units, a size entry of 5 x 3
    int32_t rotation, anchor;
    bool aroundCenter;
    int32_t destWidth, destHeight;  // pixels, the region draw's
    bool mirrored;                  // drawn by DrawRegionMirrored
  };
  const Case cases[] = {
      {"own size", false, false, 0, 0, false, 40, 24, false},
      {"index", true, true, 0, 3, false, 48, 32, false},
      {"size table", false, true, 0, 20, false, 20, 12, false},
      {"index, bottom centre", true, false, 0, 33, false, 48, 32, false},
      {"mirrored", true, false, -360, 3, false, 48, 32, false},
      {"quarter turn", false, true, 90, 3, false, 20, 12, false},
      {"about the centre", true, false, 0, 3, true, 48, 32, false},
      {"mirrored about the centre", true, false, -360, 3, true, 48, 32, true},
  };
  auto img = Image(40, 24);
  for (const Case& c : cases) {
    IconManager::charIcons[Id] = img;
    auto& data = DataCenter::GetInstance();
    data.charImageIndex.clear();
    data.charImageSizes.clear();
    if (c.indexed) data.charImageIndex[Id] = Info(12, 8);
    if (c.sized) data.charImageSizes[Id] = Info(5, 3);
    g.rotateAroundCenter = c.aroundCenter;

    Begin();
    const auto size = IconManager::DrawCharIcon(g, Id, c.rotation, 10, 12, c.anchor);
    const auto got = Slots();
    g.EndFrame();
    Begin();
    if (c.mirrored) {
      g.DrawRegionMirrored(img, 0, 0, 40, 24, c.rotation, 10, 12, c.destWidth, c.destHeight, c.anchor);
    } else {
      g.DrawRegionScaled(img, 0, 0, 40, 24, c.rotation, 10, 12, c.destWidth, c.destHeight, c.anchor);
    }
    const auto expected = Slots();
    g.EndFrame();
    g.rotateAroundCenter = false;

    EXPECT_EQ(size, (IconManager::Size{40, 24})) << c.name;
    ASSERT_EQ(expected.size(), 1u) << c.name;
    EXPECT_EQ(got, expected) << c.name;
  }
  // A missing icon and a placeholder draw nothing and have no size.
  IconManager::charIcons[Id] = Image(1, 1);
  Begin();
  EXPECT_EQ(IconManager::DrawCharIcon(g, Id + 1, 0, 10, 12, 0), (IconManager::Size{0, 0}));
  EXPECT_EQ(IconManager::DrawCharIcon(g, Id, 0, 10, 12, 0), (IconManager::Size{0, 0}));
  EXPECT_TRUE(Slots().empty());
  g.EndFrame();
}

// A scaled client icon is its whole picture (its size in units, at the zoom) scaled by the percent,
// always turned about its centre, whatever the context turns about.
TEST_F(IconDrawTest, ScaledClientIconsTurnAboutTheirCentre) {
  constexpr int16_t Id = 901;
  auto img = Image(42, 26);  // 10 x 6 units and a rest
  IconManager::clientIcons[Id] = img;
  struct Case {
    int32_t rotation, percent, anchor;
    int32_t destWidth, destHeight;
  };
  const Case cases[] = {{0, 100, 3, 42, 26}, {0, 50, 20, 21, 13}, {0, 150, 0, 63, 39}, {90, 80, 3, 33, 20}};
  for (const Case& c : cases) {
    Begin();
    const auto size = IconManager::DrawClientIconScaled(&g, Id, c.rotation, 10, 12, c.percent, c.anchor);
    const auto got = Slots();
    g.EndFrame();
    Begin();
    g.rotateAroundCenter = true;
    g.DrawRegionScaled(img, 0, 0, 40, 24, c.rotation, 10, 12, c.destWidth, c.destHeight, c.anchor);
    g.rotateAroundCenter = false;
    const auto expected = Slots();
    g.EndFrame();
    EXPECT_EQ(size, (IconManager::Size{42, 26})) << c.percent;
    ASSERT_EQ(expected.size(), 1u) << c.percent;
    EXPECT_EQ(got, expected) << c.percent;
    EXPECT_FALSE(g.rotateAroundCenter);
  }
}

// The icon draws run the region draw's steps in place: under every state of the context (tint,
// alpha, shading, turning about centres, the image scale, a closed clip) and for every kind of
// turn, each gives the slot, sprite, colour and material that Graphics::DrawRegionScaled gives
// for the same region.
TEST_F(IconDrawTest, IconDrawsFollowTheContextAsTheRegionDrawDoes) {
  constexpr int16_t CharId = 78;
  constexpr int16_t ClientId = 902;
  auto charImg = Image(40, 24);
  auto clientImg = Image(42, 26);
  struct Context {
    const char* name;
    void (*apply)(Graphics&);
  };
  const Context contexts[] = {
      {"plain", [](Graphics&) {}},
      {"tint", [](Graphics& c) { c.SetTint(static_cast<int32_t>(0xDCB23776u)); }},
      {"alpha", [](Graphics& c) { c.SetAlpha(40); }},
      {"hue", [](Graphics& c) { c.BeginHueShift(0.25f); }},
      {"about centres", [](Graphics& c) { c.rotateAroundCenter = true; }},
      {"image scale ignored", [](Graphics& c) { c.ignoreImageScale = true; }},
      {"closed clip", [](Graphics& c) { c.SetClip(0, 0, 0, 20); }},
      {"translated", [](Graphics& c) { c.Translate(7, -3); }},
  };
  // The region draw of a character picture: mirrored about the centre for a negative turn when the
  // context turns about centres.
  static constexpr auto charRegion = [](Graphics& c, const std::shared_ptr<GameImage>& img, int32_t r,
                                        int32_t srcY, int32_t srcHeight, int32_t dw, int32_t dh) {
    if (c.rotateAroundCenter && r < 0) {
      c.DrawRegionMirrored(img, 0, srcY, 40, srcHeight, r, 10, 12, dw, dh, 33);
    } else {
      c.DrawRegionScaled(img, 0, srcY, 40, srcHeight, r, 10, 12, dw, dh, 33);
    }
  };
  struct Draw {
    const char* name;
    IconManager::Size (*icon)(Graphics&, int32_t rotation);
    void (*region)(Graphics&, const std::shared_ptr<GameImage>& img, int32_t rotation);
    bool client;
  };
  const Draw draws[] = {
      {"char icon",
       [](Graphics& c, int32_t r) { return IconManager::DrawCharIcon(c, CharId, r, 10, 12, 33); },
       [](Graphics& c, const std::shared_ptr<GameImage>& img, int32_t r) {
         charRegion(c, img, r, 0, 24, 240, 32);
       },
       false},
      {"char icon, bottom 5 units",
       [](Graphics& c, int32_t r) {
         return IconManager::DrawCharIconPartial(&c, CharId, r, 10, 12, 0, 5, 0);
       },
       [](Graphics& c, const std::shared_ptr<GameImage>& img, int32_t r) {
         charRegion(c, img, r, 3, 15, 204, 20);
       },
       false},
      {"scaled client icon",
       [](Graphics& c, int32_t r) {
         return IconManager::DrawClientIconScaled(&c, ClientId, r, 10, 12, 60, 3);
       },
       [](Graphics& c, const std::shared_ptr<GameImage>& img, int32_t r) {
         const bool saved = c.rotateAroundCenter;
         c.rotateAroundCenter = true;
         c.DrawRegionScaled(img, 0, 0, 40, 24, r, 10, 12, 25, 15, 3);
         c.rotateAroundCenter = saved;
       },
       true},
  };
  const auto slots = [] {
    std::vector<DrawnSlot> result;
    auto& layer = *UguiImmediate::Instance().CurrentLayer();
    for (int p = 0; p < layer.PassCount(); ++p) {
      for (const auto& s : layer.Passes()[static_cast<size_t>(p)]->Images()) {
        result.push_back({{{s.Position.x, -s.Position.y}, s.Size, -s.Rotation, s.Scale},
                          s.Color,
                          s.Sprite.get(),
                          s.Material.get()});
      }
    }
    return result;
  };
  auto& data = DataCenter::GetInstance();
  data.charImageIndex.clear();
  data.charImageSizes.clear();
  data.charImageIndex[CharId] = Info(60, 8);  // 240 x 32 pixels
  IconManager::charIcons[CharId] = charImg;
  IconManager::clientIcons[ClientId] = clientImg;
  for (const Context& context : contexts) {
    for (const Draw& draw : draws) {
      for (const int32_t rotation : {0, 3, 90, 180, 270, -90, -180, -360, 45}) {
        const std::string what =
            std::string(context.name) + ", " + draw.name + ", " + std::to_string(rotation);
        g = Graphics();
        Begin();
        context.apply(g);
        const auto size = draw.icon(g, rotation);
        const auto got = slots();
        g.EndFrame();
        g = Graphics();
        Begin();
        context.apply(g);
        draw.region(g, draw.client ? clientImg : charImg, rotation);
        const auto expected = slots();
        g.EndFrame();
        EXPECT_EQ(size, draw.client ? (IconManager::Size{42, 26}) : (IconManager::Size{40, 24})) << what;
        EXPECT_EQ(got, expected) << what;
        // Each case draws, unturned, one picture; a closed clip none.
        if (std::string(context.name) == "closed clip") {
          EXPECT_TRUE(expected.empty()) << what;
        } else if (rotation == 0) {
          EXPECT_EQ(expected.size(), 1u) << what;
        }
      }
    }
  }
  g = Graphics();
}

}  // namespace
}  // namespace Nuvero::Game::Testing
