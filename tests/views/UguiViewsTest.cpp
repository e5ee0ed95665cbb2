// The view registry: binding by exact type, pooling, release, the master
// switch, failures and the refresh after input.
#include "game/GameScreen.h"
#include "platform/RetainedBehaviour.h"
#include "ui/LoadingProgressBar.h"
#include "views/ViewTestSupport.h"

namespace Nuvero::Game::Testing {
namespace {

// Checks how the registry pairs windows on the screen's stack with pooled views. Tests change the
// stack with Open and Close, then call UguiViews::Update, which releases views of windows that
// have left, binds views to new ones and refreshes the bound ones. PaintInPlaceOf then draws a
// window through its view, or returns false when the window has to paint itself. Stack changes
// take effect only at the next Update, so the order of these calls matters. The views produced by
// the registered factory are collected in made, which shows whether a view was created or reused.
class UguiViewsTest : public ViewTest {};

TEST_F(UguiViewsTest, ASubclassOfARegisteredTypeGetsNoView) {
  RegisterCountingViews();
  auto derived = std::make_shared<DerivedTestWindow>(screen.get());
  // Pushed by hand, since the window is of a derived type. The lookup compares the exact type, so
  // the registration for the base class must not match.
  screen->windowStack.push_back(derived);
  UguiViews::Update();
  EXPECT_EQ(UguiViews::BoundCount(), 0u);
  Graphics g;
  // False tells the caller that the window still has to paint itself.
  EXPECT_FALSE(UguiViews::PaintInPlaceOf(*derived, g));
  // The factory was not even called, so no view was made and then discarded.
  EXPECT_TRUE(made.empty());
  EXPECT_FALSE(UguiViews::HasView(typeid(DerivedTestWindow)));
  EXPECT_TRUE(UguiViews::HasView(typeid(TestWindow)));
}

TEST_F(UguiViewsTest, TwoWindowsGetTwoViewsAndTheNextWindowReusesTheViewReleasedLast) {
  RegisterCountingViews();
  auto first = Open();
  auto second = Open();
  UguiViews::Update();
  ASSERT_EQ(made.size(), 2u);
  EXPECT_NE(ViewOf(*first), ViewOf(*second));
  CountingView* secondView = ViewOf(*second);
  // The windows are closed in separate updates to fix the order of release: the first window's
  // view enters the pool before the second's. The pool hands out the latest entry first, so the
  // third window must get secondView.
  Close(first);
  UguiViews::Update();
  Close(second);
  UguiViews::Update();
  EXPECT_EQ(UguiViews::BoundCount(), 0u);
  EXPECT_FALSE(made[0]->IsShown());
  EXPECT_FALSE(made[1]->IsShown());
  auto third = Open();
  UguiViews::Update();
  // Still two views, so the third window was served from the pool without calling the factory.
  EXPECT_EQ(made.size(), 2u);
  EXPECT_EQ(ViewOf(*third), secondView);
  EXPECT_EQ(secondView->Window(), third.get());
}

TEST_F(UguiViewsTest, AWindowThatLeavesAndOneOpenedTheNextFrameShareTheViewRebound) {
  RegisterCountingViews();
  auto first = Open();
  UguiViews::Update();
  CountingView* view = ViewOf(*first);
  ASSERT_NE(view, nullptr);
  Close(first);
  UguiViews::Update();
  EXPECT_FALSE(view->IsShown());
  auto second = Open();
  UguiViews::Update();
  EXPECT_EQ(ViewOf(*second), view);
  EXPECT_TRUE(view->IsShown());
  EXPECT_EQ(view->Window(), second.get());
  // The first window is still held by the test when it is released, so the view is unbound from it
  // in the normal way.
  EXPECT_EQ(view->unbinds, 1);
  EXPECT_EQ(view->binds, 2);
  // Reuse only binds again; the node tree from the first showing is kept.
  EXPECT_EQ(view->builds, 1);
}

TEST_F(UguiViewsTest, AWindowDestroyedAfterLeavingTheStackIsReleasedWithoutBeingRead) {
  RegisterCountingViews();
  auto first = Open();
  UguiViews::Update();
  CountingView* view = ViewOf(*first);
  Close(first);
  // Close takes the window off the stack and this drops the last reference, so the window is gone
  // before the registry notices.
  first.reset();
  UguiViews::Update();
  EXPECT_EQ(UguiViews::BoundCount(), 0u);
  // Unbinding would hand the view a window that no longer exists, so the step is skipped and only
  // the pointer is cleared.
  EXPECT_EQ(view->unbinds, 0);
  EXPECT_EQ(view->Window(), nullptr);
  auto second = Open();
  UguiViews::Update();
  EXPECT_EQ(ViewOf(*second), view);
  // Binding the pooled view to a new window must not make up for the skipped unbind.
  EXPECT_EQ(view->unbinds, 0);
}

TEST_F(UguiViewsTest, AWindowFreedDuringTheFrameIsNoLongerReadByItsStillBoundView) {
  RegisterCountingViews();
  auto window = Open();
  // A position away from the origin, so that the fallback to (0, 0) further down can be told apart
  // from the window's real place.
  window->SetXY(30, 40);
  UguiViews::Update();
  CountingView* view = ViewOf(*window);
  ASSERT_NE(view, nullptr);
  // Makes each refresh request a frame, so the late phase below does real work while the window is
  // gone.
  view->showFrame = true;
  EXPECT_EQ(view->Window(), window.get());
  EXPECT_EQ(view->ContentOrigin(), std::make_pair(window->GetScreenX(), window->GetScreenY()));
  // Freed by the tick: the view stays bound until the next update, and the
  // late phase still refreshes its elements.
  Close(window);
  window.reset();
  EXPECT_EQ(UguiViews::BoundCount(), 1u);
  // The view notices by itself that its window has been destroyed. It reports null and a zero
  // origin while the registry still counts it as bound.
  EXPECT_EQ(view->Window(), nullptr);
  EXPECT_EQ(view->ContentOrigin(), std::make_pair(0, 0));
  // Runs between the destruction and the next update, when the view is still bound but has no
  // window to read.
  Engine::Platform::RetainedBehaviour::RunLatePhase();
  UguiViews::Update();
  EXPECT_EQ(UguiViews::BoundCount(), 0u);
  EXPECT_EQ(view->unbinds, 0);
  // A new window at the freed one's address is bound afresh.
  auto next = Open();
  UguiViews::Update();
  EXPECT_EQ(ViewOf(*next), view);
  EXPECT_EQ(view->Window(), next.get());
}

TEST_F(UguiViewsTest, TheMasterSwitchReleasesEveryViewAndBindsThemAgain) {
  RegisterCountingViews();
  auto window = Open();
  UguiViews::Update();
  ASSERT_EQ(UguiViews::BoundCount(), 1u);
  UguiViews::SetEnabled(false);
  // The switch is followed by an update before the count is checked, as views are released and
  // bound during Update.
  UguiViews::Update();
  EXPECT_EQ(UguiViews::BoundCount(), 0u);
  Graphics g;
  EXPECT_FALSE(UguiViews::PaintInPlaceOf(*window, g));
  // A paint request while the layer is off must not bind a view on the side.
  EXPECT_EQ(UguiViews::BoundCount(), 0u);
  // The window never left the stack, so the next update finds it again and binds it without
  // further help.
  UguiViews::SetEnabled(true);
  UguiViews::Update();
  EXPECT_EQ(UguiViews::BoundCount(), 1u);
  EXPECT_TRUE(UguiViews::PaintInPlaceOf(*window, g));
}

TEST_F(UguiViewsTest, TheLoadingBarViewIsHiddenWheneverTheGameScreenHasNoLoadingBar) {
  Graphics g;
  // Belongs to the test's own screen, not to the game screen.
  auto shown = std::make_shared<LoadingProgressBar>(screen.get());
  // Not the game screen, also while the layer is off.
  ASSERT_TRUE(UguiLoadingProgressBarView::RenderInPlace(shown.get(), g));
  UguiViews::SetEnabled(false);
  UguiViews::Update();
  EXPECT_FALSE(UguiLoadingProgressBarView::IsShownInPlace());
  UguiViews::SetEnabled(true);

  auto game = GameScreen::GetInstance();
  // From here on the game screen is current. The old screen has to be put back at the end, or
  // later tests would run against this one.
  DataCenter::GetInstance().currentScreen = game;
  game->loadingBar.reset();
  // The view draws the bar it is given, even though the game screen has none. It is the following
  // update that compares with the game screen and hides it.
  ASSERT_TRUE(UguiLoadingProgressBarView::RenderInPlace(shown.get(), g));
  UguiViews::Update();
  EXPECT_FALSE(UguiLoadingProgressBarView::IsShownInPlace());

  // Now the game screen owns a bar, so the view has to survive the update instead of being hidden.
  game->loadingBar = std::make_shared<LoadingProgressBar>(game.get());
  ASSERT_TRUE(UguiLoadingProgressBarView::RenderInPlace(game->loadingBar.get(), g));
  UguiViews::Update();
  EXPECT_TRUE(UguiLoadingProgressBarView::IsShownInPlace());
  // The bar was created with a raw pointer to the game screen, so it is dropped before that screen
  // is reset.
  game->loadingBar.reset();
  DataCenter::GetInstance().currentScreen = screen;
  GameScreen::ResetForTests();
}

TEST_F(UguiViewsTest, ARefreshThatThrowsLeavesTheOtherViewsRefreshed) {
  RegisterCountingViews();
  auto first = Open();
  auto second = Open();
  UguiViews::Update();
  // The failing view belongs to the window opened first, while the second is expected to be
  // refreshed exactly once more in the same update.
  ViewOf(*first)->throwOnRefresh = true;
  const int before = ViewOf(*second)->refreshes;
  UguiViews::Update();
  EXPECT_EQ(ViewOf(*second)->refreshes, before + 1);
  // A failed refresh does not unbind the view; it stays with its window.
  EXPECT_EQ(UguiViews::BoundCount(), 2u);
}

TEST_F(UguiViewsTest, ARenderThatThrowsMakesTheWindowPaintItselfForThatFrameOnly) {
  RegisterCountingViews();
  auto window = Open();
  UguiViews::Update();
  Graphics g;
  // The exception stays inside PaintInPlaceOf and turns into false, so the caller falls back to
  // the window's own painting.
  ViewOf(*window)->throwOnRender = true;
  EXPECT_FALSE(UguiViews::PaintInPlaceOf(*window, g));
  // The view is still bound after the failure, and the next frame uses it again.
  ViewOf(*window)->throwOnRender = false;
  UguiViews::Update();
  EXPECT_TRUE(UguiViews::PaintInPlaceOf(*window, g));
}

TEST_F(UguiViewsTest, AFailedBindingIsContainedAndTheFrameStillReleasesAndRefreshes) {
  bool failNext = false;
  // failNext is captured by reference but read only when a view is made. Setting it later affects
  // new views, while a view already in the pool keeps throwOnBind false.
  UguiViews::Register<TestWindow>([this, &failNext] {
    auto view = std::make_shared<CountingView>();
    view->throwOnBind = failNext;
    made.push_back(view);
    return view;
  });
  auto kept = Open();
  auto leaving = Open();
  UguiViews::Update();
  ASSERT_EQ(UguiViews::BoundCount(), 2u);
  const int keptRefreshes = ViewOf(*kept)->refreshes;
  Close(leaving);
  UguiViews::Update();  // pools the leaving window's view
  // Set after the pool has been filled, so only a newly made view can fail.
  failNext = true;
  auto reusing = Open();
  auto failing = Open();
  // The pooled view binds the first new window; the view made for the second
  // fails to bind.
  UguiViews::Update();
  // The kept window and the one that took the pooled view. The failed binding adds nothing to the
  // count.
  EXPECT_EQ(UguiViews::BoundCount(), 2u);
  EXPECT_EQ(UguiViews::BoundViewOf(failing.get()), nullptr);
  // Two updates have run since the count was taken. The second is the one with the failed binding,
  // and it still refreshed this view.
  EXPECT_EQ(ViewOf(*kept)->refreshes, keptRefreshes + 2);
  Graphics g;
  // The failed window paints itself this frame.
  EXPECT_FALSE(UguiViews::PaintInPlaceOf(*failing, g));
  EXPECT_TRUE(UguiViews::PaintInPlaceOf(*reusing, g));
}

TEST_F(UguiViewsTest, InputInAFrameMakesViewsDrawnAfterItRefreshAgain) {
  RegisterCountingViews();
  auto window = Open();
  UguiViews::Update();
  CountingView* view = ViewOf(*window);
  Graphics g;
  int refreshes = view->refreshes;
  // Without input the paint uses the state from the last update and does not refresh again.
  ASSERT_TRUE(UguiViews::PaintInPlaceOf(*window, g));
  EXPECT_EQ(view->refreshes, refreshes);
  // Input may have changed the window after the update, so the next paint has to refresh the view
  // before drawing it.
  UguiViews::NoteInputHandled();
  ASSERT_TRUE(UguiViews::PaintInPlaceOf(*window, g));
  EXPECT_EQ(view->refreshes, refreshes + 1);
  // The next frame without input keeps the state of its update.
  UguiViews::Update();
  // Update itself refreshes the view, so the count is read again. The paint that follows must add
  // nothing, because the note about input lasts only until the next update.
  refreshes = view->refreshes;
  ASSERT_TRUE(UguiViews::PaintInPlaceOf(*window, g));
  EXPECT_EQ(view->refreshes, refreshes);
}

TEST_F(UguiViewsTest, TheInputQuestionsFollowTheEventSystem) {
  using Engine::Platform::RetainedEventSystem;
  using Engine::Platform::RetainedInteractive;
  // Both questions may be asked before Initialize and then answer false.
  EXPECT_FALSE(UguiViews::IsPointerOverInteractiveView());
  EXPECT_FALSE(UguiViews::IsTextInputFocused());
  UguiViews::Initialize();
  auto* events = RetainedEventSystem::Current();
  ASSERT_NE(events, nullptr);
  EXPECT_EQ(events->Name(), "Nuvero EventSystem");

  auto root = Engine::Platform::RetainedNode::Create("field", nullptr);
  auto* field = root->AddBehaviour<RetainedInteractive>();
  // Being selected is not enough. The answer is true only while the selected element is a text
  // field, accepts input and is active, and the steps below switch off one condition at a time.
  events->SetSelected(root);
  EXPECT_FALSE(UguiViews::IsTextInputFocused());
  field->isTextField = true;
  EXPECT_TRUE(UguiViews::IsTextInputFocused());
  field->acceptsInput = false;
  EXPECT_FALSE(UguiViews::IsTextInputFocused());
  field->acceptsInput = true;
  root->SetActive(false);
  EXPECT_FALSE(UguiViews::IsTextInputFocused());
  // The node goes away while it is still the selected one, and the question has to cope with that.
  root.reset();
  EXPECT_FALSE(UguiViews::IsTextInputFocused());
}

TEST_F(UguiViewsTest, AnInteractiveElementOfAShownViewCatchesThePointer) {
  RegisterCountingViews();
  auto window = Open();
  UguiViews::Update();
  CountingView* view = ViewOf(*window);
  // A 40 x 40 pixel button at the surface's top-left (scale 1 layout at zoom 4:
  // surface pixels map to screen pixels one to one).
  auto* button = UguiPanel::CreateImage("button", view->Surface());
  UguiPanel::AnchorToTopLeft(button->Node(), {0, 1});
  button->Node()->SetSizeDelta({40, 40});
  button->SetRaycastTarget(true);
  Engine::Platform::RetainedRenderer::GetInstance().SetTargetSize(3840, 2160);
  // Inside the 40 x 40 button, yet the pointer is not caught: a raycast target counts only once it
  // also has an interactive behaviour.
  Engine::Platform::RetainedEventSystem::SetPointer({10, 10});
  EXPECT_FALSE(UguiViews::IsPointerOverInteractiveView());
  button->Node()->AddBehaviour<Engine::Platform::RetainedInteractive>();
  EXPECT_TRUE(UguiViews::IsPointerOverInteractiveView());
  // x 50 lies beyond the button's right edge at 40.
  Engine::Platform::RetainedEventSystem::SetPointer({50, 10});
  EXPECT_FALSE(UguiViews::IsPointerOverInteractiveView());
  // Moved back over the button first, so the last result is due to the closed window's hidden view
  // and not to the pointer's position.
  Engine::Platform::RetainedEventSystem::SetPointer({10, 10});
  Close(window);
  UguiViews::Update();
  EXPECT_FALSE(UguiViews::IsPointerOverInteractiveView());
}

}  // namespace
}  // namespace Nuvero::Game::Testing
