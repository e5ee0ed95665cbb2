#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "app/AppListener.h"
#include "app/GameCanvas.h"
#include "app/InputHandler.h"
#include "app/Main.h"
#include "app/ScaleGUI.h"
#include "audio/SoundManager.h"
#include "core/GamePaths.h"
#include "core/MainThread.h"
#include "core/TestMainThread.h"
#include "core/Utils.h"
#include "data/DataCenter.h"
#include "data/GameSettings.h"
#include "game/GameScreen.h"
#include "platform/HeadlessHost.h"
#include "platform/Log.h"
#include "render/GameFont.h"
#include "render/Graphics.h"
#include "render/IconManager.h"
#include "render/SizedEntity.h"
#include "screens/SettingsTab.h"
#include "support/Fixtures.h"
#include "support/TempDataFolder.h"
#include "ui/ChatLogView.h"
#include "ui/ScreenNotices.h"
#include "ui/WindowRegistry.h"
#include "views/UguiViews.h"

namespace Nuvero::Testing {

// Records what the root object hands the input handler, in canvas pixels and
// host key codes.
class RecordingInput : public Game::InputHandler {
 public:
  using InputHandler::InputHandler;
  void PointerPressed(Vector2Int p) override { Add("press " + Xy(p)); }
  void PointerDragged(Vector2Int p) override { Add("drag " + Xy(p)); }
  void PointerReleased(Vector2Int p) override { Add("release " + Xy(p)); }
  void KeyPressed(int32_t key) override { Add("key+ " + std::to_string(key)); }
  void KeyReleased(int32_t key) override { Add("key- " + std::to_string(key)); }
  void CharacterTyped(char16_t c) override { Add("char " + std::to_string(static_cast<int>(c))); }

  std::vector<std::string> Take() {
    auto out = std::move(log);
    log.clear();
    return out;
  }
  std::vector<std::string> log;

 private:
  static std::string Xy(Vector2Int p) { return std::to_string(p.x) + "," + std::to_string(p.y); }
  void Add(std::string s) { log.push_back(std::move(s)); }
};

// Captures the log lines at one level.
class LogCapture {
 public:
  LogCapture() {
    old_ = Engine::Platform::Log::SetSink([this](Engine::Platform::LogLevel level, std::string_view line) {
      std::lock_guard lock(mutex_);
      lines_.push_back({level, std::string(line)});
    });
  }
  ~LogCapture() { Engine::Platform::Log::SetSink(std::move(old_)); }
  int Count(Engine::Platform::LogLevel level, std::string_view containing = "") {
    std::lock_guard lock(mutex_);
    int n = 0;
    for (auto& [l, text] : lines_) n += (l == level && text.find(containing) != std::string::npos) ? 1 : 0;
    return n;
  }

