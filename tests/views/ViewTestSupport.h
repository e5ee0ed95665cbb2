/*
 * Runs window views against a plain screen, with a view that counts its calls. A test registers
 * the view factory, opens a window on the screen's stack, then reads the counts through the bound
 * view or the list of views made. Static registries and hooks are reset both before and after a
 * test, because they outlive the fixture object.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "platform/RetainedEventSystem.h"
#include "render/Graphics.h"
#include "render/RenderTestSupport.h"
#include "ui/MainScreen.h"
#include "ui/TabbedWindow.h"
#include "ui/UiWindow.h"
#include "views/UguiControlWidget.h"
#include "views/UguiLayout.h"
#include "views/UguiLoadingProgressBarView.h"
#include "views/UguiPendingElements.h"
#include "views/UguiScrollBar.h"
#include "views/UguiTabBar.h"
#include "views/UguiTabbedWindowView.h"
#include "views/UguiViewRegistry.h"
#include "views/UguiViews.h"
#include "views/UguiWindowView.h"

namespace Nuvero::Game::Testing {

class TestWindow : public FeatureWindow {
 public:
  using FeatureWindow::FeatureWindow;
};
// RegisterCountingViews names only TestWindow, so a window of this type gets no registration of
// its own there.
class DerivedTestWindow : public TestWindow {
 public:
  using TestWindow::TestWindow;
};

// A window view that counts its calls and can be made to fail.
class CountingView : public UguiWindowView<TestWindow> {
 public:
  std::string ViewName() const override { return "Nuvero Test View"; }
  void BuildContent(Node*) override { ++builds; }
  void RefreshFrame(TestWindow&) override {
    if (showFrame) SetFrame(u"Khung", TitleCenter);
  }
  void RefreshContent(TestWindow&) override {
    // Counted before the throw, so a refresh that fails still adds one; rendering and binding
    // count the same way.
    ++refreshes;
    if (throwOnRefresh) throw std::runtime_error("refresh failed");
  }
  void PaintContentIslands(TestWindow&) override {
    ++renders;
    if (throwOnRender) throw std::runtime_error("render failed");
  }
  void OnBind() override {
    ++binds;
    if (throwOnBind) throw std::runtime_error("bind failed");
    // Not reached when throwOnBind is set: binds has gone up by then, but the base class's binding
    // work is left undone.
    UguiWindowView<TestWindow>::OnBind();
  }
  void OnUnbind() override { ++unbinds; }
  void OnShown() override { ++shows; }
  void ForgetBuiltZoom() { builtZoom = -1; }

  int builds = 0, refreshes = 0, renders = 0, binds = 0, unbinds = 0, shows = 0;
  bool showFrame = false, throwOnRefresh = false, throwOnRender = false, throwOnBind = false;
};

// The retained layer, the registry and a plain screen, fresh for each test.
class ViewTest : public RenderTest {
 protected:
  ViewTest() {
    ResetViews();
    screen = std::make_shared<MainScreen>();
    DataCenter::GetInstance().currentScreen = screen;
    // The screen now holds a shared pointer to itself through its own stack, so it can be freed
    // only after TearDown clears that stack.
    screen->windowStack.push_back(screen);
  }
  void TearDown() override {
    // The views go before the retained layer they live on.
    if (screen) screen->windowStack.clear();
    ResetViews();
    RenderTest::TearDown();
  }
  static void ResetViews() {
    UguiViews::ResetForTests();
    UguiViewRegistry::ResetForTests();
    UguiPendingElements::ResetForTests();
    Engine::Platform::RetainedEventSystem::ResetForTests();
    UguiLayout::source = nullptr;
    UguiLayout::versionSource = nullptr;
    UguiLoadingProgressBarView::HideInPlace();
    UguiControlWidgets::ResetForTests();
    UguiScrollBar::ResetForTests();
    UguiTabBar::showsUnreadCounts = nullptr;
  }
  // Registers CountingView for TestWindow; every view made is kept in `made`.
  void RegisterCountingViews() {
    UguiViews::Register<TestWindow>([this] {
      auto view = std::make_shared<CountingView>();
      // Sharing ownership keeps a view's counters readable after its window closes. The factory
      // captures the fixture, so it must not run once the fixture is gone.
      made.push_back(view);
      return view;
    });
  }
  std::shared_ptr<TestWindow> Open() {
    auto window = std::make_shared<TestWindow>(screen.get());
    window->SetWindowSize(100, 80);
    screen->windowStack.push_back(window);
    return window;
  }
  void Close(const std::shared_ptr<UiContainer>& window) { screen->CloseWindow(window.get()); }
  CountingView* ViewOf(const UiContainer& window) {
    // Null when no view is bound or the bound one is of another type. The caller gets no
    // ownership.
    return dynamic_cast<CountingView*>(UguiViews::BoundViewOf(&window).get());
  }

  std::shared_ptr<MainScreen> screen;
  std::vector<std::shared_ptr<CountingView>> made;
};

}  // namespace Nuvero::Game::Testing
