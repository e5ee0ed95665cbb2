// The button widget's paint styles.
#include "data/DataCenter.h"
#include "views/UguiButtonWidget.h"
#include "views/UguiIcon.h"
#include "views/UguiLabel.h"
#include "views/ViewElementSupport.h"

namespace Nuvero::Game::Testing {
namespace {

using Painter = UguiControlPainter;

// Paints one button in many styles through a single widget and checks which parts appear, with
// which icon, colour and place. The widget draws a button as named slots such as "art", "image",
// "text" and "lock", and the tests look these up by name after each Paint. Paint sets the style on
// the shared button and refreshes the widget, so flags such as forcePressed must be set before it.
// Button and widget live for one test, so slots left by one style are still there when the next is
// painted.
class UguiButtonWidgetTest : public ElementTest {
 protected:
  UguiButtonWidgetTest() {
    button = std::make_shared<Button>(0, 0, 0, 0, u"Mua", nullptr, 1, 7);
    button->width = 60;
    button->height = 24;
    // Past the warm-up paint, which shows the pressed look once.
    button->warmupState = 2;
    widget.Bind(button.get());
  }
  void Paint(int32_t style) {
    button->SetStyle(style);
    // The size is set again after the style, so that positions worked out from 60 x 24 hold
    // whatever SetStyle does to it.
    button->width = 60;
    button->height = 24;
    widget.Refresh();
  }
  const Painter::Element* Slot(const std::string& name) {
    for (const auto& e : widget.Painter().Elements()) {
      if (e->Owner() != nullptr && e->Owner()->Name() == name) return e.get();
    }
    return nullptr;
  }
  // Null when the slot is missing and also when it is of another kind, so tests check it before
  // reading through it.
  const Painter::IconElement* Icon(const std::string& name) {
    return dynamic_cast<const Painter::IconElement*>(Slot(name));
  }
  const Painter::TextElement* Text(const std::string& name) {
    return dynamic_cast<const Painter::TextElement*>(Slot(name));
  }
  // A slot that does not exist counts as not visible; use Slot to tell a destroyed slot from a
  // hidden one.
  bool Visible(const std::string& name) {
    const auto* e = Slot(name);
    return e != nullptr && e->Visible();
  }
  std::shared_ptr<Button> button;
  // Declared after the button it is bound to, so it is destroyed first and never outlives it.
  UguiButtonWidget widget{root.get()};
};

TEST_F(UguiButtonWidgetTest, ANewStyleDestroysTheOldSlotsOnceAndThenReusesItsOwn) {
  Paint(7);
  ASSERT_NE(Icon("art"), nullptr);
  Paint(36);
  EXPECT_EQ(Slot("art"), nullptr);
  ASSERT_NE(Slot("image"), nullptr);
  const auto elements = widget.Painter().Elements().size();
  const Painter::Element* image = Slot("image");
  // Counts changes to retained nodes. Painting the same style again must leave it untouched: no
  // new slots and no property written twice.
  const auto writes = Engine::Platform::RetainedNode::Writes();
  Paint(36);
  EXPECT_EQ(Slot("image"), image);
  EXPECT_EQ(widget.Painter().Elements().size(), elements);
  EXPECT_EQ(Engine::Platform::RetainedNode::Writes(), writes);
}

TEST_F(UguiButtonWidgetTest, ADisabledPanelButtonIsGreyWithPaleTextAndNeverPressed) {
  button->isDisabled = true;
  // Both flags are set on purpose: being disabled wins, and the missing tint shows that the press
  // is ignored.
  button->forcePressed = true;
  Paint(7);
  ASSERT_NE(Icon("art"), nullptr);
  EXPECT_EQ(Icon("art")->AppliedIconId(), UguiButtonWidget::DisabledArtIcon);
  ASSERT_NE(Text("text"), nullptr);
  EXPECT_EQ(Text("text")->AppliedColor(), UguiButtonWidget::PaleText);
  EXPECT_FALSE(widget.Painter().HasTint());
  EXPECT_EQ(Text("text")->Label()->Text(), u"Mua");
}

TEST_F(UguiButtonWidgetTest, PressedOnlyStylesShowTheirImageOnlyWhilePressed) {
  struct Case {
    int32_t style;
    bool imageWhenIdle;
  };
  for (const Case c :
       {Case{460, false}, Case{329, false}, Case{359, false}, Case{647, false}, Case{650, true}}) {
    button->forcePressed = false;
    Paint(c.style);
    EXPECT_EQ(Visible("image"), c.imageWhenIdle) << c.style;
    EXPECT_TRUE(Visible("text")) << c.style;
    button->forcePressed = true;
    Paint(c.style);
    EXPECT_TRUE(Visible("image")) << c.style;
    EXPECT_EQ(Icon("image")->AppliedIconId(), c.style);
  }
}

TEST_F(UguiButtonWidgetTest, TheAnimatedStyleStepsEveryThreeTicks) {
  // A reference to the shared game tick, so its value is saved first and put back at the end.
  auto& tick = DataCenter::GetInstance().gameTick;
  const int32_t saved = tick;
  for (const auto& [t, id] :
       std::vector<std::pair<int32_t, int32_t>>{{0, 716}, {2, 716}, {3, 717}, {17, 721}, {18, 716}}) {
    tick = t;
    Paint(716);
    EXPECT_EQ(Icon("image")->AppliedIconId(), id) << t;
  }
  tick = saved;
}

TEST_F(UguiButtonWidgetTest, PriceButtonsPlaceTheirCurrencyAndLock) {
  button->forcePressed = true;
  Paint(-9);
  const int32_t w = 60, h = 24;
  ASSERT_NE(Icon("currency"), nullptr);
  EXPECT_EQ(Icon("currency")->AppliedIconId(), 234);
  // For 60 x 24 this comes to 30 - 10 + 1 + 2 = 23 across and 12 + 1 - 6 = 7 down.
  EXPECT_EQ(Icon("currency")->AppliedX(), w / 2 - 10 + 1 + 2);
  EXPECT_EQ(Icon("currency")->AppliedY(), h / 2 + 1 - 6);
  EXPECT_FALSE(Visible("lock"));
  // The currency is never darkened.
  EXPECT_FALSE(widget.Painter().HasTint());
  Paint(-6);
  EXPECT_EQ(Icon("currency")->AppliedIconId(), 35);
  EXPECT_TRUE(Visible("lock"));
  EXPECT_TRUE(Visible("text"));
}

TEST_F(UguiButtonWidgetTest, OpacityFadesOnlyTheImage) {
  // At 0 the text disappears along with the image, unlike at 50 below, where it keeps its full
  // colour.
  button->opacity = 0;
  Paint(650);
  // The plain box stands for the button art, which this test does not load.
  for (const auto& e : widget.Painter().Elements()) {
    if (e->Owner()->Name() != "missingArt") {
      EXPECT_FALSE(e->Visible());
    }
  }
  EXPECT_TRUE(Visible("missingArt"));
  button->opacity = 50;
  Paint(650);
  ASSERT_TRUE(Visible("image"));
  EXPECT_TRUE(Visible("text"));
  // Opacity is a percentage, so 50 becomes an alpha of 0.5.
  EXPECT_FLOAT_EQ(Icon("image")->Icon()->GetImage()->GetColor().a, 0.5f);
  EXPECT_EQ(Text("text")->AppliedColor(), UguiButtonWidget::White);
}

TEST_F(UguiButtonWidgetTest, AHiddenButtonShowsNothingButKeepsItsSlots) {
  Paint(7);
  const auto count = widget.Painter().Elements().size();
  button->isHidden = true;
  widget.Refresh();
  EXPECT_EQ(widget.Painter().Elements().size(), count);
  for (const auto& e : widget.Painter().Elements()) EXPECT_FALSE(e->Visible());
}

TEST_F(UguiButtonWidgetTest, TheStyleRulesAsTables) {
  EXPECT_EQ(UguiButtonWidget::CurrencyTypeOf(-999), 7);
  EXPECT_EQ(UguiButtonWidget::CurrencyTypeOf(-9), 4);
  EXPECT_EQ(UguiButtonWidget::CurrencyTypeOf(-6), 1);
  EXPECT_EQ(UguiButtonWidget::CurrencyTypeOf(-4), 3);
  EXPECT_EQ(UguiButtonWidget::CurrencyTypeOf(-3), 2);
  // A style without a currency gives 0, even when it lies between styles that have one. Type 4 for
  // -9 and type 1 for -6 belong to the icons 234 and 35 in the price button test.
  EXPECT_EQ(UguiButtonWidget::CurrencyTypeOf(-5), 0);
  EXPECT_EQ(UguiButtonWidget::HotkeyArrowTransform(-22), 270);
  EXPECT_EQ(UguiButtonWidget::HotkeyArrowTransform(-19), 0);
  EXPECT_EQ(UguiButtonWidget::PkModeIcon(0), 734);
  EXPECT_EQ(UguiButtonWidget::PkModeIcon(1), 0);
  EXPECT_EQ(UguiButtonWidget::PkModeIcon(3), 728);
}

}  // namespace
}  // namespace Nuvero::Game::Testing
