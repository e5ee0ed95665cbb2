/*
 * Drives the client's root object on a headless host, with no real window, and checks what a
 * player or the platform would see. Most tests use the fixture's host and root: they start the
 * root, feed it input, pauses or quits, advance frames, then read the options, the recorded
 * events, the log or painted pixels. Input and work from other threads are queued and take effect
 * only when a frame runs, so the order of feeding, Frame and checking matters. Platform flags and
 * start-up faults are process-wide and are set before the start whenever the start itself must see
 * them.
 */
#include <atomic>
#include <chrono>
#include <thread>

#include "app/App.h"
#include "app/ScaleGUI.h"
#include "audio/SoundManager.h"
#include "core/BackgroundThread.h"
#include "app/ClientFixture.h"
#include "core/MainThread.h"
#include "core/Message.h"
#include "core/ModalDialogs.h"
#include "app/PausedUpdateTask.h"
#include "net/ServerMessageHandler.h"
#include "net/Session.h"
#include "platform/KeyCode.h"
#include "render/GameFont.h"
#include "screens/CheckVersionScreen.h"
#include "ui/MainScreen.h"
#include "ui/UiWindow.h"

namespace Nuvero::Testing {
namespace {

using Engine::Platform::LogLevel;
using Engine::Platform::Vector2;
namespace KeyCode = Engine::Platform::KeyCode;

TEST_F(ClientTest, StartUpConfiguresThePlayerAndShowsTheFirstScreen) {
  host.Start(*root);
  ASSERT_TRUE(Main::IsStarted());
  const auto& o = host.Options();
  EXPECT_EQ(o.targetFrameRate, 60);
  EXPECT_EQ(o.vSyncCount, 0);
  // The fixed step is one sixtieth of a second, matching the 60 frames per second asked for above.
  EXPECT_FLOAT_EQ(o.fixedDeltaTime, 0.016666668f);
  EXPECT_FLOAT_EQ(o.maximumDeltaTime, 0.1f);
  EXPECT_TRUE(o.runInBackground);
  EXPECT_TRUE(o.simulateMouseWithTouches);
  // The phone build: landscape only, the screen never sleeps.
  EXPECT_TRUE(o.screenNeverSleeps);
  EXPECT_FALSE(o.autorotateToPortrait);
  EXPECT_FALSE(o.autorotateToPortraitUpsideDown);
  EXPECT_TRUE(o.autorotateToLandscapeLeft && o.autorotateToLandscapeRight && o.orientationAutoRotation);
  EXPECT_FALSE(o.imeCompositionOn);

  const auto* camera = host.RootCamera();
  EXPECT_TRUE(camera->solidColorClear);
  EXPECT_EQ(camera->background, (Engine::Platform::Color{0, 0, 0, 1}));
  // 32 is 1 << 5, so bit 5 of the mask must be clear: the root camera leaves out whatever is on
  // layer 5.
  EXPECT_EQ(camera->cullingMask & 32u, 0u);

  auto& data = Game::DataCenter::GetInstance();
  auto screen = std::dynamic_pointer_cast<Game::CheckVersionScreen>(data.currentScreen);
  ASSERT_TRUE(screen);
  // A screen is the bottom entry of its own window stack, so with no other window open it is also
  // the top window and receives the input itself.
  ASSERT_EQ(screen->windowStack.size(), 1u);
  EXPECT_EQ(screen->windowStack[0].get(), screen.get());
  EXPECT_EQ(screen->topWindow, screen.get());
  // Game units are half of the layout's pixels: the 960 x 540 layout gives 480 x 270.
  EXPECT_EQ(data.widthScreen, 480);
  EXPECT_EQ(data.heightScreen, 270);
  EXPECT_EQ(data.typeOS, 0);
  EXPECT_TRUE(data.tutorialPointer);
  // The session must already hold the message handler when the start returns, or messages received
  // later would have nowhere to go.
  EXPECT_EQ(Game::Session::instance->handler.get(), Game::ServerMessageHandler::instance.get());

  host.RunTicks(60);
  EXPECT_EQ(data.gameTick, 60);
  // The first screen started the game-data load, whose first step gave the
  // game fonts their text renderers: texts can be measured.
  EXPECT_NO_THROW(Game::GameFont::GetWidth(Game::GameFont::regular, u"Thông Báo"));
  EXPECT_EQ(data.animTick, 60);
  // The version check fills the frame white where no background picture covers it.
  EXPECT_EQ(host.PixelAt(640, 360), 0xFFFFFFFFu);
}

TEST_F(ClientTest, DesktopStartUsesTheStoredWindowSize) {
  // Both flags off selects the desktop build. This comes before the start because the window size,
  // the text input option and typeOS are chosen while starting.
  Main::SetPlatformFlagsForTests(false, false);
  Engine::Platform::HeadlessHost small(800, 600);
  Main desktop(small);
  small.Start(desktop);
  EXPECT_TRUE(Main::IsPC());
  // The host was made 800 x 600, so 1280 x 720 can only come from the start applying the window
  // size.
  EXPECT_EQ(small.ScreenWidth(), 1280);
  EXPECT_EQ(small.ScreenHeight(), 720);
  EXPECT_TRUE(small.Options().imeCompositionOn);
  EXPECT_FALSE(small.Options().screenNeverSleeps);
  EXPECT_EQ(Game::DataCenter::GetInstance().typeOS, 2);
  small.End();
}

TEST_F(ClientTest, AResolutionChangeIsForDesktopsOnly) {
  host.Start(*root);
  EXPECT_FALSE(Main::RequestResolution(1600, 900));  // the phone build
  Main::SetPlatformFlagsForTests(false, false);
  EXPECT_FALSE(Main::RequestResolution(0, 900));
  // The aspect decides the layout width: 540 * 2400 / 1080 = 1200. The world surface is twice
  // that, 2400, which here equals the new screen width.
  EXPECT_TRUE(Main::RequestResolution(2400, 1080));
  EXPECT_EQ(host.ScreenWidth(), 2400);
  EXPECT_EQ(Game::ScaleGUI::LayoutWidth, 1200);
  EXPECT_EQ(Game::ScaleGUI::WorldWidth, 2400);
  EXPECT_EQ(Game::ScaleGUI::ViewSize, (Engine::Platform::Vector2Int{2400, 1080}));
}

TEST_F(ClientTest, ASecondRootObjectRemovesItself) {
  host.Start(*root);
  Engine::Platform::HeadlessHost other(640, 360);
  Main second(other);
  other.Start(second);
  // The first root stays the one instance. The second notices it while starting and destroys
  // itself before it touches its host's options, hence the frame rate of -1 below.
  EXPECT_TRUE(second.IsDestroyed());
  EXPECT_EQ(Main::Instance(), root.get());
  EXPECT_EQ(other.Options().targetFrameRate, -1);  // untouched
  // Ending the second host must not run the shutdown of the first root, which shares the same
  // static state.
  other.End();
  EXPECT_TRUE(Main::IsStarted());
  EXPECT_EQ(Main::Instance(), root.get());
}

TEST_F(ClientTest, AFailedStartShowsTheDialogAndKeepsTheGameStill) {
  LogCapture log;
  // The fault has to be in place before the start, where it is thrown. The start catches it, logs
  // its text once and opens the dialog instead of letting it escape.
  Main::SetStartupFaultForTests([] { throw std::runtime_error("no captions"); });
  host.Start(*root);
  EXPECT_FALSE(Main::IsStarted());
  EXPECT_EQ(log.Count(LogLevel::Error, "no captions"), 1);
  EXPECT_TRUE(Game::ModalDialogs::IsOpen());

  // Neither a click away from the button nor an ordinary key may close the dialog or wake the
  // game, even over 30 ticks.
  host.PressButton(0, Vector2{10, 10});
  host.KeyDown('a', u'a');
  host.RunTicks(30);
  auto& data = Game::DataCenter::GetInstance();
  EXPECT_EQ(data.gameTick, 0);
  EXPECT_EQ(Main::ActiveCanvas(), nullptr);
  const auto* message = root->Dialogs()->CurrentMessage();
  ASSERT_NE(message, nullptr);
  EXPECT_EQ(message->Title, u"Thông Báo");
  EXPECT_EQ(message->Message, u"Rất tiếc! Không thể khởi động trò chơi trên thiết bị này.");
  // The dialog is drawn over the black frame.
  EXPECT_NE(host.PixelAt(640, 360), 0xFF000000u);
  EXPECT_EQ(host.PixelAt(2, 2), 0xFF000000u);  // dimmed black stays black

  // Enter closes it; the game still does not start.
  host.KeyDown(KeyCode::Return);
  // One frame takes the key in its GUI pass and the following frame step acts on the answer, so
  // the closed state is checked after two frames.
  Frame();
  Frame();
  EXPECT_FALSE(Game::ModalDialogs::IsOpen());
  EXPECT_EQ(root->Dialogs()->CurrentMessage(), nullptr);
  EXPECT_EQ(host.PixelAt(640, 360), 0xFF000000u);
  EXPECT_EQ(data.gameTick, 0);
}

TEST_F(ClientTest, TheFailureDialogClosesWithAClickOnOk) {
  Main::SetStartupFaultForTests([] { throw std::runtime_error("boom"); });
  LogCapture log;
  host.Start(*root);
  Frame();
  ASSERT_NE(root->Dialogs()->CurrentMessage(), nullptr);
  host.PressButton(0, Vector2{5, 5});  // outside the button: stays open
  Frame();
  EXPECT_NE(root->Dialogs()->CurrentMessage(), nullptr);
  // This point lies on the OK button, given in host pixels. Moving the dialog's layout means
  // moving this point too.
  host.PressButton(0, Vector2{640, 390});
  Frame();
  EXPECT_EQ(root->Dialogs()->CurrentMessage(), nullptr);
}

TEST_F(ClientTest, QuitFromAWorkerShutsDownOnceOnTheNextFrame) {
  LogCapture log;
  host.Start(*root);
  auto& data = Game::DataCenter::GetInstance();
  // Even on the game screen a quit closes the session.
  data.SetScreen(Game::GameScreen::GetInstance());
  Frame();
  // Taken after a full frame, so that the single tick of the quitting frame can be told apart from
  // the ones before it.
  const int ticks = data.gameTick;

  // Joining makes sure the request has been made before the checks below. It is only queued for
  // the main thread, so neither the quit flag nor the stop token has changed yet.
  Engine::Platform::BackgroundThread::Start([] { Engine::Platform::App::Quit(); }, "Nuvero test quit")
      ->Join();
  EXPECT_FALSE(root->IsQuitRequested());
  EXPECT_FALSE(Main::ShutdownToken().stop_requested());

  host.AdvanceFrame(Main::TickSeconds);
  EXPECT_TRUE(root->IsShutDown());
  EXPECT_TRUE(host.QuitRequested());
  EXPECT_TRUE(Main::ShutdownToken().stop_requested());
  // The shutdown marks the client as logging out before it closes the session. Without that mark
  // the close would be skipped on the game screen, with the warning counted below.
  EXPECT_TRUE(data.isLoggingOut);
  EXPECT_EQ(log.Count(LogLevel::Warning, "Bỏ qua đóng kết nối"), 0);
  // The tick of that frame ran before the queue; nothing ticks afterwards.
  EXPECT_EQ(data.gameTick, ticks + 1);
  host.AdvanceFrame(Main::TickSeconds);
  EXPECT_EQ(data.gameTick, ticks + 1);

  // The shutdown must run once however many times it is reported: the log line stays at one, and
  // the instance is cleared only with the destruction.
  host.End();  // quit and destruction reported by the host as well
  EXPECT_EQ(log.Count(LogLevel::Info, "Shutting down"), 1);
  EXPECT_FALSE(Main::IsStarted());
  EXPECT_EQ(Main::Instance(), nullptr);
}

TEST_F(ClientTest, ASessionCloseOnTheGameScreenNeedsALogout) {
  host.Start(*root);
  LogCapture log;
  auto& data = Game::DataCenter::GetInstance();
  data.SetScreen(Game::GameScreen::GetInstance());
  // Without a logout under way the close is refused and leaves one warning. The second close goes
  // through, so the count stays at one.
  Game::Session::instance->Close();
  EXPECT_EQ(log.Count(LogLevel::Warning, "Bỏ qua đóng kết nối"), 1);
  data.isLoggingOut = true;
  Game::Session::instance->Close();
  EXPECT_EQ(log.Count(LogLevel::Warning, "Bỏ qua đóng kết nối"), 1);
}

// A screen that counts its ticks from whichever thread runs them.
class CountingScreen : public Game::MainScreen {
 public:
  void UpdateAll() override { ticks.fetch_add(1); }
  // Atomic because the paused-tick thread adds to it while the test's thread reads it.
  std::atomic<int> ticks{0};
};

TEST_F(ClientTest, PauseTicksOnABackgroundThreadAndResumeJoinsIt) {
  host.Start(*root);
  auto screen = std::make_shared<CountingScreen>();
  screen->Init();
  // The screen is set before the pause, since the background ticks go to whatever screen is
  // current.
  Game::DataCenter::GetInstance().SetScreen(screen);

  host.SetPaused(true);
  EXPECT_TRUE(Main::IsInBackground());
  EXPECT_TRUE(Game::SoundManager::GetInstance().isPaused);
  // No frame runs while paused; the paused-tick thread ticks on its own.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  // The wait ends with the first tick. The deadline only keeps a thread that never ticks from
  // hanging the test.
  while (screen->ticks.load() == 0 && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_GE(screen->ticks.load(), 1);

  // Reported twice: nothing more happens.
  host.SetPaused(true);
  host.SetPaused(false);
  {
    // The lock guards the thread pointer, which is shared with the pause task. An empty pointer
    // right after resuming shows that the resume waited for the thread to finish.
    std::lock_guard lock(Game::PausedUpdateTask::RunningThreadLock);
    EXPECT_EQ(Game::PausedUpdateTask::runningThread, nullptr);
  }
  EXPECT_FALSE(Game::SoundManager::GetInstance().isPaused);
  EXPECT_FALSE(Main::IsInBackground());
  const int afterResume = screen->ticks.load();
  // Leaves a thread that survived the resume time to tick. After this only frames may tick the
  // screen, three for three.
  std::this_thread::sleep_for(std::chrono::milliseconds(40));
  EXPECT_EQ(screen->ticks.load(), afterResume);
  host.RunTicks(3);
  EXPECT_EQ(screen->ticks.load(), afterResume + 3);
}

TEST_F(ClientTest, PauseIsIgnoredOnADesktop) {
  Main::SetPlatformFlagsForTests(false, false);
  host.Start(*root);
  // Calls the root directly, so it is the root's own desktop check that ignores the pause.
  root->OnPause(true);
  EXPECT_FALSE(root->IsApplicationPaused());
  EXPECT_FALSE(Main::IsInBackground());
}

TEST_F(ClientTest, PointerInputArrivesInCanvasPixels) {
  StartWithRecordingInput();
  // Host pixels are scaled by 0.75 to the canvas: 640 becomes 480 and 360 becomes 270. Fractions
  // are dropped, so 650 gives 487.5 and arrives as 487.
  host.PressButton(0, Vector2{640, 360});
  host.MovePointer(Vector2{650, 360});
  host.ReleaseButton(0, Vector2{650, 360});
  host.PressButton(4, Vector2{10, 10});  // a fourth button is not tracked
  host.ReleaseButton(4, Vector2{10, 10});
  Frame();
  EXPECT_EQ(input->Take(), (std::vector<std::string>{"press 480,270", "drag 487,270", "release 487,270"}));
}

TEST_F(ClientTest, AReleaseOutsideTheWindowIsDeliveredOnce) {
  StartWithRecordingInput();
  host.PressButton(1, Vector2{100, 100});
  Frame();
  EXPECT_EQ(input->Take(), (std::vector<std::string>{"press 75,75"}));
  // Changes only the held state and queues no event. The next frame sees that the button is no
  // longer held and delivers the release at the last known position, 100 * 0.75 = 75.
  host.SetButtonHeld(1, false);  // released outside: no event comes
  Frame();
  EXPECT_EQ(input->Take(), (std::vector<std::string>{"release 75,75"}));
  Frame();
  EXPECT_TRUE(input->Take().empty());
}

TEST_F(ClientTest, LosingFocusReleasesHeldKeysAndButtons) {
  StartWithRecordingInput();
  host.KeyDown(KeyCode::UpArrow);
  host.KeyDown('a', u'a');
  host.PressButton(0, Vector2{0, 0});
  Frame();
  // Take hands over the recorded events and empties the record, so the next check sees only what
  // losing the focus causes.
  input->Take();
  host.SetFocus(false);
  // The releases come at once, without a frame. Keys come first in ascending code order, 97 before
  // 273, although the arrow was pressed first, and then the buttons.
  EXPECT_EQ(input->Take(), (std::vector<std::string>{"key- 97", "key- 273", "release 0,0"}));
  // Nothing is held any more: the later key-ups do nothing.
  host.KeyUp(KeyCode::UpArrow);
  host.ReleaseButton(0, Vector2{0, 0});
  Frame();
  EXPECT_TRUE(input->Take().empty());
  host.SetFocus(true);
  EXPECT_TRUE(input->Take().empty());
}

TEST_F(ClientTest, DeleteRepeatsTypeEachTimeAndPasteTypesOnce) {
  StartWithRecordingInput();
  host.KeyDown(KeyCode::Delete);
  // The last argument marks a repeat. A repeat types its character again but gives no second key+,
  // so three downs make one press and three characters.
  host.KeyDown(KeyCode::Delete, 0, false, true);
  host.KeyDown(KeyCode::Delete, 0, false, true);
  host.KeyUp(KeyCode::Delete);
  Frame();
  EXPECT_EQ(input->Take(),
            (std::vector<std::string>{"key+ 127", "char 127", "char 127", "char 127", "key- 127"}));

  // The third argument is the control key. The v is then typed as character 22, the paste
  // character, and its repeat is dropped so that holding the keys pastes once.
  host.KeyDown(KeyCode::V, u'v', true);
  host.KeyDown(KeyCode::V, u'v', true, true);
  host.KeyUp(KeyCode::V);
  Frame();
  EXPECT_EQ(input->Take(), (std::vector<std::string>{"key+ 118", "char 22", "key- 118"}));

  host.KeyDown(KeyCode::Backspace);
  host.KeyDown(KeyCode::Backspace, 0, false, true);
  host.KeyDown(0, u'\x01');  // a control character is never typed
  // A key code of 0 carries text alone, so only the character arrives: ê is U+00EA, 234.
  host.KeyDown(0, u'ê');
  Frame();
  EXPECT_EQ(input->Take(), (std::vector<std::string>{"key+ 8", "char 8", "char 8", "char 234"}));
}

TEST_F(ClientTest, AnOpenDialogWithholdsInputFromTheGame) {
  StartWithRecordingInput();
  int closed = 0;
  // Show may be called from any thread and does not wait for the answer, so the worker can be
  // joined while the dialog is still open.
  Engine::Platform::BackgroundThread::Start(
      [&closed] { Game::MessageBox::Show(u"Thông báo", u"Xin chào", [&closed] { ++closed; }); },
      "Nuvero test dialog")
      ->Join();
  EXPECT_TRUE(Game::ModalDialogs::IsOpen());
  host.KeyDown('a', u'a');
  host.KeyDown(KeyCode::Escape);
  Frame();
  EXPECT_TRUE(input->Take().empty());
  EXPECT_EQ(closed, 0);  // answered in the next frame step, not in the GUI pass
  Frame();
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(Game::ModalDialogs::IsOpen());
  // Only the b arrives: the keys pressed while the dialog was open are dropped, not delivered
  // late.
  host.KeyDown('b', u'b');
  Frame();
  EXPECT_EQ(input->Take(), (std::vector<std::string>{"key+ 98", "char 98"}));
  EXPECT_EQ(closed, 1);
}

// A window of the screen that records what reaches it, in game units.
class RecordingWindow : public Game::UiWindow {
 public:
  void OnPointerPressed(int32_t x, int32_t y) override { log.push_back("press " + Xy(x, y)); }
  void OnPointerReleased(int32_t x, int32_t y) override { log.push_back("release " + Xy(x, y)); }
  bool OnKeyPressed(int32_t code) override {
    log.push_back("key " + std::to_string(code));
    return true;
  }
  bool OnKeyTyped(char16_t ch) override {
    log.push_back("typed " + std::to_string(static_cast<int>(ch)));
    return true;
  }
  void UpdateAll() override { ++updates; }
  static std::string Xy(int32_t x, int32_t y) { return std::to_string(x) + "," + std::to_string(y); }
  std::vector<std::string> log;
  int updates = 0;
};

TEST_F(ClientTest, TheTopWindowGetsInputInGameUnits) {
  host.Start(*root);
  auto window = std::make_shared<RecordingWindow>();
  // The opened window lies above the screen, so the input goes to it and not to the screen below.
  Game::DataCenter::GetInstance().currentScreen->OpenWindow(window);
  host.PressButton(0, Vector2{640, 360});
  host.ReleaseButton(0, Vector2{640, 360});
  host.KeyDown(KeyCode::UpArrow);
  host.KeyDown(0, u'x');
  Frame();
  EXPECT_EQ(window->log,
            (std::vector<std::string>{"press 240,135", "release 240,135", "key -1", "typed 120"}));
  EXPECT_EQ(window->updates, 1);
}

}  // namespace
}  // namespace Nuvero::Testing
