/*
 * Sets up and tears down the process-wide client state that whole-client tests share, and offers
 * helpers to record input, capture logs, wait for quiet and compare screenshots. Each fixture
 * first resets that state, installs the test clock and a short game-data loader, then creates its
 * data folder and the root object. Frames are advanced through the headless host, and the settle
 * helpers poll the image loader, the main-thread queue and the session between them. Teardown runs
 * the other way: the host ends before the root goes, and the data folder is removed only after the
 * image loader is reset.
 */
#include "app/ClientFixture.h"

#include <unistd.h>

#include "app/AppListener.h"
#include "app/GameCanvas.h"
#include "app/ScaleGUI.h"
#include "audio/SoundManager.h"
#include "core/GamePaths.h"
#include "core/MainThread.h"
#include "core/TestMainThread.h"
#include "core/Utils.h"
#include "data/DataCenter.h"
#include "data/GameSettings.h"
#include "game/GameScreen.h"
#include "net/Session.h"
#include "render/GameFont.h"
#include "render/Graphics.h"
#include "render/IconManager.h"
#include "render/SizedEntity.h"
#include "screens/SettingsTab.h"
#include "support/Fixtures.h"
#include "ui/ChatLogView.h"
#include "ui/ScreenNotices.h"
#include "ui/WindowRegistry.h"
#include "views/UguiViews.h"