 private:
  std::mutex mutex_;
  std::vector<std::pair<Engine::Platform::LogLevel, std::string>> lines_;
  Engine::Platform::Log::Sink old_;
};

// The device clock runs in real time from the middle of a minute (second 30 of
// 2023-11-14 22:13 UTC), so the greeting's restart at each whole minute never
// falls inside a test. Undone with Utils::SetClockSource({}).
inline void StartMidMinuteClock() {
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

inline void ResetClientState() {
  Main::ResetForTests();
  Game::AppListener::ResetForTests();
  Game::DataCenter::ResetForTests();
  Game::GameScreen::ResetForTests();
  Game::ScaleGUI::ResetForTests();
  Game::SoundManager::ResetForTests();
  Game::GameSettings::ResetForTests();
  Game::ToastMessage::GetInstance().Clear();
  Game::ToastMessage::GetInstance().clearRequested = false;
  Game::TopNotice::GetInstance().Clear();
  Game::MapNameBanner::GetInstance().Clear();
  Game::WorldChatBanner::GetInstance().Clear();
  Game::UguiViews::ResetForTests();
  Game::SettingsTab::ResetForTests();
  Game::WindowRegistry::ResetForTests();
  Game::ChatLogView::ResetStoreForTests();
}

// What every whole-client fixture does before its client starts: the process-wide state
// reset, the mid-minute clock, and the start-up screens' game-data load kept to its first
// step, the fonts' renderers, so that the first screen stays (tests of the start-up flow
// remove this loader). EndClientProcess undoes it.
inline void PrepareClientProcess() {
  ResetClientState();
  StartMidMinuteClock();
  Game::DataCenter::SetGameDataLoader(
      [] { Engine::Platform::MainThread::Post([] { Game::GameFont::InitRenderers(); }); });
}
inline void EndClientProcess() {
  ResetClientState();
  Game::Utils::SetClockSource({});
}

// Nothing the frames asked for is still on its way: the image loader threads have no request in
// hand or queued, and no step waits on the main thread's queue.
inline bool NothingLoading() {
  return Game::SizedEntity::IsImageLoaderIdle() && Engine::Platform::MainThread::PendingCount() == 0;
}

// Runs `frame` until what the frames paint has arrived: at least `minFrames`, then until
// `quietFrames` frames in a row ended with nothing loading and `done` holding; at most
// `maxFrames` in all. False if the cap came first. While something loads, each frame leaves the
// loader threads a millisecond.
template <typename FrameFn, typename Condition>
bool FramesUntilSettled(FrameFn frame, int minFrames, int maxFrames, int quietFrames, Condition done) {
  int quiet = 0;
  for (int i = 0; i < maxFrames; ++i) {
    frame();
    const bool settled = NothingLoading() && done();
    quiet = settled ? quiet + 1 : 0;
    if (i + 1 >= minFrames && quiet >= quietFrames) return true;
    if (!settled) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return false;
}

// The frame's pixels, saved in the temporary folder under a name of this process.
inline std::vector<uint8_t> ShotOf(Engine::Platform::HeadlessHost& host, const std::string& name, int& w,
                                   int& h) {
  const std::string path = ::testing::TempDir() + std::to_string(::getpid()) + "-" + name;
  EXPECT_TRUE(host.SaveScreenshot(path));
  return Tests::PixelsOfPng(path, w, h);
}

// The frame against its committed picture, with at most one pixel in `pixelsPerOff` off: for
// scenes whose figures and lights go on with their frames at the machine's speed.
inline void ExpectShotNearFixture(Engine::Platform::HeadlessHost& host, const std::string& name,
                                  size_t pixelsPerOff) {
  int w = 0, h = 0;
  const auto pixels = ShotOf(host, name, w, h);
  const auto diff = Tests::CompareWithFixture(name, w, h, pixels, 8);
  ASSERT_TRUE(diff.loaded) << name;
  EXPECT_LE(diff.pixelsOff, static_cast<size_t>(w) * static_cast<size_t>(h) / pixelsPerOff) << name;
}

// The whole client on a headless screen of the given size.
class ClientTestOn : public ::testing::Test {
 protected:
  ClientTestOn(int32_t width, int32_t height) : host(width, height) {}
  void SetUp() override {
    PrepareClientProcess();
    // Every storage root lives in a temporary folder, never the user's own.
    Engine::Platform::MainThread::InitializeOnLoad();
    folder.emplace("nuvero-client");
    root = std::make_unique<Main>(host);
  }
  void TearDown() override {
    host.End();
    root.reset();
    EndClientProcess();
    // The loader threads must not outlive the data folder.
    Game::SizedEntity::ResetImageLoaderForTests();
    folder.reset();
  }
  // Starts the client and puts a recording input handler on its canvas.
  void StartWithRecordingInput() {
    host.Start(*root);
    ASSERT_TRUE(Main::IsStarted());
    auto* canvas = Main::ActiveCanvas();
    ASSERT_NE(canvas, nullptr);
    auto recorder = std::make_unique<RecordingInput>(canvas);
    input = recorder.get();
    canvas->input = std::move(recorder);
  }
  void Frame() { host.AdvanceFrame(Main::TickSeconds); }
  // Frames until the pictures they ask for have been loaded and painted (FramesUntilSettled:
  // at least `minFrames`, at most `maxFrames`). A test waiting for pictures before a screenshot
  // uses this (or a fixture's Settle built on it) in place of a fixed count of frames: every
  // frame paints the whole screen, the dearest step of a test under the address sanitizer, and a
  // fixed count is either too long or, on a loaded machine, too short for the loader threads.
  bool FramesUntilLoaded(int minFrames, int maxFrames) {
    return FramesUntilSettled([this] { Frame(); }, minFrames, maxFrames, SettledQuietFrames,
                              [] { return true; });
  }
  // The frames in a row with nothing loading after which the pictures count as in: a picture
  // asked for while painting is loaded on a thread and handed over on a later frame.
  static constexpr int SettledQuietFrames = 4;

  std::optional<Tests::TempDataFolder> folder;
  Engine::Platform::HeadlessHost host;
  std::unique_ptr<Main> root;
  RecordingInput* input = nullptr;
};

// The whole client started on a small headless screen that paints with the packaged fonts
// and pictures, in a data folder of its own (the icons it caches must not reach other tests);
// `screen` is its first screen. For tests that compare painted frames.
class PaintedClientTest : public ::testing::Test {
 protected:
  PaintedClientTest(int32_t width, int32_t height, std::string folderName)
      : host(width, height), folderPrefix(std::move(folderName)) {}
  void SetUp() override {
    PrepareClientProcess();
    mainThread = std::make_unique<::TestMainThread>();
    data = std::make_unique<Tests::TempDataFolder>(folderPrefix);
    Engine::Platform::GamePaths::SetAssetsRootOverride(NUVERO_ASSETS_DIR);
    root = std::make_unique<Main>(host);
    host.Start(*root);
    Game::Graphics::CreateFont();
    Game::GameFont::InitRenderers();
    screen = Game::DataCenter::GetInstance().currentScreen;
  }
  void TearDown() override {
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
  void Frames(int32_t n) {
    for (int32_t i = 0; i < n; ++i) host.AdvanceFrame(Main::TickSeconds);
  }
  std::vector<uint8_t> Shot(const std::string& name, int& w, int& h) { return ShotOf(host, name, w, h); }
  // Compares the frame with the committed picture (rewritten when NUVERO_WRITE_FIXTURES is set).
  void ExpectMatchesFixture(const std::string& name) {
    int w = 0, h = 0;
    const auto pixels = Shot(name, w, h);
    ASSERT_FALSE(pixels.empty()) << name;
    const auto diff = Tests::CompareWithFixture(name, w, h, pixels, 8);
    ASSERT_TRUE(diff.loaded) << name;
    EXPECT_EQ(diff.channelsOff, 0u) << name;
  }

  Engine::Platform::HeadlessHost host;
  std::string folderPrefix;
  std::unique_ptr<::TestMainThread> mainThread;
  std::unique_ptr<Tests::TempDataFolder> data;
  std::unique_ptr<Main> root;
  std::shared_ptr<Game::MainScreen> screen;
};

// The whole client on a headless 1280 x 720 screen.
class ClientTest : public ClientTestOn {
 protected:
  ClientTest() : ClientTestOn(1280, 720) {}
};

}  // namespace Nuvero::Testing
