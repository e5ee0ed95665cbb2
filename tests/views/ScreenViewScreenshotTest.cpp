// The whole client on a small headless screen: the version-check, login,
// character selection and story screens shown through their retained views,
// each against a committed picture and against the same screen painted by its
// own code.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/GamePaths.h"
#include "data/StartupState.h"
#include "platform/PlatformTexture.h"
#include "render/GameFont.h"
#include "render/GameImage.h"
#include "render/Graphics.h"
#include "render/IconManager.h"
#include "screens/CheckVersionScreen.h"
#include "screens/LoginPCScreen.h"
#include "screens/SelectCharScreen.h"
#include "screens/StoryScreen.h"
#include "ui/ConversationDialog.h"
#include "support/Fixtures.h"
#include "ui/Button.h"
#include "ui/LoadingProgressBar.h"
#include "ui/SlideInAnimator.h"
#include "ui/StartupLoadingBar.h"
#include "views/ScreenshotCompare.h"
#include "views/UguiViews.h"
#include "views/ViewPictureTest.h"
#include "world/Character.h"

namespace Nuvero::Testing {
namespace {

class ScreenViewScreenshotTest : public ViewPictureTest {
 protected:
  void SetUp() override {
    ClientTestOn::SetUp();
    StartWithIcons({16, 29, 57, 642, 97, 61, 55, 56, 59, 68, 69, 70, 71, 72, 87, 88, 89, 90}, 48, 40, 16);
  }
  void TearDown() override {
    Game::SelectCharScreen::ResetForTests();
    ViewPictureTest::TearDown();
  }
  // The canvas's marquee, painted over every screen along the bottom and
  // scrolling in from the right: it moves between the two shots.
  static Allowed Marquee() { return {240, 163, 80, 17, "the canvas marquee"}; }
  // The test has no pictures for most button styles: the legacy painter shows
  // a placeholder box for them, the button widget nothing.
  std::vector<Allowed> ButtonFaces(const Game::UiContainer& screen) const {
    std::vector<Allowed> allowed{Marquee()};
    for (const auto& control : screen.controls) {
      if (dynamic_cast<const Game::Button*>(control.get()) == nullptr || control->isHidden) continue;
      allowed.push_back(
          ShotRect(control->cx, control->cy, control->width, control->height, "button placeholder"));
    }
    return allowed;
  }
  // The screen through its view against "screen_<name>.png", then painted by
  // itself with the view layer off.
  void ExpectViewMatchesOwnPainting(const std::string& name, const Game::UiContainer& shown,
                                    const std::vector<Allowed>& allowed) {
    ASSERT_NE(Game::UguiViews::BoundViewOf(&shown), nullptr);
    int w = 0, h = 0;
    const auto viewed = Shot("screen_" + name + ".png", w, h);
    ASSERT_FALSE(viewed.empty());
    const auto fixture = Tests::CompareWithFixture("screen_" + name + ".png", w, h, viewed, 8);
    ASSERT_TRUE(fixture.loaded);
    EXPECT_EQ(fixture.channelsOff, 0u);
    Game::UguiViews::SetEnabled(false);
    Frames(2);
    EXPECT_EQ(Game::UguiViews::BoundViewOf(&shown), nullptr);
    int lw = 0, lh = 0;
    const auto legacy = Shot("screen_" + name + "_legacy.png", lw, lh);
    ASSERT_EQ(legacy.size(), viewed.size());
    if (std::getenv("NUVERO_WRITE_FIXTURES") != nullptr) {
      // Kept beside the fixtures while they are looked at; never committed.
      Tests::CompareWithFixture("screen_" + name + "_legacy.png", lw, lh, legacy, 8);
    }
    EXPECT_EQ(ChannelsOffOutside(viewed, legacy, w, h, allowed), 0u);
  }
};

TEST_F(ScreenViewScreenshotTest, TheVersionCheckScreen) {
  auto& data = Game::DataCenter::GetInstance();
  auto check = std::dynamic_pointer_cast<Game::CheckVersionScreen>(data.currentScreen);
  ASSERT_NE(check, nullptr);
  check->backgroundImage = Bands(160, 90, 0x406080, 0x80A0C0);
  Game::StartupState::GetInstance().loadingBarFill = Bands(40, 24, 0x20C040, 0x109030);
  Game::StartupState::GetInstance().loadingBarFrame = Bands(24, 104, 0x806040, 0xA08060);
  check->loadingBar = std::make_shared<Game::StartupLoadingBar>(check.get());
  check->loadingBar->progressBar->maxProgress = 100;
  check->loadingBar->progressBar->progress = 40;
  Frames(3);
  ExpectViewMatchesOwnPainting("check_version", *check, {Marquee()});
}

TEST_F(ScreenViewScreenshotTest, TheLoginScreen) {
  auto& data = Game::DataCenter::GetInstance();
  Game::StartupState::GetInstance().loginBackground = Bands(160, 90, 0x604020, 0xA08040);
  auto login = Game::LoginPCScreen::CreateScreen();
  data.SetScreen(login);
  Frames(3);
  ExpectViewMatchesOwnPainting("login", *login, ButtonFaces(*login));
  Game::LoginPCScreen::ResetForTests();
}

TEST_F(ScreenViewScreenshotTest, TheCharacterSelectionScreen) {
  auto& data = Game::DataCenter::GetInstance();
  Game::StartupState::GetInstance().selectCharBackground = Bands(160, 90, 0x204060, 0x406080);
  Game::SelectCharScreen::ResetForTests();
  auto select = std::make_shared<Game::SelectCharScreen>();
  select->Init();
  auto entry = std::make_shared<Game::CharSlot>(select.get());
  entry->character = std::make_shared<Game::Character>();
  entry->character->name = u"Kiếm Khách";
  select->charEntries = {entry};
  data.SetScreen(select);
  // The slots slide in, then the character steps onto the middle pedestal.
  for (int i = 0; i < 300 && select->AreSlotsSliding(); ++i) host.AdvanceFrame(Main::TickSeconds);
  ASSERT_FALSE(select->AreSlotsSliding());
  Frames(3);
  ExpectViewMatchesOwnPainting("select_char", *select, ButtonFaces(*select));
}

TEST_F(ScreenViewScreenshotTest, TheStoryScreen) {
  auto& data = Game::DataCenter::GetInstance();
  auto story = std::make_shared<Game::StoryScreen>(1, u"Truyện", u"Ngày xưa");
  story->Init();
  story->backgroundImage = Bands(160, 90, 0x402060, 0x8040A0);
  data.SetScreen(story);
  // The bars slide in, then the page types out.
  auto* dialog = dynamic_cast<Game::ConversationDialog*>(story->GetTopWindow());
  ASSERT_NE(dialog, nullptr);
  for (int32_t i = 0; i < 120 && (dialog->BarsMoving() || !dialog->PageFullyShown()); ++i) dialog->Update();
  Frames(3);
  // The conversation's view lays its lines out without the text box the
  // dialog paints; its letterbox bars match.
  const int32_t w = data.widthScreen, h = data.heightScreen;
  ExpectViewMatchesOwnPainting("story", *story,
                               {Marquee(), ShotRect(10, h - 92, w - 20, 86, "the conversation's text box")});
}

}  // namespace
}  // namespace Nuvero::Testing
