// The whole client on a small headless screen: a window shown through its
// retained view (frame, labels, icons, a fill, a badge and an island) against
// the same window painted by its own code, and a committed picture.
#include <gtest/gtest.h>

#include <cstdlib>

#include "app/ClientFixture.h"
#include "core/GamePaths.h"
#include "core/TestMainThread.h"
#include "platform/PlatformTexture.h"
#include "render/GameFont.h"
#include "render/GameImage.h"
#include "render/Graphics.h"
#include "render/IconManager.h"
#include "render/ResourceUtils.h"
#include "render/SizedEntity.h"
#include "support/Fixtures.h"
#include "support/TempDataFolder.h"
#include "ui/MainScreen.h"
#include "ui/UiWindow.h"
#include "views/UguiBadge.h"
#include "views/UguiDraw.h"
#include "views/UguiIcon.h"
#include "views/UguiLabel.h"
#include "views/UguiViews.h"
#include "views/UguiWindowView.h"

namespace Nuvero::Testing {
namespace {

using Game::Graphics;
using Game::UguiDraw;

constexpr int32_t StripeIcon = 900;

// A window that paints a frame, two texts, two icons, a fill, a badge and a
// small pattern.
class ShotWindow : public Game::FeatureWindow {
 public:
  using FeatureWindow::FeatureWindow;
  void Paint(Graphics& g) override {
    PaintWindowFrame(g, GetScreenX(), GetScreenY(), width, height, u"Cửa sổ", 2, false);
    TranslateTo(g, GetScreenX(), GetScreenY());
    GameFont::DrawPlainString(g, u"Xin chào", 20, 40, 0, -1);
    GameFont::DrawPlainString(g, u"Bạc: 1.500", width - 20, 60, 1, static_cast<int32_t>(0xFFFFF600u));
    Game::IconManager::DrawClientIcon(g, StripeIcon, 0, 20, 80, 20);
    Game::IconManager::DrawClientIcon(g, 3, 0, 60, 80, 20);
    g.SetColor(0x2060A0);
    g.FillRect(100, 80, 40, 20);
    PaintBadge(g, width - 30, 80);
    PaintPattern(g);
  }
  // The badge as the pulse of the retained layer shows it.
  static void PaintBadge(Graphics& g, int32_t x, int32_t y) {
    const int32_t p = Game::UguiBadge::CurrentPulse();
    g.SetAlpha(100 - p / 2);
    Game::ResourceUtils::DrawClientIconScaled(g, Game::UguiBadge::BadgeIconId, 0, x + 4, y + 4, 100 - p, 3);
    g.SetAlpha(100);
  }
  // Replayed by the view on an island.
  void PaintPattern(Graphics& g) const {
    for (int32_t i = 0; i < 4; ++i) {
      g.SetColor(0x40C040 + i * 0x200010);
      g.FillRect(150 + i * 8, 40 + i * 4, 6, 6);
    }
  }
  using GameFont = Game::GameFont;
};

class ShotView : public Game::UguiWindowView<ShotWindow> {
 public:
  std::string ViewName() const override { return "Nuvero Screenshot Test"; }
  void BuildContent(Node* content) override {
    UguiDraw::PlainText(content, "greeting", u"Xin chào", 20, 40, UguiDraw::AlignLeft, -1);
    amount = UguiDraw::PlainText(content, "amount", u"", 0, 60, UguiDraw::AlignRight,
                                 static_cast<int32_t>(0xFFFFF600u));
    UguiDraw::ClientIcon(content, "stripes", StripeIcon, 0, 20, 80, UguiDraw::AnchorTopLeft);
    UguiDraw::ClientIcon(content, "colour", 3, 0, 60, 80, UguiDraw::AnchorTopLeft);
    UguiDraw::FillRgb(content, "fill", 0x2060A0, 100, 80, 40, 20);
    badge = UguiDraw::Badge(content, "badge", 0, 80);
    island = WindowIsland(content, "pattern");
  }
  void RefreshFrame(ShotWindow&) override { SetFrame(u"Cửa sổ", TitleCenter); }
  void RefreshContent(ShotWindow& window) override {
    amount->SetText(u"Bạc: 1.500");
    amount->SetPosition(window.width - 20, 60);
    badge->SetPosition(window.width - 30, 80);
  }
  void PaintContentIslands(ShotWindow& window) override {
    Graphics& g = island->Begin(window);
    window.PaintPattern(g);
    island->End();
  }
  Game::UguiLabel* amount = nullptr;
  Game::UguiBadge* badge = nullptr;
  std::unique_ptr<Game::UguiWindowIsland> island;
};

// A picture of w x h whose columns alternate two colours.
std::shared_ptr<Game::GameImage> Stripes(int w, int h) {
  std::vector<uint8_t> rgba(static_cast<size_t>(w) * h * 4);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      uint8_t* p = &rgba[(static_cast<size_t>(y) * w + x) * 4];
      const bool even = (x / 8) % 2 == 0;
      p[0] = even ? 0xE0 : 0x30;
      p[1] = even ? 0x40 : 0xA0;
      p[2] = 0x40;
      p[3] = 0xFF;
    }
  }
  return Game::GameImage::CreateImage(
      std::make_shared<const std::vector<uint8_t>>(Engine::Platform::PlatformTexture::EncodePng(w, h, rgba)));
}

