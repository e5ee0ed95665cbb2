#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "ui/Button.h"
#include "ui/Popup.h"
#include "ui/SlideInAnimator.h"
#include "ui/TabbedWindow.h"
#include "ui/TextBox.h"
#include "ui/ValueTween.h"
#include "ui/VirtualKeyboard.h"
#include "ui/WindowDragHandle.h"

namespace Nuvero::Game::Testing {
namespace {

// A control with one region over itself that records clicks and releases.
class Probe : public UiControl {
 public:
  Probe(int32_t x, int32_t y, UiContainer* owner, std::vector<std::string>& out, std::string id)
      : UiControl(x, y, 20, 10, owner), log(out), name(std::move(id)) {}
  void CreateTouchRegions(std::vector<TouchRegion>& regions) override {
    regions.emplace_back(7, 0, 0, width, height, nullptr, this);
  }
  void OnClick(const TouchRegion& r, int32_t x, int32_t y) override {
    log.push_back(name + " click " + std::to_string(r.actionId) + " " + std::to_string(x) + "," +
                  std::to_string(y));
  }
  void OnRelease() override { log.push_back(name + " release"); }
  std::vector<std::string>& log;
  std::string name;
};

using UiContainerTest = UiTest;

TEST_F(UiContainerTest, PressClickAndReleaseRouting) {
  auto window = Window(3);  // at (140, 65)
  std::vector<std::string> log;
  auto below = std::make_shared<Probe>(10, 40, window.get(), log, "below");
  auto above = std::make_shared<Probe>(15, 40, window.get(), log, "above");
  window->AddControl(below);
  window->AddControl(above);
  window->AddControl(above);               // no second entry
  ASSERT_EQ(window->controls.size(), 3u);  // the close button and the two probes
  screen->OpenWindow(window);
  Tick();
  // Regions of a control are kept in the window's coordinates.
  EXPECT_EQ(above->touchRegions->regions[0].left, 140);

  // The overlap goes to the later control, which moves to the end and has the focus.
  window->OnPointerPressed(140 + 17, 65 + 42);
  EXPECT_TRUE(above->hasFocus);
  EXPECT_EQ(window->controls.back(), above);
  window->OnPointerReleased(140 + 18, 65 + 43);
  EXPECT_EQ(log, (std::vector<std::string>{"above click 7 3,3", "above release"}));

  // A release outside the pressed region: no click, but the release runs.
  log.clear();
  Tick();
  window->OnPointerPressed(140 + 12, 65 + 42);
  EXPECT_TRUE(below->hasFocus);
  EXPECT_FALSE(above->hasFocus);
  window->OnPointerReleased(0, 0);
  EXPECT_EQ(log, (std::vector<std::string>{"below release"}));

  // Nothing pressed: the window's own release.
  window->OnPointerReleased(0, 0);
  EXPECT_EQ(window->log, (std::vector<std::string>{"release"}));
}

TEST_F(UiContainerTest, APressElsewhereClosesThePopupAndClearsTheFocus) {
  auto window = Window(3);
  auto popup = std::make_shared<Popup>(0, 0, 10, 10, window.get());
  window->popup = popup;
  window->AddControl(popup);
  auto box = window->AddTextBox(10, 40, 50, u"", window.get(), 0);
  box->hasFocus = true;
  Tick();
  window->OnPointerPressed(0, 0);
  EXPECT_EQ(window->popup, nullptr);
  EXPECT_FALSE(box->hasFocus);
  EXPECT_EQ(std::find(window->controls.begin(), window->controls.end(), popup), window->controls.end());
}

TEST_F(UiContainerTest, ButtonActionsReachOnClickOrOnActionAndStandardIdsCloseLayers) {
  auto feature = Window(1);
  auto window = Window(3);
  screen->OpenWindow(feature);
  screen->OpenWindow(window);
  auto plain = window->AddButton(10, 40, u"", window.get(), 42, 7);
  auto carrying = window->AddButton(10, 70, u"", window.get(), 43, 7);
  carrying->actionData = 5;
  plain->OnClick({}, 0, 0);
  carrying->OnClick({}, 0, 0);
  EXPECT_EQ(window->log, (std::vector<std::string>{"click 42 0,0", "action 43"}));
  // -2 is no standard id on a window; -6 closes layer 1.
  window->DispatchAction(-2, {}, plain.get());
  EXPECT_EQ(window->log.back(), "click -2 0,0");
  window->DispatchAction(-6, {}, plain.get());
  EXPECT_FALSE(screen->HasWindow(feature.get()));
  EXPECT_TRUE(screen->HasWindow(window.get()));
  // An action from something that is no control is ignored.
  window->DispatchAction(-7, {}, window.get());
  EXPECT_TRUE(screen->HasWindow(window.get()));
  window->DispatchAction(-7, {}, plain.get());
  EXPECT_FALSE(screen->HasWindow(window.get()));
  EXPECT_EQ(window->log.back(), "close");
}

TEST_F(UiContainerTest, FocusNextTextBox) {
  auto window = Window(3);
  window->controls.clear();
  auto second = window->AddTextBox(10, 60, 50, u"", window.get(), 0);
  auto button = window->AddButton(10, 80, u"", window.get(), 1, 7);
  auto first = window->AddTextBox(10, 40, 50, u"", window.get(), 0);
  // No focus: the last control, whatever it is.
  window->FocusNextTextBox();
  EXPECT_TRUE(first->hasFocus);
  first->hasFocus = false;
  window->FocusControl(first);
  window->FocusNextTextBox();  // sorted by position: first, second, button
  EXPECT_TRUE(second->hasFocus);
  EXPECT_FALSE(first->hasFocus);
  window->FocusNextTextBox();  // wraps past the button
  EXPECT_TRUE(first->hasFocus);
  EXPECT_EQ(window->controls.back(), first);

  auto lone = Window(3);
  lone->controls.clear();
  auto only = lone->AddTextBox(10, 40, 50, u"", lone.get(), 0);
  only->hasFocus = true;
  lone->FocusNextTextBox();
  EXPECT_FALSE(only->hasFocus);
  (void)button;
}

TEST_F(UiContainerTest, TweenSteps) {
  SizedEntity e;
  ValueTween tween(&e, ValueTween::PropertyX, 100);
  std::vector<int> seen;
  int finished = 0;
  for (int i = 0; i < 40; ++i) {
    if (tween.Update()) ++finished;
    seen.push_back(e.cx);
  }
  EXPECT_EQ((std::vector<int>(seen.begin(), seen.begin() + 6)), (std::vector<int>{25, 43, 58, 68, 76, 82}));
  EXPECT_EQ(e.cx, 100);
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(tween.IsRunning());

  SizedEntity n;
  ValueTween down(&n, ValueTween::PropertyY, -1);
  down.Update();
  EXPECT_EQ(n.cy, -1);  // floor of -4/16
  EXPECT_TRUE(down.Update());

  ValueTween still(&n, ValueTween::PropertyY, 0);
  still.MoveTo(n.cy);
  EXPECT_FALSE(still.IsRunning());
  EXPECT_FALSE(still.Update());
}

TEST_F(UiContainerTest, SlideInEasesTheWindowBack) {
  auto window = Window(3);
  window->SlideIn(300, 1);
  EXPECT_EQ(window->cx, -300);
  EXPECT_TRUE(window->IsSliding());
  for (int i = 0; i < 200 && window->slideAnim; ++i) window->UpdateAll();
  EXPECT_EQ(window->cx, 140);
  EXPECT_EQ(window->slideAnim, nullptr);
  window->SlideIn(300, 4);  // no such direction
  EXPECT_EQ(window->slideAnim, nullptr);
  window->SlideInFromBottom(0);
  EXPECT_EQ(window->cy, 1000);
}

TEST_F(UiContainerTest, SlideInAnimatorBringsSlotsInTurn) {
  SlideInAnimator fromTop(0, 0, 25, 2, 7, 3);
  std::vector<int> y0;
  for (int i = 0; i < 5; ++i) {
    fromTop.Update();
    y0.push_back(fromTop.GetSlotY(0));
  }
  EXPECT_EQ(y0, (std::vector<int>{-23, -19, -13, -5, 0}));  // 2, 4, 6, 8, then cut at the anchor
  EXPECT_EQ(fromTop.currentIndex, 1);
  fromTop.Update();
  EXPECT_EQ(fromTop.GetSlotY(1), -23);  // from rest again

  SlideInAnimator stuck(0, 0, 25, 0, 1, 2, 10);  // no acceleration: never arrives
  for (int i = 0; i < 100; ++i) stuck.Update();
  EXPECT_TRUE(stuck.isRunning);
  stuck.Update();
  EXPECT_FALSE(stuck.isRunning);
  EXPECT_EQ(stuck.GetSlotX(1), 0);
}

TEST_F(UiContainerTest, WindowSizeCloseButtonAndDragLimits) {
  auto window = Window(3);
  EXPECT_EQ(window->cx, 140);
  EXPECT_EQ(window->cy, 65);
  EXPECT_EQ(window->closeButton->cx, 186);
  EXPECT_EQ(window->closeButton->cy, -7);
  EXPECT_EQ(window->GetContentHeight(), 107);
  window->hasFooterBar = true;
  EXPECT_EQ(window->GetContentHeight(), 76);
  window->hasFooterBar = false;
  window->RemoveCloseButton();
  window->SetWindowSize(100, 100);
  EXPECT_EQ(window->closeButton->cx, 86);
  EXPECT_EQ(window->controls.size(), 0u);
  window->SetWindowSize(200, 140);

  screen->OpenWindow(window);
  Tick();
  // Press the title bar, then drag far to the upper left: 50 units stay on the screen.
  window->OnPointerPressed(150, 70);
  window->OnPointerDragged(154, 74);  // under the threshold
  EXPECT_EQ(window->cx, 140);
  window->OnPointerDragged(160, 70);
  EXPECT_EQ(window->cx, 150);
  window->OnPointerDragged(-290, 70);
  EXPECT_EQ(window->cx, -150);
  window->OnPointerDragged(-290, -100);
  EXPECT_EQ(window->cy, -10);
  window->OnPointerReleased(-290, -100);
  EXPECT_EQ(window->log, std::vector<std::string>{});  // a drag is no click
}

TEST_F(UiContainerTest, TabsSelectByTouch) {
  auto window = std::make_shared<TabbedWindow>(screen.get());
  EXPECT_EQ(window->layer, 1);
  EXPECT_EQ(window->width, 460);
  window->SetupTabs(std::make_shared<OptionList>(0, std::vector<std::u16string>{u"a", u"b", u"c"}), 3, 60, 5);
  auto onTab1 = std::make_shared<Button>(10, 40, 0, 0, u"", window.get(), 1, 7);
  window->AddTabControl(onTab1, 1);
  window->hiddenTabs[1] = true;
  screen->OpenWindow(window);
  Tick();
  // A tap where the hidden second tab would be selects it.
  window->OnPointerPressed(10 + 20 + 70, 10 + 10);
  window->OnPointerReleased(10 + 20 + 70, 10 + 10);
  EXPECT_EQ(window->GetSelectedTab(), 1);
  EXPECT_EQ(window->controls.back(), onTab1);
  window->SelectTab(0);
  EXPECT_EQ(std::find(window->controls.begin(), window->controls.end(), onTab1), window->controls.end());
  EXPECT_EQ(&window->GetTabControls(2), &window->tabControls[0]);
}

TEST_F(UiContainerTest, WindowStackByLayer) {
  auto a = Window(1);
  auto b = Window(1);
  auto dialog = Window(4);
  screen->OpenWindow(a);
  screen->OpenWindow(dialog);
  EXPECT_EQ(screen->topWindow, dialog.get());
  screen->OpenWindow(b);  // replaces a, after its OnClose
  EXPECT_FALSE(screen->HasWindow(a.get()));
  EXPECT_EQ(a->log, (std::vector<std::string>{"close"}));
  EXPECT_EQ(screen->windowStack[1], b);
  screen->CloseWindow(dialog.get());
  EXPECT_EQ(screen->topWindow, b.get());

  // The virtual keyboard on top closes, with its OnClose, before any window opens.
  auto keyboard = std::make_shared<VirtualKeyboard>(screen.get(), nullptr, false, false);
  screen->OpenWindow(keyboard);
  auto plain = Window(3);
  screen->OpenWindow(plain);
  EXPECT_FALSE(screen->HasWindow(keyboard.get()));

  // A button held on the screen is released by a new window.
  auto held = screen->AddButton(0, 0, u"", screen.get(), 1, 7);
  Tick();
  screen->CloseAllWindows();
  screen->OnPointerPressed(5, 5);
  ASSERT_EQ(held->touchRegions->pressedIndex, 0);
  screen->OpenWindow(Window(2));
  EXPECT_EQ(held->touchRegions->pressedIndex, -1);

  // Closing a window of layer 1 closes every window of that layer, each after its own OnClose.
  screen->CloseAllWindows();
  auto c = Window(1);
  auto d = Window(1);
  screen->OpenWindow(c);
  screen->windowStack.push_back(d);  // a second of the layer, not through OpenWindow
  c->Close();
  EXPECT_EQ(screen->windowStack.size(), 1u);
  EXPECT_EQ(c->log, (std::vector<std::string>{"close"}));
  EXPECT_EQ(d->log, (std::vector<std::string>{"close"}));

  // [screen, A (3), B (0)] sorts to [screen, B, A].
  auto other = std::make_shared<MainScreen>();
  auto three = Window(3);
  screen->windowStack = {screen->windowStack[0], three, other};
  screen->RefreshTopWindow();
  EXPECT_EQ(screen->windowStack[1], other);
  EXPECT_EQ(screen->topWindow, three.get());
}

}  // namespace
}  // namespace Nuvero::Game::Testing
