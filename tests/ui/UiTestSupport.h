#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Utils.h"
#include "data/DataCenter.h"
#include "screens/SettingsTab.h"
#include "ui/MainScreen.h"
#include "ui/UiWindow.h"

namespace Nuvero::Game::Testing {

// A settable clock for the press and repeat timings.
class ManualClock {
 public:
  ManualClock() {
    Utils::SetClockSource({[this] { return now; }, [](int64_t) { return int64_t{0}; }});
  }
  ~ManualClock() { Utils::SetClockSource({}); }
  int64_t now = 1'700'000'000'000;
};

// A window that records the clicks, actions and releases that reach it.
class RecordingWindow : public UiWindow {
 public:
  using UiWindow::UiWindow;
  void OnClick(const TouchRegion& region, int32_t x, int32_t y) override {
    log.push_back("click " + std::to_string(region.actionId) + " " + std::to_string(x) + "," +
                  std::to_string(y));
  }
  void OnAction(int32_t actionId, std::any, UiComponent*) override {
    log.push_back("action " + std::to_string(actionId));
  }
  void OnRelease() override { log.push_back("release"); }
  void OnClose() override { log.push_back("close"); }
  std::vector<std::string> log;
};

// A 480 x 270 layout with a screen and a clock.
class UiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    DataCenter::ResetForTests();
    SettingsTab::ResetForTests();
    auto& data = DataCenter::GetInstance();
    data.widthScreen = 480;
    data.heightScreen = 270;
    screen = std::make_shared<MainScreen>();
    screen->Init();
    data.SetScreen(screen);
  }
  void TearDown() override {
    screen.reset();
    SettingsTab::ResetForTests();
    DataCenter::ResetForTests();
  }
  // One tick of every window of the stack, as the frame loop runs it.
  void Tick() {
    for (size_t i = 0; i < screen->windowStack.size(); ++i) {
      auto window = screen->windowStack[i];
      window->RebuildAllTouchRegions();
      window->UpdateAll();
      window->UpdateAllKeys();
    }
  }
  std::shared_ptr<RecordingWindow> Window(int8_t layer, int32_t w = 200, int32_t h = 140) {
    auto window = std::make_shared<RecordingWindow>(screen.get());
    window->layer = layer;
    window->SetWindowSize(w, h);
    return window;
  }

  ManualClock clock;
  std::shared_ptr<MainScreen> screen;
};

}  // namespace Nuvero::Game::Testing
