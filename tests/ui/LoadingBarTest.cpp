/*
 * Drives the in-game progress bar and the start-up bar by calling Update by hand under a clock the
 * tests move themselves. Progress comes from ticks, from explicit steps or from 3000 ms passing,
 * and a full bar then takes itself off the game screen or, for the start-up bar, replaces the
 * current screen with the login screen on the following tick. Both endings can drop the last owner
 * of the bar during its own Update, so ownership is tested as well. The screens, settings and
 * flags involved are shared by the process, hence the resets around each test.
 */
#include <gtest/gtest.h>

#include <memory>

#include "UiTestSupport.h"
#include "WidgetTestSupport.h"
#include "app/AppListener.h"
#include "core/TestMainThread.h"
#include "data/DataCenter.h"
#include "data/GameSettings.h"
#include "data/StartupState.h"
#include "game/GameScreen.h"
#include "screens/ImageQualityWindow.h"
#include "screens/LoginPCScreen.h"
#include "support/TempDataFolder.h"
#include "ui/LoadingProgressBar.h"
#include "ui/StartupLoadingBar.h"

namespace Nuvero::Game::Testing {
namespace {

// Fonts for the image-quality window that the hand-over opens.
class LoadingBarTest : public Testing::WidgetTest {
 protected:
  void SetUp() override {
    WidgetTest::SetUp();
    GameScreen::ResetForTests();
    GameSettings::ResetForTests();
    AppListener::ResetForTests();
    DataCenter::ignoreDisconnect = false;
    DataCenter::autoLoginState = 0;
    StartupLoadingBar::isReload = false;
  }
  // Shared state is cleared before the base class tears down, the reverse of the order in SetUp.
  void TearDown() override {
    GameScreen::ResetForTests();
    GameSettings::ResetForTests();
    AppListener::ResetForTests();
    StartupLoadingBar::isReload = false;
    WidgetTest::TearDown();
  }
  // Updates one bar directly and leaves the clock alone, so any progress made here comes from
  // ticks and not from elapsed time.
  static void Ticks(UiComponent& bar, int32_t count) {
    for (int32_t i = 0; i < count; ++i) bar.Update();
  }

