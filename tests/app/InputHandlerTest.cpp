/*
 * Checks how key presses travel from raw key codes to the part of the client that acts on them.
 * The first two tests need no screen: they pin the translation tables and the way a stored binding
 * record is merged with the defaults. The others press keys through the canvas's input handler,
 * with a screen made current in DataCenter, and then read what reached the popup, the window, the
 * text boxes or the login form. Bindings, platform flags and DataCenter are shared by the whole
 * process, so the tests put them back when they end.
 */
#include "app/InputHandler.h"

#include <gtest/gtest.h>

#include "app/ClientFixture.h"
#include "app/GameCanvas.h"
#include "core/Errors.h"
#include "core/LegacyKeyCodes.h"
#include "core/TestMainThread.h"
#include "platform/KeyCode.h"
#include "screens/LoginPCScreen.h"
#include "support/TempDataFolder.h"
#include "ui/Popup.h"
#include "ui/TextBox.h"
#include "ui/UiWindow.h"

namespace Nuvero::Game {
namespace {

using Engine::Platform::LegacyKeyCodes;
namespace KeyCode = Engine::Platform::KeyCode;

// Each lookup has its own answer for a miss: Name gives nullopt for 111, a code in range without a
// name, and throws outside 0 to 255; FromName gives -1; ToLegacy and FromLegacy give 0.
TEST(LegacyKeyCodes, NamesAndLookUps) {
  EXPECT_EQ(LegacyKeyCodes::Name(149), "Numpad 5");
  EXPECT_EQ(LegacyKeyCodes::Name(29), "A");
  EXPECT_EQ(LegacyKeyCodes::Name(255), "F12");
  EXPECT_EQ(LegacyKeyCodes::Name(68), "`");
  EXPECT_EQ(LegacyKeyCodes::Name(111), std::nullopt);
  EXPECT_THROW(LegacyKeyCodes::Name(256), ArgumentOutOfRangeException);
  try {
    LegacyKeyCodes::Name(-3);
    // Reached if Name returns normally, so a missing exception fails the test instead of passing
    // unnoticed.
    FAIL();
  } catch (const ArgumentOutOfRangeException& e) {
    EXPECT_NE(std::string(e.what()).find("keycode cannot be negative, keycode: -3"), std::string::npos);
  }
  EXPECT_EQ(LegacyKeyCodes::FromName("Numpad 5"), 149);
  EXPECT_EQ(LegacyKeyCodes::FromName("numpad 5"), -1);
  EXPECT_EQ(LegacyKeyCodes::FromName(std::nullopt), -1);
  EXPECT_EQ(LegacyKeyCodes::ToLegacy('q'), 45);
  EXPECT_EQ(LegacyKeyCodes::ToLegacy(KeyCode::KeypadEnter), 66);
  EXPECT_EQ(LegacyKeyCodes::ToLegacy(KeyCode::CapsLock), 0);
  EXPECT_EQ(LegacyKeyCodes::FromLegacy(66), KeyCode::Return);  // the first pair wins
  // Codes 4 and 131 both lead back to Escape, so the round trip holds whichever of the two
  // ToLegacy gives on this build.
  EXPECT_EQ(LegacyKeyCodes::FromLegacy(4), KeyCode::Escape);
  EXPECT_EQ(LegacyKeyCodes::FromLegacy(131), KeyCode::Escape);
  EXPECT_EQ(LegacyKeyCodes::FromLegacy(111), 0);
  // On the phone build escape is the back key.
  EXPECT_EQ(LegacyKeyCodes::ToLegacy(KeyCode::Escape), Main::IsAndroid() ? 4 : 131);
}

TEST(InputHandlerBindings, StoredBindingsAddToTheDefaults) {
  TestMainThread mainThread;
  Tests::TempDataFolder folder;
  // Q (45) for skill slot 1, digit 2 (9) for up, the rest as the defaults; big-endian shorts.
  CacheStore::Write("arr_keys",
                    std::vector<uint8_t>{0, 45, 0, 9, 0, 10, 0, 11, 0, 12, 0, 9, 0, 20, 0, 21, 0, 22, 0, 34});
  InputHandler::ResetForTests();
  EXPECT_EQ(InputHandler::MapKeyCode(45), 15);
  EXPECT_EQ(InputHandler::MapKeyCode(8), 15);
  EXPECT_EQ(InputHandler::MapKeyCode(9), 16);  // the default meaning wins
  // The stored record has 9 where the default has 19, yet 19 keeps its meaning: stored codes are
  // added and take no default away.
  EXPECT_EQ(InputHandler::MapKeyCode(19), -1);
  EXPECT_EQ(InputHandler::MapKeyCode(61), -15);
  EXPECT_EQ(InputHandler::MapKeyCode(67), 8);
  // 48 is neither in the stored record nor a default, so it comes back as Unmapped.
  EXPECT_EQ(InputHandler::MapKeyCode(48), InputHandler::Unmapped);
  // Back to the defaults for the tests that follow.
  CacheStore::Write("arr_keys",
                    std::vector<uint8_t>{0, 8, 0, 9, 0, 10, 0, 11, 0, 12, 0, 19, 0, 20, 0, 21, 0, 22, 0, 34});
  // The reset follows the write, so the handler starts again from the rewritten record.
  InputHandler::ResetForTests();
}

// A window that records the game key codes it receives.
class KeyWindow : public FeatureWindow {
 public:
  using FeatureWindow::FeatureWindow;
  void OnClose() override { log.push_back("close"); }
  std::vector<std::string> log;
};

// Counts the back presses that get through to the screen once no window takes them.
class BackScreen : public MainScreen {
 public:
  void OnBackPressed() override { ++backs; }
  int backs = 0;
};

class InputRulesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Clears what an earlier test left before the size, canvas and screen are set up on top of it.
    Testing::ResetClientState();
    auto& data = DataCenter::GetInstance();
    data.widthScreen = 480;
    data.heightScreen = 270;
    canvas = std::make_unique<GameCanvas>();
    screen = std::make_shared<BackScreen>();
    screen->Init();
    data.SetScreen(screen);
  }
  void TearDown() override {
    canvas.reset();
    Testing::ResetClientState();
  }
  std::unique_ptr<GameCanvas> canvas;
  std::shared_ptr<BackScreen> screen;
};

