// The control mirror: one counterpart per painted control, widget or island
// by the registry, pooled and reused, stacked in list order.
#include "game/HudPanel.h"
#include "ui/Button.h"
#include "ui/UiContainer.h"
#include "views/UguiButtonWidget.h"
#include "views/UguiControlMirror.h"
#include "views/UguiIsland.h"
#include "views/ViewElementSupport.h"
#include "world/CompositeEffect.h"

namespace Nuvero::Game::Testing {
namespace {

using Mirror = UguiControlMirror;

// The mirror fetches the container anew through the callback, so most tests edit window->controls,
// call Refresh and then look at the entries. Pooling is judged by comparing entry and widget
// addresses, and needless work by comparing the node write count.
class UguiControlMirrorTest : public ElementTest {
 protected:
  // The widget registry is static state, so it is reset on both sides of a test; otherwise the
  // Button registration of the failing-widget test would leak into the others. The window's own
  // controls are dropped so that Order and PooledCount count nothing but the controls a test adds.
  UguiControlMirrorTest() {
    UguiControlWidgets::ResetForTests();
    window = Open();
    window->controls.clear();
  }
  ~UguiControlMirrorTest() override {
    UiContainer::hideControls = false;
    UguiControlWidgets::ResetForTests();
  }
  std::shared_ptr<Button> AddButton(int32_t x) {
    auto button = std::make_shared<Button>(x, 10, 0, 0, u"Nút", window.get(), 1, 7);
    button->width = 40;
    button->height = 20;
    window->controls.push_back(button);
    return button;
  }
  // The control must be bound at this point, because the entry is dereferenced. Where no entry is
  // expected, call mirror.EntryOf directly, as the HUD test does.
  const Mirror::Entry& EntryOf(const std::shared_ptr<UiControl>& control) const {
    const Mirror::Entry* entry = mirror.EntryOf(control.get());
    EXPECT_NE(entry, nullptr);
    return *entry;
  }
  std::shared_ptr<TestWindow> window;
  // Declared before the mirror, which takes it on construction.
  Node* layer = UguiDraw::Group(root.get(), "controls", 0, 0);
  // The callback reads window when it is called, so it does not matter that the constructor body
  // assigns window after the mirror is built.
  Mirror mirror{layer, [this]() -> UiContainer* { return window.get(); }};
};

TEST_F(UguiControlMirrorTest, AnOverlayEffectSendsAButtonToAnIslandAndBackInTheSamePass) {
  auto plain = AddButton(0);
  auto effect = AddButton(50);
  effect->overlayEffect = std::make_shared<CompositeEffect>();
  mirror.Refresh();
  mirror.PaintFallbacks();
  ASSERT_NE(dynamic_cast<UguiButtonWidget*>(EntryOf(plain).widget.get()), nullptr);
  EXPECT_EQ(EntryOf(effect).widget, nullptr);
  ASSERT_NE(EntryOf(effect).island, nullptr);
  // Both roots take the name of their control's type.
  EXPECT_EQ(EntryOf(effect).root->Name(), "Button");
  EXPECT_EQ(EntryOf(plain).root->Name(), "Button");

  // Kept to compare addresses: the widget object itself must move from one entry to the other.
  const UguiControlWidget<>* widget = EntryOf(plain).widget.get();
  plain->overlayEffect = std::make_shared<CompositeEffect>();
  effect->overlayEffect = nullptr;
  // The pass follows list order: the first button gives up its widget and takes a new island, then
  // the second gives up its island and takes the widget just freed.
  mirror.Refresh();
  // The freed widget went to the pool and came back for the other button.
  EXPECT_EQ(EntryOf(effect).widget.get(), widget);
  EXPECT_NE(EntryOf(plain).island, nullptr);
  // The island pool was empty when the first button asked: a second island.
  EXPECT_EQ(mirror.PooledCount(), 3u);
  // Three counterparts are one widget and two islands; the island the second button gave up is the
  // idle one.
  EXPECT_EQ(mirror.IdleCount(Mirror::IslandKind()), 1u);
}

TEST_F(UguiControlMirrorTest, AControlListedTwiceHasOneCounterpartAtItsFirstPlace) {
  auto a = AddButton(0);
  auto b = AddButton(50);
  // The list is now a, b, a. The second a must neither add an entry nor move the first one behind
  // b.
  window->controls.push_back(a);
  mirror.Refresh();
  ASSERT_EQ(mirror.Order().size(), 2u);
  EXPECT_EQ(mirror.Order()[0]->control, a.get());
  EXPECT_EQ(mirror.PooledCount(), 2u);
}

TEST_F(UguiControlMirrorTest, ARemovedControlIsPooledAndTheLastReleasedIsReusedFirst) {
  auto a = AddButton(0);
  auto b = AddButton(50);
  mirror.Refresh();
  // Entries keep their address while pooled, so these pointers stay usable after the controls are
  // gone.
  const Mirror::Entry* entryA = &EntryOf(a);
  const Mirror::Entry* entryB = &EntryOf(b);
  window->controls.clear();
  window->controls.push_back(b);
  mirror.Refresh();
  // A released entry is unbound and hidden but not destroyed.
  EXPECT_EQ(entryA->control, nullptr);
  EXPECT_FALSE(entryA->root->ActiveSelf());
  window->controls.clear();
  mirror.Refresh();
  // a went first, then b: b is reused first.
  auto c = AddButton(100);
  mirror.Refresh();
  EXPECT_EQ(&EntryOf(c), entryB);
  EXPECT_TRUE(entryB->root->ActiveSelf());
  EXPECT_EQ(mirror.PooledCount(), 2u);
}

TEST_F(UguiControlMirrorTest, ReorderingRestacksAndAnUnchangedOrderDoesNot) {
  auto a = AddButton(0);
  auto b = AddButton(50);
  mirror.Refresh();
  EXPECT_LT(EntryOf(a).root->SiblingIndex(), EntryOf(b).root->SiblingIndex());
  // An equal write count before and after a pass means that no retained node was changed, so the
  // stacking was left alone.
  auto writes = Engine::Platform::RetainedNode::Writes();
  mirror.Refresh();
  EXPECT_EQ(Engine::Platform::RetainedNode::Writes(), writes);
  std::swap(window->controls[0], window->controls[1]);
  mirror.Refresh();
  EXPECT_GT(EntryOf(a).root->SiblingIndex(), EntryOf(b).root->SiblingIndex());
}

class DerivedButton : public Button {
 public:
  using Button::Button;
};

TEST_F(UguiControlMirrorTest, UnregisteredSubtypesUseIslandsAndHudControlsGetNone) {
  // A subclass of a registered type, like the joystick is of the button.
  auto combo = std::make_shared<DerivedButton>(0, 0, 0, 0, u"", window.get(), 1, 7);
  auto hud = AddButton(100);
  // The panel is a local, while the button lives on in window->controls. The link is therefore
  // cleared at the end, before the panel dies.
  HudPanel panel(window.get(), HudPanel::AnchorTopLeft, HudPanel::PanelTypeNone);
  hud->hudPanel = &panel;
  window->controls.push_back(combo);
  mirror.Refresh();
  // Registration is looked up by exact type, so the Button widget is not used for a subclass.
  EXPECT_NE(EntryOf(combo).island, nullptr);
  EXPECT_EQ(EntryOf(combo).root->Name(), "DerivedButton");
  EXPECT_EQ(mirror.EntryOf(hud.get()), nullptr);
  EXPECT_EQ(mirror.Order().size(), 1u);
  hud->hudPanel = nullptr;
}

TEST_F(UguiControlMirrorTest, HiddenControlsHideTheLayerAndKeepTheBindings) {
  auto a = AddButton(0);
  mirror.Refresh();
  const Mirror::Entry* entry = &EntryOf(a);
  UiContainer::hideControls = true;
  // With the list emptied, a normal pass would release the entry. That it survives shows that a
  // hidden pass leaves the bindings alone.
  window->controls.clear();
  mirror.Refresh();
  mirror.PaintFallbacks();
  EXPECT_FALSE(layer->ActiveSelf());
  EXPECT_EQ(mirror.EntryOf(a.get()), entry);
  UiContainer::hideControls = false;
  window->controls.push_back(a);
  mirror.Refresh();
  EXPECT_TRUE(layer->ActiveSelf());
  EXPECT_EQ(mirror.EntryOf(a.get()), entry);
}

// A widget that fails to refresh.
class FailingWidget : public UguiControlWidget<Button> {
 public:
  using UguiControlWidget<Button>::UguiControlWidget;
  void Refresh(Button&) override { throw std::runtime_error("widget failed"); }
};

TEST_F(UguiControlMirrorTest, AFailingWidgetCostsOnlyItsOwnFrame) {
  // The second function limits this registration to buttons whose actionId is 2.
  UguiControlWidgets::Register<Button>(
      [](Node* parent) { return std::make_unique<FailingWidget>(parent, "Button"); },
      [](Button& b) { return b.actionId == 2; });
  auto failing = AddButton(0);
  failing->actionId = 2;
  auto good = AddButton(50);
  good->overlayEffect = std::make_shared<CompositeEffect>();
  // The failing button is listed first, so the second one gets its island only if the pass goes on
  // after the exception.
  EXPECT_NO_THROW(mirror.Refresh());
  EXPECT_NO_THROW(mirror.PaintFallbacks());
  // The failed widget stays bound; the control is not moved to an island.
  EXPECT_NE(dynamic_cast<FailingWidget*>(EntryOf(failing).widget.get()), nullptr);
  EXPECT_NE(EntryOf(good).island, nullptr);
}

TEST_F(UguiControlMirrorTest, MovingAWidgetTwiceToOnePlaceChangesNothingAndKeepsIslandsInScreenSpace) {
  UguiButtonWidget widget(root.get());
  UguiIsland* island = widget.AbsoluteIsland("overlay");
  widget.MoveTo(30, 20);
  EXPECT_EQ(PositionOf(widget.Root()), std::make_pair(30.0f, 20.0f));
  // The island is a child of the widget, so it takes the opposite offset: 30 - 30 = 0 and 20 - 20
  // = 0 keep it at the screen origin.
  EXPECT_EQ(PositionOf(island->Root()), std::make_pair(-30.0f, -20.0f));
  const auto writes = Engine::Platform::RetainedNode::Writes();
  widget.MoveTo(30, 20);
  EXPECT_EQ(Engine::Platform::RetainedNode::Writes(), writes);
}

}  // namespace
}  // namespace Nuvero::Game::Testing
