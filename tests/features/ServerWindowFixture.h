#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/Message.h"
#include "game/GameWorldFixture.h"
#include "render/Graphics.h"
#include "render/RecordingDrawTarget.h"

namespace Nuvero::Game::Testing {

// A window that the server opens with its message, on a 480 x 270 screen with the test fonts,
// opened as the screen's top window; PaintLog records one painted frame.
template <class TWindow>
class ServerWindowFixture : public GameWorldFixture {
 protected:
  void SetUp() override {
    GameWorldFixture::SetUp();
    UseTestFonts();
    auto& data = DataCenter::GetInstance();
    data.SetScreen(screen);
    oldScreenSize = {data.widthScreen, data.heightScreen};
    data.widthScreen = 480;
    data.heightScreen = 270;
  }
  void TearDown() override {
    window.reset();
    screen->windowStack.clear();
    auto& data = DataCenter::GetInstance();
    data.SetScreen(nullptr);
    data.widthScreen = oldScreenSize.first;
    data.heightScreen = oldScreenSize.second;
    GameWorldFixture::TearDown();
  }

  void OpenWindowOf(const std::vector<uint8_t>& payload) {
    Message msg(122, payload);
    window = std::make_shared<TWindow>(screen.get(), msg);
    screen->OpenWindow(window);
    screen->topWindow = window.get();
  }
  // Every draw call of one painted frame.
  std::vector<std::string> PaintLog() {
    RecordingDrawTarget target{true};
    Graphics g(&target);
    g.BeginFrame({1920, 1080}, {0, 0}, {1, 1});
    g.ResetClip();
    window->Paint(g);
    g.EndFrame();
    return target.Log();
  }

  std::shared_ptr<TWindow> window;
  std::pair<int32_t, int32_t> oldScreenSize;
};

}  // namespace Nuvero::Game::Testing