// One press undoes one layer: the popup goes first and its window stays, the second press closes
// the window, and the third reaches the screen.
TEST_F(InputRulesTest, EscapeRemovesThePopupThenClosesTheWindowThenGoesBack) {
  Main::SetPlatformFlagsForTests(false, false);
  auto window = std::make_shared<KeyWindow>(screen.get());
  window->SetWindowSize(200, 140);
  auto popup = std::make_shared<Popup>(0, 0, 10, 10, window.get());
  window->popup = popup;
  window->AddControl(popup);
  screen->OpenWindow(window);
  InputHandler& input = *canvas->input;
  input.KeyPressed(KeyCode::Escape);
  EXPECT_EQ(window->popup, nullptr);
  EXPECT_TRUE(screen->HasWindow(window.get()));
  input.KeyPressed(KeyCode::Escape);
  EXPECT_FALSE(screen->HasWindow(window.get()));
  EXPECT_EQ(window->log, (std::vector<std::string>{"close"}));
  screen->AddButton(0, 0, u"", screen.get(), 1, 7);
  input.KeyPressed(KeyCode::Escape);
  EXPECT_EQ(screen->backs, 1);
  // The flags are static and outlive the test. The checks above are EXPECTs, so a failing one does
  // not skip this line.
  Main::SetPlatformFlagsForTests(true, false);
}

// With no box focused, Tab starts at the first; after the second it wraps round to the first
// again.
TEST_F(InputRulesTest, TabCyclesTextBoxesAndKeysStayWithAFocusedBox) {
  auto window = std::make_shared<UiWindow>(screen.get());
  window->SetWindowSize(200, 140);
  auto first = window->AddTextBox(10, 40, 50, u"", window.get(), 0);
  auto second = window->AddTextBox(10, 70, 50, u"", window.get(), 0);
  screen->OpenWindow(window);
  InputHandler& input = *canvas->input;
  input.KeyPressed(KeyCode::Tab);
  EXPECT_TRUE(first->hasFocus);
  input.KeyPressed(KeyCode::Tab);
  EXPECT_TRUE(second->hasFocus);
  EXPECT_FALSE(first->hasFocus);
  input.KeyPressed(KeyCode::Tab);
  EXPECT_TRUE(first->hasFocus);
  // The focused box took the tab presses; a letter stays with it as typed text
  // only, the arrows still reach it as key presses.
  first->keyState.Reset();
  input.KeyPressed('x');
  EXPECT_EQ(first->keyState.pressedKeyCode, KeyState::None);
  input.KeyPressed(KeyCode::UpArrow);
  // The up arrow arrives as game code -1, the value MapKeyCode gives for 19.
  EXPECT_EQ(first->keyState.pressedKeyCode, -1);
  // Backspace is never a press.
  first->keyState.Reset();
  // The reset removed the arrow's -1, so None here shows that Backspace itself left no press.
  input.KeyPressed(KeyCode::Backspace);
  EXPECT_EQ(first->keyState.pressedKeyCode, KeyState::None);
  // Without a focused box the key reaches the window's own key state.
  first->hasFocus = false;
  input.KeyPressed('x');
  // Unmapped differs from None: the press did arrive, though 'x' has no game meaning.
  EXPECT_EQ(window->keyState.pressedKeyCode, InputHandler::Unmapped);
}

// Counts logins instead of starting the probe.
class CountingLoginScreen : public LoginPCScreen {
 public:
  void Login() override { ++loginCount; }
};

// Enter picks its step from the form: no focus goes to the user name, a filled user name goes to
// the password, and a filled password logs in once.
TEST_F(InputRulesTest, EnterOnTheLoginScreenFillsTheFormThenLogsIn) {
  auto login = std::make_shared<CountingLoginScreen>();
  login->Init();
  DataCenter::GetInstance().SetScreen(login);
  InputHandler& input = *canvas->input;
  input.KeyPressed(KeyCode::Return);
  EXPECT_TRUE(login->usernameTextBox->hasFocus);
  login->usernameTextBox->text = u"an";
  input.KeyPressed(KeyCode::Return);
  EXPECT_TRUE(login->passwordTextBox->hasFocus);
  EXPECT_FALSE(login->usernameTextBox->hasFocus);
  login->passwordTextBox->text = u"x";
  input.KeyPressed(KeyCode::Return);
  EXPECT_EQ(login->loginCount, 1);
}

}  // namespace
}  // namespace Nuvero::Game
