// The view bases: show, hide, tick and render, the frame request, binding, tab
// pages and the layout against the screen geometry.
#include "ui/ScrollView.h"
#include "views/UguiLabel.h"
#include "views/ViewTestSupport.h"

namespace Nuvero::Game::Testing {
namespace {

// Drives single views by hand, calling Show, BindController, Tick and Render directly and then
// reading the counters kept by CountingView. The usual path is Show, which builds the node tree,
// then BindController, then Tick to bring the nodes in line with the window and the layout. Tabbed
// windows add pages that are built on demand. Checks that nothing was done compare the shared node
// write counter, so the snapshot has to be taken right before the calls in question.
class UguiViewBasesTest : public ViewTest {
 protected:
  // Shows the view before binding, so the node tree exists when the window arrives. The view gets
  // a raw pointer and does not own the window; the test has to keep the window alive.
  std::shared_ptr<CountingView> ShownView(const std::shared_ptr<TestWindow>& window) {
    auto view = std::make_shared<CountingView>();
    view->Show();
    view->BindController(window.get());
    return view;
  }
};

TEST_F(UguiViewBasesTest, ShowOnAShownViewRebuildsOnlyAfterAZoomChange) {
  auto view = std::make_shared<CountingView>();
  view->Show();
  EXPECT_EQ(view->builds, 1);
  EXPECT_EQ(view->shows, 1);
  // Held, so a rebuilt surface cannot be allocated where the old one was.
  std::shared_ptr<Engine::Platform::RetainedNode> surface;
  // Surface() returns a raw pointer, so the owning pointer is looked up among the root's children.
  for (const auto& child : view->Root()->Children()) {
    if (child.get() == view->Surface()) surface = child;
  }
  ASSERT_NE(surface, nullptr);
  view->Show();
  EXPECT_EQ(view->builds, 1);
  EXPECT_EQ(view->Surface(), surface.get());
  // Makes the next Show treat the tree as built for another zoom, without changing the zoom
  // itself.
  view->ForgetBuiltZoom();
  view->Show();
  EXPECT_EQ(view->builds, 2);
  EXPECT_NE(view->Surface(), surface.get());
  // The old surface is detached from the tree and survives only through the pointer held here.
  EXPECT_EQ(surface->Parent(), nullptr);
  // A rebuild is not a second showing: the view was never hidden, so the count stays at 1.
  EXPECT_EQ(view->shows, 1);
  EXPECT_EQ(view->BuiltZoom(), 4);
}

TEST_F(UguiViewBasesTest, AHiddenViewDoesNothingOnTickAndRender) {
  auto window = Open();
  auto view = ShownView(window);
  // Binding may already have refreshed the view, so the count is compared with this value and not
  // with zero.
  const int refreshes = view->refreshes;
  view->Hide();
  EXPECT_FALSE(view->Canvas()->Root().ActiveSelf());
  // Taken after Hide, because hiding writes to the nodes itself.
  const auto writes = Engine::Platform::RetainedNode::Writes();
  view->Tick();
  view->Render();
  EXPECT_EQ(view->refreshes, refreshes);
  EXPECT_EQ(view->renders, 0);
  EXPECT_EQ(Engine::Platform::RetainedNode::Writes(), writes);
}

TEST_F(UguiViewBasesTest, TheFrameShowsOnlyWhenRefreshFrameCallsSetFrame) {
  auto window = Open();
  auto view = ShownView(window);
  view->Tick();
  // The frame is a request renewed on each refresh: a tick in which SetFrame is not called leaves
  // it hidden, also when it was visible before, as the end of the test shows.
  EXPECT_FALSE(view->Frame()->IsVisible());
  view->showFrame = true;
  view->Tick();
  EXPECT_TRUE(view->Frame()->IsVisible());
  EXPECT_EQ(view->Frame()->Width(), 100);
  EXPECT_EQ(view->Frame()->Height(), 80);
  EXPECT_EQ(view->Frame()->Title()->Text(), u"Khung");
  // The screen-coordinate form with the window's own position gives the same frame.
  view->SetFrame(window->GetScreenX(), window->GetScreenY(), 100, 80, u"Khung", 2);
  EXPECT_EQ(view->Frame()->X(), 0);
  EXPECT_EQ(view->Frame()->Y(), 0);
  view->showFrame = false;
  view->Tick();
  EXPECT_FALSE(view->Frame()->IsVisible());
}

TEST_F(UguiViewBasesTest, BindingTheSameWindowTwiceCallsOnBindOnce) {
  auto window = Open();
  auto other = Open();
  auto view = ShownView(window);
  EXPECT_EQ(view->binds, 1);
  view->BindController(window.get());
  EXPECT_EQ(view->binds, 1);
  EXPECT_EQ(view->unbinds, 0);
  // Only a different window causes a change: the old one is unbound once and the new one bound
  // once.
  view->BindController(other.get());
  EXPECT_EQ(view->unbinds, 1);
  EXPECT_EQ(view->binds, 2);
  EXPECT_EQ(view->Window(), other.get());
  // Another container type is a cast failure.
  EXPECT_THROW(view->BindController(screen.get()), std::bad_cast);
  // The layers follow the bound window at the next refresh.
  view->Tick();
  // Window positions are in legacy units, and the layer is placed in pixels at zoom 4.
  EXPECT_EQ(view->ContentLayer()->AnchoredPosition().x, static_cast<float>(other->GetScreenX() * 4));
}

// Adds nothing to its base; it gives the page and view templates below a window type of their own.
class TestTabbedWindow : public TabbedWindow {
 public:
  using TabbedWindow::TabbedWindow;
};

// Counts how often a page is built and refreshed. Build adds exactly one child, so the number of
// children also tells whether the content was created once, twice or thrown away.
class CountingPage : public UguiTabPage<TestTabbedWindow> {
 public:
  using UguiTabPage::UguiTabPage;
  void Build(Node* page) override {
    ++builds;
    UguiDraw::Group(page, "content", 0, 0);
  }
  void Refresh(TestTabbedWindow&) override { ++refreshes; }
  int builds = 0;
  int refreshes = 0;
};

class TabbedView : public UguiTabbedWindowView<TestTabbedWindow> {
 public:
  std::string ViewName() const override { return "Nuvero Tabbed Test View"; }
  // The raw pointers are taken before the moves, which leave a and b empty. The view owns the
  // pages, so first and second are valid only as long as it keeps them.
  void AddTabPages() override {
    auto a = std::make_unique<CountingPage>("first", 0);
    auto b = std::make_unique<CountingPage>("second", 1);
    first = a.get();
    second = b.get();
    AddTabPage(std::move(a));
    AddTabPage(std::move(b));
  }
  CountingPage* first = nullptr;
  CountingPage* second = nullptr;
};

TEST_F(UguiViewBasesTest, ATabPageIsBuiltWhenFirstSelectedAndThenKept) {
  auto window = std::make_shared<TestTabbedWindow>(screen.get());
  window->tabs = std::make_shared<OptionList>(1, std::vector<std::u16string>{u"Một", u"Hai"});
  window->tabStrip = std::make_shared<ScrollView>(0, 10, 10, 200, 25, 60, 2);
  auto view = std::make_shared<TabbedView>();
  view->Show();
  view->BindController(window.get());
  // No tick was needed: binding alone already builds the page of the selected tab, index 0.
  EXPECT_EQ(view->first->builds, 1);
  EXPECT_EQ(view->second->builds, 0);
  // The second page has a root node before its content is built, and that root stays inactive
  // until the tab is selected.
  EXPECT_FALSE(view->second->Root()->ActiveSelf());
  window->tabs->selectedIndex = 1;
  view->Tick();
  EXPECT_EQ(view->second->builds, 1);
  EXPECT_TRUE(view->second->IsShown());
  EXPECT_FALSE(view->first->IsShown());
  EXPECT_FALSE(view->first->Root()->ActiveSelf());
  // The hidden page keeps its content, so going back to it below needs no second build.
  ASSERT_EQ(view->first->Root()->Children().size(), 1u);
  window->tabs->selectedIndex = 0;
  view->Tick();
  EXPECT_EQ(view->first->builds, 1);
  EXPECT_EQ(view->Pages().size(), 2u);
  EXPECT_TRUE(view->Frame()->IsVisible());
  EXPECT_TRUE(view->TabStrip()->IsVisible());
}

TEST_F(UguiViewBasesTest, AViewScaleOfZeroGivesTheSmallestCanvasScale) {
  // The layout comes from a replaceable static function, which lets the test choose the scales
  // without a real screen.
  UguiLayout::source = [] {
    UguiLayout l;
    l.viewScaleX = 0;
    l.viewScaleY = 0.5f;
    return l;
  };
  auto view = std::make_shared<CountingView>();
  view->Show();
  // The canvas scale is the reciprocal of viewScaleX. With 0 there is no reciprocal, so the lower
  // limit of 0.01 is used.
  EXPECT_FLOAT_EQ(view->Canvas()->ScaleFactorFor(0, 0), 0.01f);
  EXPECT_FLOAT_EQ(view->Surface()->Scale().x, 0.25f);
  // With no usable x scale the y scale of 0.5 is not applied either, and both axes keep 1 / zoom =
  // 0.25.
  EXPECT_FLOAT_EQ(view->Surface()->Scale().y, 0.25f);
  UguiLayout::source = [] {
    UguiLayout l;
    l.viewScaleX = 0.5f;
    l.viewScaleY = 0.25f;
    l.viewOriginX = 10;
    l.viewOriginY = 20;
    return l;
  };
  // The new layout is picked up by a tick, without showing or building the view again.
  view->Tick();
  EXPECT_FLOAT_EQ(view->Canvas()->ScaleFactorFor(0, 0), 2.0f);
  // The canvas has one scale for both axes, taken from x. The surface corrects y by 0.25 / 0.5, so
  // 0.25 becomes 0.125.
  EXPECT_FLOAT_EQ(view->Surface()->Scale().y, 0.125f);
  // The origin is divided by the canvas scale of 2: 10 becomes 5, and 20 becomes 10, negated
  // because the node's y axis points up.
  EXPECT_FLOAT_EQ(view->Root()->AnchoredPosition().x, 5.0f);
  EXPECT_FLOAT_EQ(view->Root()->AnchoredPosition().y, -10.0f);
  EXPECT_FLOAT_EQ(view->Root()->SizeDelta().x, 960.0f);
  // An unchanged layout writes nothing.
  const auto writes = Engine::Platform::RetainedNode::Writes();
  view->SyncLayout();
  EXPECT_EQ(Engine::Platform::RetainedNode::Writes(), writes);
}

}  // namespace
}  // namespace Nuvero::Game::Testing
