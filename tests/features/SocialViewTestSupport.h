/*
 * Sets up and clears the world for tests that bind views and widgets straight to windows and
 * controls. SetUp empties the retained layer and the view registry before the chat world is built,
 * and TearDown releases things in roughly the reverse order. ViewOf and WidgetOf create, bind and
 * keep what a test inspects, so the references they return hold until TearDown.
 */
#pragma once

#include <memory>
#include <vector>

#include "ChatTestSupport.h"
#include "data/DataCenter.h"
#include "features/social/views/UguiSocialViewsRegistration.h"
#include "views/UguiControlWidget.h"
#include "views/UguiView.h"
#include "views/ViewElementSupport.h"

namespace Nuvero::Game::Testing {

// The chat test's world with a clean retained layer and view registry, and views bound to
// windows and widgets bound to controls made by the test.
class SocialViewTest : public ChatTest {
 protected:
  struct RetainedResets : RenderTest {
    static void Run() { ResetAll(); }
  };
  struct ViewResets : ViewTest {
    static void Run() { ResetViews(); }
  };

  void SetUp() override {
    RetainedResets::Run();
    ViewResets::Run();
    ChatTest::SetUp();
    DataCenter::GetInstance().currentScreen = game;
    UguiSocialViewsRegistration::ResetForTests();
  }
  void TearDown() override {
    // Views and widgets go first, while the screen and the chat world they were bound in still
    // stand.
    views.clear();
    widgets.clear();
    UguiSocialViewsRegistration::ResetForTests();
    ViewResets::Run();
    DataCenter::GetInstance().currentScreen.reset();
    ChatTest::TearDown();
    RetainedResets::Run();
  }
  template <typename TView, typename TWindow>
  TView& ViewOf(TWindow& window) {
    auto view = std::make_shared<TView>();
    view->Show();
    view->BindController(&window);
    views.push_back(view);
    return *view;
  }
  template <typename TWidget, typename TControl>
  TWidget& WidgetOf(TControl& control) {
    auto widget = std::make_unique<TWidget>(root.get());
    widget->Bind(&control);
    widget->Refresh();
    // Taken before the move: the widget stays at its heap address, so the reference survives the
    // vector's growth.
    TWidget& out = *widget;
    widgets.push_back(std::move(widget));
    return out;
  }

  std::shared_ptr<Engine::Platform::RetainedNode> root =
      Engine::Platform::RetainedNode::Create("root", nullptr);
  std::vector<std::shared_ptr<UguiView<>>> views;
  std::vector<std::unique_ptr<UguiControlWidget<>>> widgets;
};

}  // namespace Nuvero::Game::Testing