namespace Nuvero::Testing {

// None of these overrides calls the base handler, so input is written to the log and goes no
// further. A press at x 10, y 20 becomes "press 10,20".
void RecordingInput::PointerPressed(Vector2Int p) {
  Add("press " + Xy(p));
}
void RecordingInput::PointerDragged(Vector2Int p) {
  Add("drag " + Xy(p));
}
void RecordingInput::PointerReleased(Vector2Int p) {
  Add("release " + Xy(p));
}
void RecordingInput::KeyPressed(int32_t key) {
  Add("key+ " + std::to_string(key));
}
void RecordingInput::KeyReleased(int32_t key) {
  Add("key- " + std::to_string(key));
}
// The character is logged as its UTF-16 code unit in decimal, so 'A' gives "char 65".
void RecordingInput::CharacterTyped(char16_t c) {
  Add("char " + std::to_string(static_cast<int>(c)));
}

// Hands over the entries since the last call. A moved-from vector has no promised content, so the
// clear is what makes the next call start from nothing.
std::vector<std::string> RecordingInput::Take() {
  auto out = std::move(log);
  log.clear();
  return out;
}

std::string RecordingInput::Xy(Vector2Int p) {
  return std::to_string(p.x) + "," + std::to_string(p.y);
}
void RecordingInput::Add(std::string s) {
  log.push_back(std::move(s));
}

// The sink can be called from other threads than the test's, so lines_ is touched only under the
// mutex. The line arrives as a view and is copied to outlive the call.
LogCapture::LogCapture() {
  old_ = Engine::Platform::Log::SetSink([this](Engine::Platform::LogLevel level, std::string_view line) {
    std::lock_guard lock(mutex_);
    lines_.push_back({level, std::string(line)});
  });
}

// The sink captures this object, so the previous one must be back in place before the members go.
LogCapture::~LogCapture() {
  Engine::Platform::Log::SetSink(std::move(old_));
}

// The level must match exactly. An empty `containing` is found in every string, so it counts all
// lines of that level.
int LogCapture::Count(Engine::Platform::LogLevel level, std::string_view containing) {
  std::lock_guard lock(mutex_);
  int n = 0;
  for (auto& [l, text] : lines_) n += (l == level && text.find(containing) != std::string::npos) ? 1 : 0;
  return n;
}

// The start is fixed once and the steady clock supplies the time passed, so changes to the system
// time have no effect. Five seconds after the call the clock reads 1'700'000'015'000, and the next
// whole minute is thirty seconds from the start.
void StartMidMinuteClock() {
  constexpr int64_t MidMinuteMillis = 1'700'000'010'000;
  const auto start = std::chrono::steady_clock::now();
  Game::Utils::SetClockSource({[start] {
                                 return MidMinuteMillis +
                                        std::chrono::duration_cast<std::chrono::milliseconds>(
                                            std::chrono::steady_clock::now() - start)
                                            .count();
                               },
                               {}});
}

void ResetClientState() {
  Main::ResetForTests();
  Game::AppListener::ResetForTests();
  Game::DataCenter::ResetForTests();
  Game::GameScreen::ResetForTests();
  Game::ScaleGUI::ResetForTests();
  Game::SoundManager::ResetForTests();
  Game::GameSettings::ResetForTests();
  Game::ToastMessage::GetInstance().Clear();
  // The flag is lowered separately, so that a clear requested in one test is not carried out in
  // the next.
  Game::ToastMessage::GetInstance().clearRequested = false;
  Game::TopNotice::GetInstance().Clear();
  Game::MapNameBanner::GetInstance().Clear();
  Game::WorldChatBanner::GetInstance().Clear();
  Game::UguiViews::ResetForTests();
  Game::SettingsTab::ResetForTests();
  Game::WindowRegistry::ResetForTests();
  Game::ChatLogView::ResetStoreForTests();
}

// The reset comes first, so that it cannot undo the clock and the loader installed after it.
void PrepareClientProcess() {
  ResetClientState();
  StartMidMinuteClock();
  // The loader only posts the font step, so it runs when the main thread's queue is next worked
  // through, not inside the call to the loader.
  Game::DataCenter::SetGameDataLoader(
      [] { Engine::Platform::MainThread::Post([] { Game::GameFont::InitRenderers(); }); });
}

void EndClientProcess() {
  ResetClientState();
  Game::Utils::SetClockSource({});
}

// Both halves are needed: a picture the loader threads have finished with may still wait in the
// main thread's queue for its handover.
bool NothingLoading() {
  return Game::SizedEntity::IsImageLoaderIdle() && Engine::Platform::MainThread::PendingCount() == 0;
}

bool ClientNetworkQuiet() {
  const auto session = Game::Session::instance;
  if (session == nullptr) return true;
  // Undispatched events are checked before the connection, so a closed connection whose last
  // events are still queued does not count as quiet.
  if (session->QueuedEventCountForTests() > 0) return false;
  const auto connection = session->CurrentConnection();
  return connection == nullptr || !connection->IsOpen() ||
         (connection->UnsentFrameCount() == 0 &&
          connection->FrameStartedAt() == Game::ServerConnection::NoFrameInProgress);
}

// The process id keeps test processes running side by side from overwriting each other's pictures.
// A failed save is recorded without stopping here, since a gtest ASSERT cannot be used in a
// function that returns a value.
std::vector<uint8_t> ShotOf(Engine::Platform::HeadlessHost& host, const std::string& name, int& w, int& h) {
  const std::string path = ::testing::TempDir() + std::to_string(::getpid()) + "-" + name;
  EXPECT_TRUE(host.SaveScreenshot(path));
  return Tests::PixelsOfPng(path, w, h);
}

void ExpectShotNearFixture(Engine::Platform::HeadlessHost& host, const std::string& name,
                           size_t pixelsPerOff) {
  int w = 0, h = 0;
  const auto pixels = ShotOf(host, name, w, h);
  const auto diff = Tests::CompareWithFixture(name, w, h, pixels, 8);
  ASSERT_TRUE(diff.loaded) << name;
  // The allowance is a whole-number division: at 1280 x 720 with `pixelsPerOff` 1000, 921600 /
  // 1000 lets 921 pixels differ. `pixelsPerOff` must not be zero.
  EXPECT_LE(diff.pixelsOff, static_cast<size_t>(w) * static_cast<size_t>(h) / pixelsPerOff) << name;
}

ClientTestOn::ClientTestOn(int32_t width, int32_t height) : host(width, height) {}
ClientTestOn::~ClientTestOn() = default;

void ClientTestOn::SetUp() {
  PrepareClientProcess();
  // Every storage root lives in a temporary folder, never the user's own.
  Engine::Platform::MainThread::InitializeOnLoad();
  folder.emplace("nuvero-client");
  // The root is only created here. The test starts it through the host, which leaves a derived
  // fixture room to change paths or clocks first.
  root = std::make_unique<Main>(host);
}

void ClientTestOn::TearDown() {
  host.End();
  root.reset();
  EndClientProcess();
  // The loader threads must not outlive the data folder.
  Game::SizedEntity::ResetImageLoaderForTests();
  folder.reset();
}

void ClientTestOn::StartWithRecordingInput() {
  host.Start(*root);
  ASSERT_TRUE(Main::IsStarted());
  auto* canvas = Main::ActiveCanvas();
  ASSERT_NE(canvas, nullptr);
  auto recorder = std::make_unique<RecordingInput>(canvas);
  // The canvas takes ownership on the next line, so `input` is a plain pointer, valid only while
  // the canvas keeps this handler.
  input = recorder.get();
  canvas->input = std::move(recorder);
}

void ClientTestOn::Frame() {
  host.AdvanceFrame(Main::TickSeconds);
}

bool ClientTestOn::FramesUntilLoaded(int minFrames, int maxFrames) {
  // NetworkQuiet is virtual and is called through the lambda on each frame, so a derived fixture's
  // own condition takes part in the wait.
  return FramesUntilSettled([this] { Frame(); }, minFrames, maxFrames, SettledQuietFrames,
                            [this] { return NetworkQuiet(); });
}

bool ClientTestOn::NetworkQuiet() const {
  return ClientNetworkQuiet();
}

PaintedClientTest::PaintedClientTest(int32_t width, int32_t height, std::string folderName)
    : host(width, height), folderPrefix(std::move(folderName)) {}
PaintedClientTest::~PaintedClientTest() = default;

void PaintedClientTest::SetUp() {
  PrepareClientProcess();
  mainThread = std::make_unique<::TestMainThread>();
  data = std::make_unique<Tests::TempDataFolder>(folderPrefix);
  Engine::Platform::GamePaths::SetAssetsRootOverride(NUVERO_ASSETS_DIR);
  root = std::make_unique<Main>(host);
  host.Start(*root);
  // The fonts are set up directly, so they are ready when SetUp returns, whether or not the
  // loader's posted step has run.
  Game::Graphics::CreateFont();
  Game::GameFont::InitRenderers();
  screen = Game::DataCenter::GetInstance().currentScreen;
}

void PaintedClientTest::TearDown() {
  // This shared pointer would otherwise keep the first screen alive after the root and the client
  // state are gone.
  screen.reset();
  host.End();
  root.reset();
  EndClientProcess();
  // Loaded icons and the loader threads must not outlive the data folder.
  Game::SizedEntity::ResetImageLoaderForTests();
  Game::IconManager::ResetForTests();
  Game::GameFont::ResetForTests();
  Game::Graphics::ResetFontsForTests();
  data.reset();
  mainThread.reset();
}

void PaintedClientTest::Frames(int32_t n) {
  for (int32_t i = 0; i < n; ++i) host.AdvanceFrame(Main::TickSeconds);
}

std::vector<uint8_t> PaintedClientTest::Shot(const std::string& name, int& w, int& h) {
  return ShotOf(host, name, w, h);
}

void PaintedClientTest::ExpectMatchesFixture(const std::string& name) {
  int w = 0, h = 0;
  const auto pixels = Shot(name, w, h);
  ASSERT_FALSE(pixels.empty()) << name;
  // Stricter than ExpectShotNearFixture: no share of differing pixels is allowed, so it suits only
  // scenes that paint the same on every run.
  const auto diff = Tests::CompareWithFixture(name, w, h, pixels, 8);
  ASSERT_TRUE(diff.loaded) << name;
  EXPECT_EQ(diff.channelsOff, 0u) << name;
}

ClientTest::ClientTest() : ClientTestOn(1280, 720) {}

}  // namespace Nuvero::Testing