class ViewScreenshotTest : public PaintedClientTest {
 protected:
  ViewScreenshotTest() : PaintedClientTest(320, 180, "nuvero-view-shot") {}
  void SetUp() override {
    PaintedClientTest::SetUp();
    Game::IconManager::clientIcons[StripeIcon] = Stripes(64, 48);
    Game::IconManager::clientIcons[Game::UguiBadge::BadgeIconId] = Stripes(40, 40);
    Game::UguiViews::Register<ShotWindow>([] { return std::make_shared<ShotView>(); });
    window = std::make_shared<ShotWindow>(screen.get());
    window->SetWindowSize(220, 120);
    screen->OpenWindow(window);
  }
  void TearDown() override {
    window.reset();
    PaintedClientTest::TearDown();
  }

  std::shared_ptr<ShotWindow> window;
};

TEST_F(ViewScreenshotTest, AWindowShownThroughItsViewMatchesItsOwnPainting) {
  // Between pulse steps, so both pictures show the same badge.
  Game::DataCenter::GetInstance().gameTick = 71;
  host.AdvanceFrame(0);
  host.AdvanceFrame(0);
  ASSERT_NE(Game::UguiViews::BoundViewOf(window.get()), nullptr);
  int w = 0, h = 0;
  const auto viewed = Shot("view_window.png", w, h);
  ASSERT_FALSE(viewed.empty());
  const auto fixture = Tests::CompareWithFixture("view_window.png", w, h, viewed, 8);
  ASSERT_TRUE(fixture.loaded);
  EXPECT_EQ(fixture.channelsOff, 0u);

  Game::UguiViews::SetEnabled(false);
  host.AdvanceFrame(0);
  host.AdvanceFrame(0);
  EXPECT_EQ(Game::UguiViews::BoundCount(), 0u);
  int lw = 0, lh = 0;
  const auto legacy = Shot("legacy_window.png", lw, lh);
  ASSERT_EQ(legacy.size(), viewed.size());
  // The greeting scrolling along the bottom moves between the two pictures.
  const size_t compared = static_cast<size_t>(w) * static_cast<size_t>(h - 12) * 4;
  size_t off = 0;
  for (size_t i = 0; i < compared; ++i) {
    if (std::abs(static_cast<int>(viewed[i]) - static_cast<int>(legacy[i])) > 8) ++off;
  }
  EXPECT_EQ(off, 0u);
}

}  // namespace
}  // namespace Nuvero::Testing
