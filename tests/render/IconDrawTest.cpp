#include <gtest/gtest.h>

#include <memory>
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

}  // namespace
}  // namespace Nuvero::Game::Testing
