// The whole client against the local test server: while a map change waits
// for the next map, the game screen's loading bar is drawn through its
// retained view, and that picture matches the bar's own painting.
#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/LoginFlowFixture.h"
#include "data/StartupState.h"
#include "game/GameScreen.h"
#include "platform/PlatformTexture.h"
#include "render/GameImage.h"
#include "support/Fixtures.h"
#include "testserver/MapScript.h"
#include "ui/LoadingProgressBar.h"
#include "views/UguiLoadingProgressBarView.h"
#include "views/UguiViews.h"

namespace Nuvero::Testing {
namespace {

// A w x h picture in one colour, lighter along its left quarter and with a
// darker last column, so that the bar's caps, mirrored cap and middle show;
// with a window, its right two thirds are open between a top and bottom rim.
std::shared_ptr<Game::GameImage> BarPicture(int w, int h, uint32_t rgb, bool window = false) {
  std::vector<uint8_t> rgba(static_cast<size_t>(w) * h * 4);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      uint8_t* p = &rgba[(static_cast<size_t>(y) * w + x) * 4];
      const int lift = x < w / 4 ? 0x50 : (x == w - 1 ? -0x30 : 0);
      for (int k = 0; k < 3; ++k) {
        const int c = static_cast<int>((rgb >> (16 - 8 * k)) & 0xFF) + lift;
        p[k] = static_cast<uint8_t>(c < 0 ? 0 : (c > 255 ? 255 : c));
      }
      const bool open = window && x > w / 3 && y >= h / 4 && y < h - h / 4;
      p[3] = open ? 0 : 0xFF;
    }
  }
  return Game::GameImage::CreateImage(
      std::make_shared<const std::vector<uint8_t>>(Engine::Platform::PlatformTexture::EncodePng(w, h, rgba)));
}

class MapLoadingBarFlowTest : public LoginFlowFixture {
 protected:
  void SetUp() override {
    // The fonts of the percentage come from the built assets.
    Engine::Platform::GamePaths::SetAssetsRootOverride(NUVERO_ASSETS_DIR);
    LoginFlowFixture::SetUp();
    oldDataUrl = DataCenter::GetInstance().dataUrl;
    // Map downloads find nothing, without leaving the machine.
    DataCenter::GetInstance().dataUrl = "http://127.0.0.1:1/";
    script = Tools::MapScript::Parse("map 0\nzone 0\nspawn 300 380\nsample village\n", {});
  }
  void TearDown() override {
    auto& startup = Game::StartupState::GetInstance();
    startup.loadingBarFill.reset();
    startup.loadingBarFrame.reset();
    LoginFlowFixture::TearDown();
    DataCenter::GetInstance().dataUrl = oldDataUrl;
    Game::GameScreen::ResetForTests();
  }
  std::shared_ptr<Game::GameScreen> Screen() const { return Game::GameScreen::GetInstance(); }
  // A frame in which the loading screen has not lasted long enough to be left by force.
  void HeldFrame() {
    Screen()->loadingScreenEnteredMillis = Game::Utils::Time();
    Frame();
  }
  std::vector<uint8_t> Shot(const std::string& name, int& w, int& h) { return ShotOf(host, name, w, h); }

  Tools::MapScript script;
  std::string oldDataUrl;
};

TEST_F(MapLoadingBarFlowTest, AMapChangeShowsTheLoadingBarThroughItsViewAsTheBarPaintsItself) {
  // The first map arrives after the story; the next one is never answered.
  accounts.SetFramesAfterStory(script.MapFrames());
  ASSERT_TRUE(EnterWithNewCharacter());
  ASSERT_TRUE(FrameUntil([&] { return Screen()->IsMapReady(); }, 300));
  // The shown map reads the next loading picture in the background: it lands
  // before the test puts its own picture in place.
  ASSERT_TRUE(FrameUntil([&] { return Game::GameScreen::mapShownHandled; }, 300));
  const auto* shown = Game::GameScreen::loadingScreenImage.get();
  if (const auto reading = Game::GameScreen::loadingImageThread) reading->Join(std::chrono::seconds(10));
  FrameUntil([&] { return Game::GameScreen::loadingScreenImage.get() != shown; }, 100);

  auto& startup = Game::StartupState::GetInstance();
  startup.loadingBarFill = BarPicture(160, 40, 0x30C050);
  startup.loadingBarFrame = BarPicture(96, 104, 0x806040, true);
  Game::GameScreen::loadingScreenImage = BarPicture(320, 180, 0x203060);
  Screen()->RequestMapChange();
  Screen()->HideLoading();
  // The map loader's bar, held at three quarters: past its own half, beyond
  // the owner's steps, and far from its time limit.
  auto bar = std::make_shared<Game::LoadingProgressBar>(Screen().get());
  bar->progress = 90;
  bar->createdAtMillis = Game::Utils::Time() + 3'600'000;
  Screen()->loadingBar = bar;
  for (int i = 0; i < 3; ++i) HeldFrame();
  ASSERT_EQ(Screen()->loadingBar, bar);
  EXPECT_TRUE(Game::UguiLoadingProgressBarView::IsShownInPlace());
  EXPECT_EQ(Game::UguiLoadingProgressBarView::Instance()->Controller(), bar.get());

  int w = 0, h = 0;
  const auto viewed = Shot("view_loading_bar.png", w, h);
  ASSERT_FALSE(viewed.empty());
  const auto fixture = Tests::CompareWithFixture("view_loading_bar.png", w, h, viewed, 8);
  ASSERT_TRUE(fixture.loaded);
  EXPECT_EQ(fixture.channelsOff, 0u);

  Game::UguiViews::SetEnabled(false);
  for (int i = 0; i < 2; ++i) HeldFrame();
  EXPECT_FALSE(Game::UguiLoadingProgressBarView::IsShownInPlace());
  int lw = 0, lh = 0;
  const auto legacy = Shot("legacy_loading_bar.png", lw, lh);
  ASSERT_EQ(legacy.size(), viewed.size());
  // Pixels further apart than the tolerance: only the track's right edge may
  // differ, by one column (at this screen scale the immediate solid fill takes
  // the pixel its edge falls in, the retained one leaves it).
  std::set<int> columnsOff;
  for (size_t i = 0; i < viewed.size(); ++i) {
    if (std::abs(static_cast<int>(viewed[i]) - legacy[i]) > 8) columnsOff.insert(static_cast<int>(i / 4) % w);
  }
  EXPECT_LE(columnsOff.size(), 1u);
  for (const int x : columnsOff)
    EXPECT_NEAR(x, w * (bar->cx + bar->width - 38) / Game::DataCenter::GetInstance().widthScreen, 1);

  // Shown again with the layer back on, and hidden once the loading ends.
  Game::UguiViews::SetEnabled(true);
  HeldFrame();
  EXPECT_TRUE(Game::UguiLoadingProgressBarView::IsShownInPlace());
  Screen()->loadingBar.reset();
  Frame();
  EXPECT_FALSE(Game::UguiLoadingProgressBarView::IsShownInPlace());
}

}  // namespace
}  // namespace Nuvero::Testing
