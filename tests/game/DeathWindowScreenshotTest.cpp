// The whole client on a small headless screen: the death window with the
// killer's name, and the action progress window half done, painted by their
// own code (the view layer off), compared with committed pictures.
#include <gtest/gtest.h>

#include <atomic>

#include "app/ClientFixture.h"
#include "core/Utils.h"
#include "game/ActionProgressWindow.h"
#include "game/DeathWindow.h"
#include "game/GameScreen.h"
#include "views/UguiViews.h"

namespace Nuvero::Testing {
namespace {

class DeathWindowScreenshotTest : public PaintedClientTest {
 protected:
  DeathWindowScreenshotTest() : PaintedClientTest(640, 360, "nuvero-death-window") {}
  void SetUp() override {
    PaintedClientTest::SetUp();
    Game::UguiViews::SetEnabled(false);
  }
  void TearDown() override {
    Game::UguiViews::SetEnabled(true);
    Game::GameScreen::killerName.clear();
    Game::Utils::SetClockSource({});
    PaintedClientTest::TearDown();
  }
  std::atomic<int64_t> now{1'700'000'000'000};
};

TEST_F(DeathWindowScreenshotTest, TheDeathWindowNamesTheKiller) {
  Game::GameScreen::killerName = u"Hổ Vương";
  screen->OpenWindow(std::make_shared<Game::DeathWindow>(screen.get()));
  Frames(2);
  ExpectMatchesFixture("death_window.png");
}

TEST_F(DeathWindowScreenshotTest, TheActionProgressWindowHalfDone) {
  Game::Utils::SetClockSource({[this] { return now.load(); }, {}});
  auto window = std::make_shared<Game::ActionProgressWindow>(screen.get(), 4000, u"Thu hoạch", 0);
  screen->OpenWindow(window);
  now += 2000;
  Frames(2);
  ASSERT_EQ(window->Percent(), 50);
  ExpectMatchesFixture("action_progress_window.png");
}

}  // namespace
}  // namespace Nuvero::Testing
