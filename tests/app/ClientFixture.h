#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "app/InputHandler.h"
#include "app/Main.h"
#include "core/Utils.h"
#include "data/DataCenter.h"
#include "game/GameScreen.h"
#include "platform/HeadlessHost.h"
#include "platform/Log.h"
#include "support/TempDataFolder.h"
#include "ui/ScreenNotices.h"
#include "views/UguiViews.h"

class TestMainThread;

namespace Nuvero::Game {
class MainScreen;
}

namespace Nuvero::Testing {

// Records what the root object hands the input handler, in canvas pixels and
// host key codes.
class RecordingInput : public Game::InputHandler {
 public:
  using InputHandler::InputHandler;
  void PointerPressed(Vector2Int p) override;
  void PointerDragged(Vector2Int p) override;
  void PointerReleased(Vector2Int p) override;
  void KeyPressed(int32_t key) override;
  void KeyReleased(int32_t key) override;
  void CharacterTyped(char16_t c) override;

  std::vector<std::string> Take();
  std::vector<std::string> log;

 private:
  static std::string Xy(Vector2Int p);
  void Add(std::string s);
};

// Captures the log lines at one level.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  int Count(Engine::Platform::LogLevel level, std::string_view containing = "");

 private:
  std::mutex mutex_;
  std::vector<std::pair<Engine::Platform::LogLevel, std::string>> lines_;
  Engine::Platform::Log::Sink old_;
};

// The device clock runs in real time from the middle of a minute (second 30 of
// 2023-11-14 22:13 UTC), so the greeting's restart at each whole minute never
// falls inside a test. Undone with Utils::SetClockSource({}).
void StartMidMinuteClock();

void ResetClientState();

// What every whole-client fixture does before its client starts: the process-wide state
// reset, the mid-minute clock, and the start-up screens' game-data load kept to its first
// step, the fonts' renderers, so that the first screen stays (tests of the start-up flow
// remove this loader). EndClientProcess undoes it.
void PrepareClientProcess();
void EndClientProcess();

// Nothing the frames asked for is still on its way: the image loader threads have no request in
// hand or queued, and no step waits on the main thread's queue.
bool NothingLoading();

// The client's side of the game connection is quiet: nothing queued to send or being written, no
// server frame half read, and every event received from the server dispatched (true without a
// connection). A reply still between the server's socket and the client's reader is not seen:
// a settle asks for this over several frames in a row.
bool ClientNetworkQuiet();

// How long a settle waits at most, whatever its count of frames: a frame under the address
// sanitizer on a loaded machine can take a tenth of a second or more.
inline constexpr std::chrono::seconds SettleTimeLimit{20};

// Runs `frame` until what the frames paint has arrived: at least `minFrames`, then until
// `quietFrames` frames in a row ended with nothing loading and `done` holding; at most
// `maxFrames` in all and SettleTimeLimit. False if a limit came first. While something loads or
// `done` fails, each frame leaves the loader and network threads a millisecond.
template <typename FrameFn, typename Condition>
bool FramesUntilSettled(FrameFn frame, int minFrames, int maxFrames, int quietFrames, Condition done) {
  const auto deadline = std::chrono::steady_clock::now() + SettleTimeLimit;
  int quiet = 0;
  for (int i = 0; i < maxFrames; ++i) {
    frame();
    const bool settled = NothingLoading() && done();
    quiet = settled ? quiet + 1 : 0;
    if (i + 1 >= minFrames && quiet >= quietFrames) return true;
    if (std::chrono::steady_clock::now() >= deadline) return false;
    if (!settled) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return false;
}

// The frame's pixels, saved in the temporary folder under a name of this process.
std::vector<uint8_t> ShotOf(Engine::Platform::HeadlessHost& host, const std::string& name, int& w, int& h);

// The frame against its committed picture, with at most one pixel in `pixelsPerOff` off: for
// scenes whose figures and lights go on with their frames at the machine's speed.
void ExpectShotNearFixture(Engine::Platform::HeadlessHost& host, const std::string& name,
                           size_t pixelsPerOff);

// The whole client on a headless screen of the given size.
class ClientTestOn : public ::testing::Test {
 protected:
  ClientTestOn(int32_t width, int32_t height);
  ~ClientTestOn() override;
  void SetUp() override;
  void TearDown() override;
  // Starts the client and puts a recording input handler on its canvas.
  void StartWithRecordingInput();
  void Frame();
  // Frames until the pictures they ask for have been loaded and painted and the network is quiet
  // (FramesUntilSettled: at least `minFrames`, at most `maxFrames`). A test waiting for pictures
  // before a screenshot uses this (or a fixture's Settle built on it) in place of a fixed count of
  // frames: every frame paints the whole screen, the dearest step of a test under the address
  // sanitizer, and a fixed count is either too long or, on a loaded machine, too short for the
  // loader threads and the server's answers.
  bool FramesUntilLoaded(int minFrames, int maxFrames);
  // Nothing on its way between the client and the server: ClientNetworkQuiet, and for a fixture
  // with a server of its own, that server has answered everything it read.
  virtual bool NetworkQuiet() const;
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
  PaintedClientTest(int32_t width, int32_t height, std::string folderName);
  ~PaintedClientTest() override;
  void SetUp() override;
  void TearDown() override;
  void Frames(int32_t n);
  std::vector<uint8_t> Shot(const std::string& name, int& w, int& h);
  // Compares the frame with the committed picture (rewritten when NUVERO_WRITE_FIXTURES is set).
  void ExpectMatchesFixture(const std::string& name);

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
  ClientTest();
};

}  // namespace Nuvero::Testing
