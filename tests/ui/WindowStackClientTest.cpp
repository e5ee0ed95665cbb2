// The whole client on a small headless screen: two windows on the first
// screen, a click on the top one through injected pointer events.
#include <gtest/gtest.h>

#include <cstdlib>

#include "app/ClientFixture.h"
#include "platform/OffscreenRenderer.h"
#include "render/Graphics.h"
#include "support/Fixtures.h"
#include "ui/Button.h"
#include "ui/MainScreen.h"
#include "ui/UiWindow.h"

namespace Nuvero::Testing {
namespace {

using Engine::Platform::OffscreenRenderer;
using Engine::Platform::Vector2;

// A window that paints the plain frame and records the action ids it handles.
class FramedWindow : public Game::UiWindow {
 public:
  FramedWindow(Game::MainScreen* screen, int32_t fill) : UiWindow(screen), fill_(fill) {}
  void Paint(Game::Graphics& g) override {
    PaintWindowFrame(g, cx, cy, width, height, u"", 0, false);
    g.SetColor(fill_);
    g.FillRect(4, 32, width - 8, height - 36);
  }
  void OnClick(const Game::TouchRegion& region, int32_t, int32_t) override {
    actions.push_back(region.actionId);
  }
  std::vector<int32_t> actions;

 private:
  int32_t fill_;
};

class WindowStackClientTest : public ClientTestOn {
 protected:
  WindowStackClientTest() : ClientTestOn(320, 180) {}
  // Game units (480 x 270) to the pixels of the 320 x 180 screen.
  static Vector2 Pixels(int32_t x, int32_t y) {
    return Vector2{static_cast<float>(x) * 2 / 3 + 0.5f, static_cast<float>(y) * 2 / 3 + 0.5f};
  }
};

TEST_F(WindowStackClientTest, AClickOnTheTopWindowDispatchesItsActionAndBothWindowsShow) {
  host.Start(*root);
  ASSERT_TRUE(Main::IsStarted());
  auto screen = Game::DataCenter::GetInstance().currentScreen;
  ASSERT_NE(screen, nullptr);

  auto feature = std::make_shared<FramedWindow>(screen.get(), 0x2060A0);
  feature->layer = 1;
  feature->SetWindowSize(300, 200);
  auto dialog = std::make_shared<FramedWindow>(screen.get(), 0x40A040);
  dialog->SetWindowSize(160, 100);              // layer 3, at (160, 85)
  auto ok = dialog->AddCenterButton(u"", 501);  // at (43, 71) in the dialog
  screen->OpenWindow(feature);
  screen->OpenWindow(dialog);
  ASSERT_EQ(screen->topWindow, dialog.get());
  Frame();  // regions are rebuilt on the tick

  // The button's middle, (160 + 43 + 37, 85 + 71 + 11).
  host.PressButton(0, Pixels(240, 167));
  Frame();
  host.ReleaseButton(0, Pixels(240, 167));
  Frame();
  EXPECT_EQ(dialog->actions, std::vector<int32_t>{501});
  EXPECT_EQ(feature->actions, std::vector<int32_t>{});

  // Only the top window gets input: a press on the feature window outside
  // the dialog reaches the dialog, which has nothing there.
  host.PressButton(0, Pixels(20, 60));
  Frame();
  host.ReleaseButton(0, Pixels(20, 60));
  Frame();
  EXPECT_EQ(feature->actions, std::vector<int32_t>{});
  EXPECT_EQ(dialog->actions, std::vector<int32_t>{501});

  const std::string shot = ::testing::TempDir() + "two_windows.png";
  ASSERT_TRUE(host.SaveScreenshot(shot));
  int w = 0, h = 0;
  const auto pixels = Tests::PixelsOfPng(shot, w, h);
  const auto diff = Tests::CompareWithFixture("two_windows.png", w, h, pixels, 8);
  ASSERT_TRUE(diff.loaded);
  EXPECT_EQ(diff.channelsOff, 0u);
  // Both windows' inner fills, each written out: the feature window's blue at
  // its left, the dialog's green in its middle.
  EXPECT_EQ(host.PixelAt(70, 100) & 0xFFFFFFu, 0x2060A0u);
  EXPECT_EQ(host.PixelAt(160, 80) & 0xFFFFFFu, 0x40A040u);
  (void)ok;
}

}  // namespace
}  // namespace Nuvero::Testing
