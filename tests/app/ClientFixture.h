#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "app/AppListener.h"
#include "app/GameCanvas.h"
#include "app/InputHandler.h"
#include "app/Main.h"
#include "app/ScaleGUI.h"
#include "audio/SoundManager.h"
#include "core/MainThread.h"
#include "core/Utils.h"
#include "data/DataCenter.h"
#include "data/GameSettings.h"
#include "game/GameScreen.h"
#include "platform/HeadlessHost.h"
#include "platform/Log.h"
#include "render/GameFont.h"
#include "screens/SettingsTab.h"
#include "support/TempDataFolder.h"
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
}

// The whole client on a headless screen of the given size.
class ClientTestOn : public ::testing::Test {
 protected:
  ClientTestOn(int32_t width, int32_t height) : host(width, height) {}
  void SetUp() override {
    ResetClientState();
    StartMidMinuteClock();
    // Every storage root lives in a temporary folder, never the user's own.
    Engine::Platform::MainThread::InitializeOnLoad();
    folder.emplace("nuvero-client");
    // The start-up screens' game-data load stays off: only its first step, the fonts'
    // renderers, runs. Tests of the start-up flow remove this loader.
    Game::DataCenter::SetGameDataLoader(
        [] { Engine::Platform::MainThread::Post([] { Game::GameFont::InitRenderers(); }); });
    root = std::make_unique<Main>(host);
  }
  void TearDown() override {
    host.End();
    root.reset();
    ResetClientState();
    folder.reset();
    Game::Utils::SetClockSource({});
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

  std::optional<Tests::TempDataFolder> folder;
  Engine::Platform::HeadlessHost host;
  std::unique_ptr<Main> root;
  RecordingInput* input = nullptr;
};

// The whole client on a headless 1280 x 720 screen.
class ClientTest : public ClientTestOn {
 protected:
  ClientTest() : ClientTestOn(1280, 720) {}
};

}  // namespace Nuvero::Testing
