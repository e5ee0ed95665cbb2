// The whole client on a headless screen: idle textures are released by the
// paint pass, and the soft restart brings back the first screen.
#include <gtest/gtest.h>

#include "app/ClientFixture.h"
#include "core/GamePaths.h"
#include "data/StartupState.h"
#include "platform/PlatformTexture.h"
#include "render/EncodedTexture.h"
#include "render/GameFont.h"
#include "render/GameImage.h"
#include "render/Graphics.h"
#include "render/IconManager.h"
#include "render/SizedEntity.h"
#include "screens/CheckVersionScreen.h"
#include "ui/UiWindow.h"

namespace Nuvero::Testing {
namespace {

// Draws its pictures while `showing` is set.
class PictureWindow : public Game::UiWindow {
 public:
  using UiWindow::UiWindow;
  void Paint(Game::Graphics& g) override {
    if (!showing) return;
    for (size_t i = 0; i < pictures.size(); ++i)
      g.DrawImage(pictures[i], 10 + static_cast<int32_t>(i) * 20, 10);
  }
  bool showing = true;
  std::vector<std::shared_ptr<Game::GameImage>> pictures;
};

Game::ImageBytes WhitePng(int side) {
  std::vector<uint8_t> rgba(static_cast<size_t>(side) * side * 4, 0xFF);
  return std::make_shared<const std::vector<uint8_t>>(
      Engine::Platform::PlatformTexture::EncodePng(side, side, rgba));
}

class FrameLoopClientTest : public ClientTestOn {
 protected:
  FrameLoopClientTest() : ClientTestOn(320, 180) {}
  void SetUp() override {
    ClientTestOn::SetUp();
    // The packaged fonts and pictures of the build.
    Engine::Platform::GamePaths::SetAssetsRootOverride(NUVERO_ASSETS_DIR);
    // Texture ages follow the simulated frames, not the wall clock.
    Game::EncodedTexture::SetClock([this] { return simulatedSeconds; });
  }
  void TearDown() override {
    Game::EncodedTexture::SetClock({});
    ClientTestOn::TearDown();
    // Loaded icons and the loader threads must not outlive the data folder.
    Game::SizedEntity::ResetImageLoaderForTests();
    Game::IconManager::ResetForTests();
    Game::GameFont::ResetForTests();
    Game::Graphics::ResetFontsForTests();
  }
  void Seconds(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
      simulatedSeconds += Main::TickSeconds;
      Frame();
    }
  }
  double simulatedSeconds = 0;
};

TEST_F(FrameLoopClientTest, TexturesOfPicturesNoLongerDrawnAreReleasedAfterTenIdleSeconds) {
  host.Start(*root);
  ASSERT_TRUE(Main::IsStarted());
  auto screen = Game::DataCenter::GetInstance().currentScreen;
  auto window = std::make_shared<PictureWindow>(screen.get());
  for (int i = 0; i < 3; ++i) window->pictures.push_back(Game::GameImage::CreateImage(WhitePng(8)));
  screen->OpenWindow(window);
  Seconds(1);
  for (const auto& picture : window->pictures) EXPECT_TRUE(picture->source->HasTexture());
  const size_t live = Game::EncodedTexture::Uploaded.size();
  EXPECT_GE(live, 3u);

  // The window stops drawing them; 19 simulated seconds later they are gone.
  window->showing = false;
  Seconds(19);
  for (const auto& picture : window->pictures) EXPECT_FALSE(picture->source->HasTexture());
  EXPECT_LE(Game::EncodedTexture::Uploaded.size(), live - 3);
  // Drawn again, a picture is decoded anew from its kept bytes.
  window->showing = true;
  Seconds(0.1);
  EXPECT_TRUE(window->pictures[0]->source->HasTexture());
}

TEST_F(FrameLoopClientTest, TheSoftRestartPaintsTheFirstScreenAgainWithItsImagesLoadedAnew) {
  host.Start(*root);
  ASSERT_TRUE(Main::IsStarted());
  // The start-up images arrive from the loader thread through the main-thread queue.
  for (int i = 0; i < 600 && !Game::StartupState::GetInstance().loadingBarFill; ++i) Seconds(1.0 / 60);
  const auto oldFill = Game::StartupState::GetInstance().loadingBarFill;
  ASSERT_NE(oldFill, nullptr);
  ASSERT_NE(oldFill, Game::IconManager::emptyImage);
  const auto oldScreen = Game::DataCenter::GetInstance().currentScreen;
  auto extra = std::make_shared<Game::UiWindow>(oldScreen.get());
  oldScreen->OpenWindow(extra);
  Game::StartupState::GetInstance().imagesLoaded = true;
  Seconds(0.5);

  Game::Utils::RestartClient();
  ASSERT_NE(oldFill->source, nullptr);
  EXPECT_TRUE(oldFill->source->IsDisposed());
  EXPECT_FALSE(Game::StartupState::GetInstance().imagesLoaded);
  const auto screen = Game::DataCenter::GetInstance().currentScreen;
  ASSERT_NE(screen, nullptr);
  EXPECT_NE(screen, oldScreen);
  EXPECT_NE(std::dynamic_pointer_cast<Game::CheckVersionScreen>(screen), nullptr);
  EXPECT_EQ(screen->windowStack.size(), 1u);  // the first screen alone

  for (int i = 0; i < 600 && Game::StartupState::GetInstance().loadingBarFill == oldFill; ++i)
    Seconds(1.0 / 60);
  ASSERT_NE(Game::StartupState::GetInstance().loadingBarFill, nullptr);
  EXPECT_NE(Game::StartupState::GetInstance().loadingBarFill, oldFill);
  // The greeting of the first screen is painted again along the bottom.
  Seconds(1);
  bool painted = false;
  for (int x = 0; x < 320 && !painted; ++x) {
    for (int y = 180 - 16; y < 180 && !painted; ++y) painted = (host.PixelAt(x, y) & 0xFFFFFFu) == 0xFFFFFFu;
  }
  EXPECT_TRUE(painted);
}

}  // namespace
}  // namespace Nuvero::Testing