  // Built together with the fixture object, so both exist before SetUp runs and last until after
  // TearDown.
  TestMainThread mainThread;
  Tests::TempDataFolder folder;
};

TEST_F(LoadingBarTest, WidthGrowsInStepsOf14WithTheScreen) {
  struct Case {
    int32_t screenWidth, barWidth;
  };
  // Each width is 10 plus a multiple of 14 and leaves 48 to 61 units of the screen free. At 253
  // the bar stays at 192 with 61 left over; at 254 the next step fits, 206 with 48 left.
  const Case cases[] = {{480, 430}, {854, 794}, {240, 192}, {253, 192}, {254, 206}};
  auto& data = DataCenter::GetInstance();
  for (const auto& c : cases) {
    // Set before the bars are constructed, since they take their width from it at that moment.
    data.widthScreen = c.screenWidth;
    LoadingProgressBar bar(screen.get());
    StartupLoadingBar startup(screen.get());
    EXPECT_EQ(bar.width, c.barWidth) << c.screenWidth;
    EXPECT_EQ(bar.height, 26);
    EXPECT_EQ(bar.cx, c.screenWidth / 2 - c.barWidth / 2) << c.screenWidth;
    EXPECT_EQ(bar.cy, 270 - 35);
    EXPECT_EQ(startup.width, c.barWidth) << c.screenWidth;
    EXPECT_EQ(startup.cy, 270 - 30);
    EXPECT_EQ(startup.progressBar->width, c.barWidth);
    EXPECT_EQ(startup.progressBar->maxProgress, 200);
  }
}

TEST_F(LoadingBarTest, GameScreenBarFillsToHalfThenByStepsUpTo98Percent) {
  auto game = GameScreen::GetInstance();
  auto bar = std::make_shared<LoadingProgressBar>(game.get());
  game->loadingBar = bar;
  EXPECT_EQ(bar->GetPercent(), 0);
  // The bar holds 120 units and gains one per tick, so 60 ticks make 50 percent. Ticks alone go no
  // further, which the next 30 show.
  Ticks(*bar, 60);
  EXPECT_EQ(bar->GetPercent(), 50);
  Ticks(*bar, 30);
  EXPECT_EQ(bar->progress, 60);
  // Far more steps than needed: Advance stops at 118, and 118 x 100 / 120 is cut down to 98. The
  // last two units are left to the timeout.
  for (int32_t i = 0; i < 100; ++i) bar->Advance();
  EXPECT_EQ(bar->progress, 118);
  EXPECT_EQ(bar->GetPercent(), 98);
  bar->Update();
  EXPECT_EQ(game->loadingBar, bar);

  // One millisecond short of the 3000 ms limit nothing changes. Reaching it fills the bar and
  // clears the game screen's pointer; the local bar keeps the object alive for the checks.
  clock.now += 2999;
  bar->Update();
  EXPECT_EQ(bar->progress, 118);
  EXPECT_EQ(game->loadingBar, bar);
  clock.now += 1;
  bar->Update();
  EXPECT_EQ(bar->progress, 120);
  EXPECT_EQ(bar->GetPercent(), 100);
  EXPECT_EQ(game->loadingBar, nullptr);
}

TEST_F(LoadingBarTest, FullBarHeldOnlyByTheGameScreenRemovesItselfSafely) {
  auto game = GameScreen::GetInstance();
  game->loadingBar = std::make_shared<LoadingProgressBar>(game.get());
  // A weak pointer adds no owner, so the game screen holds the only reference and the bar loses it
  // inside its own Update. The object has to last until that call returns and be gone afterwards.
  std::weak_ptr<LoadingProgressBar> watch = game->loadingBar;
  game->loadingBar->fastFinish = true;
  // A fast finish of 120 units takes about ten ticks; the bound of 20 ends the loop if the bar
  // never removes itself.
  for (int32_t i = 0; i < 20 && game->loadingBar; ++i) game->loadingBar->Update();
  EXPECT_EQ(game->loadingBar, nullptr);
  EXPECT_TRUE(watch.expired());
}

TEST_F(LoadingBarTest, FullBarOfAnotherScreenLeavesTheGameScreensBar) {
  auto game = GameScreen::GetInstance();
  auto shown = std::make_shared<LoadingProgressBar>(game.get());
  game->loadingBar = shown;
  // This bar belongs to a different screen. When it fills, it must not clear the pointer to a bar
  // that is not its own.
  LoadingProgressBar other(screen.get());
  clock.now += 3000;
  other.Update();
  EXPECT_EQ(other.progress, other.maxProgress);
  EXPECT_EQ(game->loadingBar, shown);
}

TEST_F(LoadingBarTest, FastFinishFillsATenthPerTick) {
  LoadingProgressBar bar(screen.get());
  bar.maxProgress = 200;
  bar.progress = 100;
  bar.fastFinish = true;
  // A tenth of 200 is 20 per tick: 100 + 4 x 20 = 180, or 90 percent. The fifth tick reaches 200
  // and the sixth stays there.
  Ticks(bar, 4);
  EXPECT_EQ(bar.GetPercent(), 90);
  bar.Update();
  EXPECT_EQ(bar.GetPercent(), 100);
  bar.Update();
  EXPECT_EQ(bar.progress, 200);
}

TEST_F(LoadingBarTest, PercentAndFillStayInRange) {
  LoadingProgressBar bar(screen.get());
  bar.progress = 60;
  // 354 x 60 / 120 = 177. Progress above the maximum counts as full and negative progress as
  // empty.
  EXPECT_EQ(bar.ScaleProgress(354), 177);
  bar.progress = 500;
  EXPECT_EQ(bar.ScaleProgress(354), 354);
  bar.progress = -5;
  EXPECT_EQ(bar.ScaleProgress(354), 0);
  // A maximum of zero must give 0 rather than a division by zero, and Advance pulls the leftover
  // 10 down to 0.
  bar.maxProgress = 0;
  bar.progress = 10;
  EXPECT_EQ(bar.GetPercent(), 0);
  EXPECT_EQ(bar.ScaleProgress(354), 0);
  bar.Advance();
  EXPECT_EQ(bar.progress, 0);
}

// The start-up bar with the image-quality question unanswered.
TEST_F(LoadingBarTest, StartupBarHandsOverOnTheTickAfterItIsFull) {
  GameSettings::GetInstance().WriteBoolean(8, false);
  auto bar = std::make_shared<StartupLoadingBar>(screen.get());
  screen->OpenWindow(bar);
  EXPECT_EQ(bar->lastPercent, 0);
  bar->Update();
  bar->Update();
  EXPECT_EQ(bar->lastPercent, 1);
  // Two ticks reach 1 percent and a third does not reach 2. The time is stored only when the whole
  // percent changes, so it stays put although the clock has moved on 500 ms.
  const int64_t changed = bar->lastProgressTime;
  clock.now += 500;
  bar->Update();
  EXPECT_EQ(bar->lastPercent, 1);
  EXPECT_EQ(bar->lastProgressTime, changed);

  bar->SpeedUp(0);
  for (int32_t i = 0; i < 10 && !bar->isDone; ++i) bar->Update();
  // Being full only sets isDone; the old screen is still current. The hand-over takes one more
  // Update.
  ASSERT_TRUE(bar->isDone);
  EXPECT_EQ(bar->lastPercent, 100);
  EXPECT_EQ(bar->lastProgressTime, clock.now);
  EXPECT_EQ(DataCenter::GetInstance().currentScreen, screen);
  EXPECT_FALSE(DataCenter::ignoreDisconnect);

  bar->Update();
  auto login = std::dynamic_pointer_cast<LoginPCScreen>(DataCenter::GetInstance().currentScreen);
  ASSERT_NE(login, nullptr);
  EXPECT_TRUE(DataCenter::ignoreDisconnect);
  EXPECT_TRUE(GameSettings::GetInstance().ReadBoolean(17));
  EXPECT_NE(dynamic_cast<ImageQualityWindow*>(login->GetTopWindow()), nullptr);
}

TEST_F(LoadingBarTest, StartupBarOpensNoImageQualityWindowOnceAnswered) {
  GameSettings::GetInstance().WriteBoolean(8, true);
  StartupLoadingBar bar(screen.get());
  // The timeout fills the bar in the first Update, and the second one hands over.
  clock.now += 3000;
  bar.Update();
  bar.Update();
  auto login = DataCenter::GetInstance().currentScreen;
  ASSERT_NE(login, screen);
  // With no window open, GetTopWindow returns the screen itself.
  EXPECT_EQ(login->GetTopWindow(), login.get());
}

TEST_F(LoadingBarTest, StartupBarOwnedOnlyByTheReplacedScreenSurvivesTheHandOver) {
  std::weak_ptr<UiContainer> watch;
  UiContainer* raw = nullptr;
  {
    // Once this block ends, the DataCenter is the sole owner of the screen and the screen the sole
    // owner of the bar. The second Update below replaces that screen, so the bar loses its last
    // owner while still running; raw is not used after that.
    auto first = std::make_shared<MainScreen>();
    first->Init();
    auto bar = std::make_shared<StartupLoadingBar>(first.get());
    first->OpenWindow(bar);
    DataCenter::GetInstance().SetScreen(first);
    watch = bar;
    raw = bar.get();
  }
  screen.reset();
  clock.now += 3000;
  raw->Update();
  raw->Update();
  EXPECT_TRUE(watch.expired());
  EXPECT_NE(std::dynamic_pointer_cast<LoginPCScreen>(DataCenter::GetInstance().currentScreen), nullptr);
}

TEST_F(LoadingBarTest, RestartedClientAsksForNoPlatformLogin) {
  struct Case {
    bool reload;
    bool hasToken;
    bool tokenAfter;
    int32_t autoLoginAfter;
  };
  // A reload keeps everything; a platform login's token ends the automatic re-login.
  const Case cases[] = {{true, true, true, 1}, {false, true, false, 0}, {false, false, false, 1}};
  for (const auto& c : cases) {
    // The previous round's hand-over left the login screen in place, so the starting screen is put
    // back.
    DataCenter::GetInstance().SetScreen(screen);
    StartupLoadingBar::isReload = c.reload;
    auto& token = StartupState::GetInstance().sdkToken;
    token.reset();
    if (c.hasToken) token = "token";
    DataCenter::autoLoginState = 1;
    StartupLoadingBar bar(screen.get());
    // Marking the bar as done skips the filling, so a single Update goes straight to the
    // hand-over.
    bar.isDone = true;
    bar.Update();
    EXPECT_FALSE(StartupLoadingBar::isReload);
    EXPECT_EQ(token.has_value(), c.tokenAfter) << c.reload << c.hasToken;
    EXPECT_EQ(DataCenter::autoLoginState, c.autoLoginAfter) << c.reload << c.hasToken;
  }
}

}  // namespace
}  // namespace Nuvero::Game::Testing
