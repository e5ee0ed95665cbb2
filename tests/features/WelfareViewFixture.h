#pragma once

#include <memory>
#include <stdexcept>

#include "data/Caption.h"
#include "data/DataCenter.h"
#include "features/events/views/UguiWelfareViewsRegistration.h"
#include "game/GameWorldFixture.h"
#include "views/UguiViews.h"
#include "views/ViewTestSupport.h"

namespace Nuvero::Game::Testing {

// A window of the welfare group opened on the game world's screen and the view that the welfare
// registration binds to it, with the Vietnamese captions and the test fonts.
class WelfareViewFixture : public GameWorldFixture {
 protected:
  void SetUp() override {
    Resets::Run();
    GameWorldFixture::SetUp();
    UseTestFonts();
    Localization::Caption::LoadVN();
    DataCenter::GetInstance().SetScreen(screen);
    UguiWelfareViewsRegistration::Install();
  }
  void TearDown() override {
    view.reset();
    window.reset();
    Resets::Run();
    DataCenter::GetInstance().SetScreen(nullptr);
    GameWorldFixture::TearDown();
  }
  // Opens the window and returns the view the registry bound to it, refreshed once.
  template <typename TView>
  TView& Bind(const std::shared_ptr<UiContainer>& opened) {
    window = opened;
    screen->OpenWindow(window);
    UguiViews::Update();
    view = UguiViews::BoundViewOf(window.get());
    auto* bound = dynamic_cast<TView*>(view.get());
    if (bound == nullptr) throw std::runtime_error("no view of that kind");
    Tick();
    return *bound;
  }
  // One frame of the view: refreshed, then its islands painted.
  void Tick() {
    view->Tick();
    view->PaintIslands();
  }

  std::shared_ptr<UiContainer> window;
  std::shared_ptr<UguiView<>> view;

 private:
  struct Resets : ViewTest {
    static void Run() { ResetViews(); }
  };
};

}  // namespace Nuvero::Game::Testing
