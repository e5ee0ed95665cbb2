// The check box, radio button, combo box and text-box widgets, the scroll
// viewport and the headless icon painting.
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "data/Caption.h"
#include "data/DataCenter.h"
#include "data/Item.h"
#include "data/ItemTemplate.h"
#include "platform/Log.h"
#include "render/FontTestSupport.h"
#include "render/GameFont.h"
#include "render/GlyphMetricsTable.h"
#include "render/UguiImmediateLayer.h"
#include "ui/CheckBox.h"
#include "ui/ComboBox.h"
#include "ui/MultiLineTextBox.h"
#include "ui/RadioButton.h"
#include "ui/TextBox.h"
#include "ui/VirtualKeyboard.h"
#include "views/UguiComboBoxWidget.h"
#include "views/UguiHeadlessPaint.h"
#include "views/UguiIcon.h"
#include "views/UguiIsland.h"
#include "views/UguiLabel.h"
#include "views/UguiTextBoxWidget.h"
#include "views/UguiToggleWidgets.h"
#include "views/ViewElementSupport.h"

namespace Nuvero::Game::Testing::UguiInputWidgetsTestFile {
namespace {

using Painter = UguiControlPainter;

// Finds an element by the name of its owner and returns the first match, or null if no slot of
// that name was claimed. The painter keeps ownership of the result.
const Painter::Element* Slot(Painter& painter, const std::string& name) {
  for (const auto& e : painter.Elements()) {
    if (e->Owner() != nullptr && e->Owner()->Name() == name) return e.get();
  }
  return nullptr;
}
// The cast turns null into null, so a missing slot and a slot of another kind look the same to the
// caller.
const Painter::IconElement* Icon(Painter& painter, const std::string& name) {
  return dynamic_cast<const Painter::IconElement*>(Slot(painter, name));
}
const Painter::TextElement* Text(Painter& painter, const std::string& name) {
  return dynamic_cast<const Painter::TextElement*>(Slot(painter, name));
}
// A slot that was never claimed and one that is claimed but hidden both count as not visible.
bool Visible(Painter& painter, const std::string& name) {
  const auto* e = Slot(painter, name);
  return e != nullptr && e->Visible();
}
// Each text element of the painter, in slot order, with its visibility.
std::vector<std::u16string> ShownTexts(Painter& painter) {
  std::vector<std::u16string> texts;
  for (const auto& e : painter.Elements()) {
    // Icons and hidden texts are left out, so a slot kept from an earlier refresh does not appear
    // in the result.
    if (const auto* t = dynamic_cast<const Painter::TextElement*>(e.get()); t != nullptr && t->Visible())
      texts.push_back(t->Label()->Text());
  }
  return texts;
}

// Widgets in these tests are bound to a control, refreshed, and then read through their painters
// by slot name. Fonts and the game tick are shared by the process; the fixture replaces the fonts
// and puts the tick back, as some tests set it to choose a blink or animation phase.
class UguiInputWidgetsTest : public ElementTest {
 protected:
  // Fonts that measure 8 pixels per character.
  UguiInputWidgetsTest() : savedTick(DataCenter::GetInstance().gameTick) {
    // Fonts and measurements left by earlier tests are dropped before the fixed face goes in.
    ResetFonts();
    face = std::make_shared<FixedFace>(8);
    // All four faces are the same object, so a text has the same width whichever font a widget
    // picks.
    Graphics::ttfFace = Graphics::seagullFace = Graphics::rockwellFace = Graphics::mangCauFace = face;
    GameFont::InitRenderers();
  }
  ~UguiInputWidgetsTest() override {
    ResetFonts();
    DataCenter::GetInstance().gameTick = savedTick;
  }
  // The measured glyph widths are reset together with the fonts, since widths taken with one face
  // would be wrong for the next.
  static void ResetFonts() {
    GameFont::ResetForTests();
    Graphics::ResetFontsForTests();
    Engine::Rendering::GlyphMetricsTable::ResetForTests();
  }
  int32_t savedTick;
  std::shared_ptr<FixedFace> face;
};

TEST_F(UguiInputWidgetsTest, AForcedPressDarkensAndShiftsACheckBoxOnlyWhileItIsEnabled) {
  CheckBox box(0, 0, u"Tự động", nullptr, 1);
  box.isChecked = true;
  UguiCheckBoxWidget widget(root.get());
  widget.Bind(&box);
  struct Case {
    bool disabled;
    int32_t x, y, color;
  };
  // An enabled press moves the text by one pixel each way, from 20, 7 to 21, 8, and draws it in
  // -1, which is opaque white. A disabled box ignores the press and uses its own text colour.
  for (const Case c : {Case{true, 20, 7, UguiCheckBoxWidget::DisabledText}, Case{false, 21, 8, -1}}) {
    box.isDisabled = c.disabled;
    box.forcePressed = true;
    widget.Refresh();
    auto& p = widget.Painter();
    ASSERT_NE(Text(p, "text"), nullptr);
    EXPECT_EQ(Text(p, "text")->AppliedX(), c.x) << c.disabled;
    EXPECT_EQ(Text(p, "text")->AppliedY(), c.y) << c.disabled;
    EXPECT_EQ(Text(p, "text")->AppliedColor(), c.color) << c.disabled;
    // The box is darkened only when the press counts.
    const bool darkened = Icon(p, "box")->Icon()->GetImage()->GetColor().r < 0.99f;
    // The colour of the box is compared under the standard batch alone; the other expectations
    // hold either way.
    if (DataCenter::GetInstance().UsesStandardBatch()) {
      EXPECT_EQ(darkened, !c.disabled) << c.disabled;
    }
    // The darkening must stay with the box; a tint left on the painter would reach what is painted
    // after it.
    EXPECT_FALSE(p.HasTint());
    EXPECT_TRUE(Visible(p, "check"));
    EXPECT_EQ(Icon(p, "check")->AppliedIconId(), UguiCheckBoxWidget::CheckMarkIcon);
  }
  box.isHidden = true;
  widget.Refresh();
  // Hiding the control keeps its slots but turns every one of them off, the check mark included.
  for (const auto& e : widget.Painter().Elements()) EXPECT_FALSE(e->Visible());
}

TEST_F(UguiInputWidgetsTest, AForcedRadioButtonMovesItsTextButKeepsItsBoxUndarkened) {
  RadioButton radio(0, 0, u"Nam", nullptr, std::make_shared<RadioGroup>(1));
  radio.forcePressed = true;
  radio.isSelected = false;
  UguiRadioButtonWidget widget(root.get());
  widget.Bind(&radio);
  widget.Refresh();
  auto& p = widget.Painter();
  // The text shifts to 21, 8 as on a pressed check box, while the box below keeps its full colour.
  EXPECT_EQ(Text(p, "text")->AppliedX(), 21);
  EXPECT_EQ(Text(p, "text")->AppliedY(), 8);
  EXPECT_EQ(Text(p, "text")->AppliedColor(), -1);
  EXPECT_FLOAT_EQ(Icon(p, "box")->Icon()->GetImage()->GetColor().r, 1.0f);
  EXPECT_FALSE(Visible(p, "dot"));
  radio.isSelected = true;
  // Disabling brings the text back to 20 and greys it, but the dot still shows which choice is
  // selected.
  radio.isDisabled = true;
  widget.Refresh();
  EXPECT_EQ(Text(p, "text")->AppliedX(), 20);
  EXPECT_EQ(Text(p, "text")->AppliedColor(), UguiRadioButtonWidget::DisabledText);
  EXPECT_TRUE(Visible(p, "dot"));
  EXPECT_EQ(Icon(p, "dot")->AppliedX(), 4);
}

// The widget is created without a control, so a test can prepare the combo box, expanded or not,
// before binding it.
class UguiComboBoxWidgetTest : public UguiInputWidgetsTest {
 protected:
  // Eight labels are enough to have rows outside the visible part of the 60 pixel list that Expand
  // makes.
  std::shared_ptr<ComboBox> Combo(int32_t dropDirection) {
    auto options = std::make_shared<OptionList>(
        1, std::vector<std::u16string>{u"Một", u"Hai", u"Ba", u"Bốn", u"Năm", u"Sáu", u"Bảy", u"Tám"});
    auto combo = std::make_shared<ComboBox>(10, 10, 90, 3, options, nullptr, dropDirection, false);
    return combo;
  }
  // What a tap on the field does, without its sound.
  static void Expand(ComboBox& combo) {
    // The list is 60 high. It starts 60 above the field for direction 1 and 21 below the field's
    // top otherwise, and it takes over the current selection.
    combo.isExpanded = true;
    combo.listView =
        std::make_shared<ScrollView>(1, 0, combo.dropDirection == 1 ? -60 : 21, combo.listWidth, 60,
                                     combo.rowHeight, static_cast<int32_t>(combo.options->labels.size()));
    combo.listView->selectedIndex = combo.options->selectedIndex;
  }
  UguiComboBoxWidget widget{root.get()};
};

TEST_F(UguiComboBoxWidgetTest, TheDropDirectionDecidesTheArrowAndTheScrollBar) {
  struct Case {
    int32_t direction;
    bool arrow;
    int32_t transform;
    bool island;
  };
  // Directions 0 and 1 have an arrow, turned by 180 degrees for 1, and direction 2 has none. The
  // scroll bar's island exists for direction 0 alone.
  for (const Case c : {Case{0, true, 0, true}, Case{1, true, 180, false}, Case{2, false, 0, false}}) {
    // A new widget for each direction keeps an island made for one case from being found in the
    // next.
    UguiComboBoxWidget w(root.get());
    auto combo = Combo(c.direction);
    Expand(*combo);
    w.Bind(combo.get());
    w.Refresh();
    w.PaintIslands();
    auto& p = w.FramePainter();
    EXPECT_EQ(Visible(p, "arrow"), c.arrow) << c.direction;
    if (c.arrow) {
      EXPECT_EQ(Icon(p, "arrow")->AppliedIconId(), combo->arrowImageId);
      EXPECT_EQ(Icon(p, "arrow")->AppliedX(), combo->GetCollapsedWidth());
      EXPECT_FLOAT_EQ(static_cast<float>(Icon(p, "arrow")->AppliedTransform()),
                      static_cast<float>(c.transform))
          << c.direction;
    }
    EXPECT_EQ(w.ScrollBarIsland() != nullptr, c.island) << c.direction;
    EXPECT_TRUE(Visible(p, "listBackground"));
    // Rows outside the visible range claim no slots.
    const auto rows = ShownTexts(w.RowPainter());
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows.front(), u"Một");
    // Two slots for each of the eight rows would make 16; staying below that shows that rows out
    // of view were skipped.
    EXPECT_LT(w.RowPainter().Elements().size(), 2u * 8u);
  }
}

TEST_F(UguiComboBoxWidgetTest, ASelectionBeyondTheLabelsShowsNoCollapsedLabelButTheRowStaysHighlighted) {
  auto combo = Combo(0);
  widget.Bind(combo.get());
  widget.Refresh();
  EXPECT_EQ(Text(widget.FramePainter(), "selection")->Label()->Text(), u"Một");
  EXPECT_TRUE(Visible(widget.FramePainter(), "selection"));
  // Index 8 is one past the last label and -1 is no choice at all; both must give null instead of
  // an element outside the list.
  for (const int32_t chosen : {8, -1}) {
    combo->options->selectedIndex = chosen;
    EXPECT_EQ(UguiComboBoxWidget::SelectedLabel(*combo), nullptr) << chosen;
  }
  // Fewer shortened labels than rows: the choice has a row but no collapsed label.
  combo->displayLabels.resize(2);
  combo->options->selectedIndex = 2;
  Expand(*combo);
  widget.Refresh();
  EXPECT_FALSE(Visible(widget.FramePainter(), "selection"));
  std::vector<int32_t> highlighted;
  for (const auto& e : widget.RowPainter().Elements()) {
    const auto* icon = dynamic_cast<const Painter::IconElement*>(e.get());
    // The name "selection" is used by both painters: for the collapsed text in the frame painter,
    // and for the highlight icon here. The applied position is four times the pixel value, hence
    // the division.
    if (icon != nullptr && icon->Visible() && e->Owner()->Name() == "selection")
      highlighted.push_back(icon->AppliedY() / 4);
  }
  // Exactly one highlight is expected, at row 2 counted from 0, which is two row heights down.
  EXPECT_EQ(highlighted, std::vector<int32_t>{combo->rowHeight * 2});
}

TEST_F(UguiComboBoxWidgetTest, CollapsingHidesTheListAndEmptiesTheScrollBarIsland) {
  auto combo = Combo(0);
  Expand(*combo);
  widget.Bind(combo.get());
  widget.MoveTo(30, 20);
  widget.Refresh();
  widget.PaintIslands();
  ASSERT_NE(widget.ScrollBarIsland(), nullptr);
  // The island draws in screen coordinates whatever its first frame did to its root.
  EXPECT_EQ(PositionOf(widget.ScrollBarIsland()->Root()), std::make_pair(-30.0f, -20.0f));
  // The counter is read after the first paint. Refreshing and painting again with nothing changed
  // must not write to a single retained node.
  const auto writes = Engine::Platform::RetainedNode::Writes();
  widget.Refresh();
  widget.PaintIslands();
  EXPECT_EQ(Engine::Platform::RetainedNode::Writes(), writes);
  EXPECT_TRUE(widget.List().Viewport()->ActiveSelf());
  // The layer is taken while the list is open, so the same layer can be examined after collapsing.
  auto* layer = widget.ScrollBarIsland()->GetGraphics().Target()->CurrentLayer();
  EXPECT_FALSE(layer->IsEmpty());
  combo->Collapse();
  widget.Refresh();
  widget.PaintIslands();
  EXPECT_FALSE(widget.List().Viewport()->ActiveSelf());
  EXPECT_FALSE(Visible(widget.FramePainter(), "listBackground"));
  EXPECT_TRUE(layer->IsEmpty());
}

class UguiTextBoxWidgetTest : public UguiInputWidgetsTest {
 protected:
  UguiTextBoxWidget widget{root.get()};
};

TEST_F(UguiTextBoxWidgetTest, AnEmptyFocusedBoxBlinksItsCaretAndAnUnfocusedOneShowsItsHint) {
  TextBox box(0, 0, 120, u"Tên", nullptr, 1, 0);
  box.hasFocus = true;
  widget.Bind(&box);
  auto& p = widget.ContentPainter();
  // The caret shows in the last four ticks of each twenty, 16 to 19. Tick 36 is 16 again in the
  // second round.
  for (const auto& [tick, caret] :
       std::vector<std::pair<int32_t, bool>>{{15, false}, {16, true}, {19, true}, {20, false}, {36, true}}) {
    DataCenter::GetInstance().gameTick = tick;
    widget.Refresh();
    EXPECT_EQ(Visible(p, "caret"), caret) << tick;
    // While the box has focus it does not fall back to its hint, even in the phase without a
    // caret.
    EXPECT_EQ(Text(p, "text")->Label()->Text(), u"") << tick;
    if (caret) {
      // Before any text the caret stands one pixel in; the applied value is four times that.
      EXPECT_EQ(Icon(p, "caret")->AppliedX() / 4, 1) << tick;
    }
  }
  box.hasFocus = false;
  widget.Refresh();
  EXPECT_FALSE(Visible(p, "caret"));
  EXPECT_EQ(Text(p, "text")->Label()->Text(), u"Tên");
  EXPECT_EQ(Text(p, "text")->AppliedColor(), static_cast<int32_t>(0xFFB7B1ADu));
}

TEST_F(UguiTextBoxWidgetTest, AMaskedBoxShowsTheMaskAtTheCentreAndTheRevealIconAtTheRightEdge) {
  TextBox box(0, 0, 120, u"Mật khẩu", nullptr, 1, 1);
  box.SetText(u"abc");
  widget.Bind(&box);
  widget.Refresh();
  EXPECT_EQ(Text(widget.ContentPainter(), "text")->Label()->Text(), box.maskedText);
  EXPECT_EQ(Text(widget.ContentPainter(), "text")->AppliedY(), box.height / 2);
  const auto* eye = Icon(widget.FramePainter(), "eye");
  ASSERT_NE(eye, nullptr);
  EXPECT_EQ(eye->AppliedIconId(), box.eyeIconId);
  // The icon is centred on the button strip at the right end of the 120 pixel box and then moved 2
  // pixels to the left.
  EXPECT_EQ(eye->AppliedX(), 120 - box.eyeButtonWidth + box.eyeButtonWidth / 2 - 2);
  EXPECT_EQ(eye->AppliedY(), box.height / 2);
  box.isMasked = false;
  widget.Refresh();
  EXPECT_EQ(Text(widget.ContentPainter(), "text")->Label()->Text(), u"abc");
  // Plain text sits 3 pixels higher than the mask, so changing the mask moves the text as well as
  // replacing it.
  EXPECT_EQ(Text(widget.ContentPainter(), "text")->AppliedY(), box.height / 2 - 3);
}

TEST_F(UguiTextBoxWidgetTest, TheCaretWidthIsMeasuredOnlyWhenItsKeysChange) {
  EXPECT_EQ(widget.CaretX(u"", 0), 0);
  // A caret position outside the text, such as 4 in a text of three or -1, gives 0 and does not
  // read past the string.
  EXPECT_EQ(widget.CaretX(u"abc", 4), 0);
  EXPECT_EQ(widget.CaretX(u"abc", -1), 0);
  EXPECT_EQ(widget.CaretX(u"abc", 0), 0);
  const int32_t full = widget.CaretX(u"abc", 3);
  EXPECT_GT(full, widget.CaretX(u"abc", 1));
  // The call for position 1 came in between, so a width remembered without regard to its position
  // would give the wrong result here.
  EXPECT_EQ(widget.CaretX(u"abc", 3), full);
}

TEST_F(UguiInputWidgetsTest, ACurrencyBoxWritesItsAmountWithTheCurrencyNameUnlessOnTheKeyboard) {
  CurrencyTextBox box(0, 0, 100, u"", nullptr, 0, 0, 2);
  box.SetText(1500);
  UguiCurrencyTextBoxWidget widget(root.get());
  widget.Bind(&box);
  widget.Refresh();
  auto& p = widget.AmountPainter();
  ASSERT_TRUE(Visible(p, "amount"));
  // Colours are signed 32-bit numbers: 0xFFFFF600 is -2560, the value type 3 has in the table
  // below.
  EXPECT_EQ(Text(p, "amount")->AppliedColor(), static_cast<int32_t>(0xFFFFF600u));
  EXPECT_EQ(Text(p, "amount")->Label()->Text(), Utils::NumberFormat(1500) + u" vàng");
  // The inner text box keeps the bare digits for editing, while the formatted amount with its
  // currency name is a separate element.
  EXPECT_EQ(Text(widget.TextBoxWidget().ContentPainter(), "text")->Label()->Text(), u"1500");
  struct Case {
    int32_t type, index, color;
  };
  // The type is not the index itself: 0 maps to 2, 1 to 3 and 3 to 1. Unknown types, here 4 and
  // -1, have index -1 and share the colour of type 1.
  for (const Case c : {Case{0, 2, UguiCurrencyTextBoxWidget::SilverAmountColor}, Case{1, 3, -3089954},
                       Case{3, 1, -2560}, Case{4, -1, -3089954}, Case{-1, -1, -3089954}}) {
    EXPECT_EQ(UguiCurrencyTextBoxWidget::CurrencyIndexOf(c.type), c.index) << c.type;
    EXPECT_EQ(UguiCurrencyTextBoxWidget::AmountColorOf(c.type), c.color) << c.type;
  }
  auto keyboard = std::make_shared<VirtualKeyboard>(
      screen.get(), std::make_shared<TextBox>(0, 0, 100, u"", nullptr, 0, 0), false, false);
  // The keyboard as parent is what hides the amount; the background is still drawn. The box holds
  // a plain pointer, so the keyboard has to live until the last refresh.
  box.parent = keyboard.get();
  widget.Refresh();
  EXPECT_FALSE(Visible(p, "amount"));
  EXPECT_TRUE(Visible(widget.BackgroundPainter(), "background"));
  widget.Unbind();
  // Unbinding reaches the inner text box too, which would otherwise go on pointing at the control.
  EXPECT_EQ(widget.TextBoxWidget().Control(), nullptr);
}

TEST_F(UguiInputWidgetsTest, AMultiLineCaretSitsOnItsLineInsideTheScrolledContent) {
  MultiLineTextBox box(0, 0, 120, u"Nội dung", nullptr, 0, 2);
  UguiMultiLineTextBoxWidget widget(root.get());
  widget.Bind(&box);
  widget.Refresh();
  // Unfocused and empty: the wrapped hint in the hint colour.
  ASSERT_FALSE(ShownTexts(widget.LinePainter()).empty());
  EXPECT_EQ(Text(widget.LinePainter(), "line")->AppliedColor(), UguiMultiLineTextBoxWidget::HintColor);
  // The wrapped lines are set by hand along with the text, so the test decides the line breaks and
  // does not depend on the wrapping.
  box.wrappedLines = {u"một", u"hai", u"ba", u"bốn"};
  box.text = u"một hai ba bốn";
  box.hasFocus = true;
  box.caretLine = 3;
  box.caretPos = 2;
  box.textView->scrollOffset = 2 * box.lineHeight;
  // Tick 16 is the first at which a focused box shows its caret; at another phase the caret would
  // be missing for that reason alone.
  DataCenter::GetInstance().gameTick = 16;
  widget.Refresh();
  const auto* caret = Icon(widget.CaretPainter(), "caret");
  ASSERT_NE(caret, nullptr);
  ASSERT_TRUE(caret->Visible());
  EXPECT_EQ(caret->AppliedY() / 4, 3 * box.lineHeight + box.lineHeight / 2 - 8);
  EXPECT_EQ(caret->AppliedX() / 4, widget.CaretX(u"bốn", 2) + 6);
  EXPECT_EQ(PositionOf(widget.Viewport().Content()).second, -2.0f * box.lineHeight);
  EXPECT_TRUE(widget.Viewport().Viewport()->ClipMask());
  // A caret past its line draws nothing.
  box.caretPos = 9;
  widget.Refresh();
  EXPECT_FALSE(caret->Visible());
  // Hidden, nothing shows (as its own painting shows nothing).
  box.caretPos = 2;
  box.isHidden = true;
  widget.Refresh();
  EXPECT_FALSE(caret->Visible());
  EXPECT_FALSE(widget.Viewport().Viewport()->ActiveSelf());
  box.isHidden = false;
  // Without wrapped lines nothing is drawn: the box has focus and text, so the hint does not
  // return either.
  box.wrappedLines.clear();
  widget.Refresh();
  EXPECT_TRUE(ShownTexts(widget.LinePainter()).empty());
}

TEST_F(UguiInputWidgetsTest, TheViewportFollowsTheViewsRectangleAndScrollOnEachAxis) {
  UguiScrollViewport viewport(root.get(), "list");
  ScrollView2D both(2, 5, 2, 80, 30, 200, 100);
  both.scrollOffset = 7;
  both.scrollOffsetY = 9;
  ScrollView vertical(1, 0, 0, 10, 10, 10, 3);
  vertical.scrollOffset = 4;
  ScrollView plainBoth(2, 0, 0, 10, 10, 10, 3);
  // This view is made with the same first argument as the two-axis one but is a plain ScrollView,
  // and its offset of 4 moves neither axis.
  plainBoth.scrollOffset = 4;
  EXPECT_EQ(UguiScrollViewport::ScrollX(both), 7);
  EXPECT_EQ(UguiScrollViewport::ScrollY(both), 9);
  // A vertical view has one offset, and it belongs to y; x stays 0.
  EXPECT_EQ(UguiScrollViewport::ScrollX(vertical), 0);
  EXPECT_EQ(UguiScrollViewport::ScrollY(vertical), 4);
  EXPECT_EQ(UguiScrollViewport::ScrollX(plainBoth), 0);
  EXPECT_EQ(UguiScrollViewport::ScrollY(plainBoth), 0);
  viewport.Sync(both);
  EXPECT_EQ(PositionOf(viewport.Viewport()), (std::pair<float, float>{5, 2}));
  // Sizes on the node are in zoomed units, so the 80 pixels are multiplied by Z.
  EXPECT_FLOAT_EQ(viewport.Viewport()->SizeDelta().x, 80 * Z);
  // The content moves against the scroll: offsets of 7 and 9 shift it to -7, -9 inside a viewport
  // that stays at 5, 2.
  EXPECT_EQ(PositionOf(viewport.Content()), (std::pair<float, float>{-7, -9}));
  const auto writes = Engine::Platform::RetainedNode::Writes();
  viewport.Sync(both);
  // A second Sync with the same values must leave the nodes untouched.
  EXPECT_EQ(Engine::Platform::RetainedNode::Writes(), writes);
}

// Replaces the item templates and the log sink for the length of a test, so that a failing icon
// can be provoked and its log lines read back.
class ThrowingIconTest : public UguiInputWidgetsTest {
 protected:
  ThrowingIconTest() {
    auto& templates = DataCenter::GetInstance().itemTemplates;
    saved = templates;
    // Nine entries make 8 the last valid index, the id that the items of this test use.
    templates.resize(9);
    templates[8] = std::make_shared<ItemTemplate>(8);
    templates[8]->type = Item::TypeBuaNo;
    // The sink writes into this object. The destructor has to put the previous one back, as a
    // later log line would otherwise go to a vector that no longer exists.
    previousSink = Engine::Platform::Log::SetSink(
        [this](Engine::Platform::LogLevel, std::string_view line) { log.emplace_back(line); });
  }
  ~ThrowingIconTest() override {
    Engine::Platform::Log::SetSink(previousSink);
    DataCenter::GetInstance().itemTemplates = saved;
  }
  std::vector<std::shared_ptr<ItemTemplate>> saved;
  Engine::Platform::Log::Sink previousSink;
  std::vector<std::string> log;
};

TEST_F(ThrowingIconTest, AnIconPaintingThatThrowsIsLoggedAndTheNextRunStartsClean) {
  Item broken(8);
  // Options without values: reading a value fails inside the icon painting.
  broken.strOptions = u"1;2";
  Graphics& g = UguiHeadlessPaint::Instance();
  // The shared graphics object is left moved, hue-shifted and half transparent on purpose, to see
  // that the run does not pass any of it on.
  g.Translate(30, 40);
  g.BeginHueShift(10);
  g.alpha = 0.5f;
  // The exception does not reach the caller: the failure comes back as false, with a line in the
  // log.
  EXPECT_FALSE(UguiHeadlessPaint::RunItemIconLogic(broken));
  EXPECT_FALSE(log.empty());
  // The same object is reused after the failure, with its offset, alpha and shading back at their
  // defaults.
  EXPECT_EQ(&UguiHeadlessPaint::Instance(), &g);
  EXPECT_EQ(g.translateX, 0);
  EXPECT_FLOAT_EQ(g.alpha, 1.0f);
  EXPECT_EQ(g.imageShading, Graphics::ImageShading::Textured);
  // The painting still runs for its side effects: the border animation steps every third tick.
  Item fine(8);
  fine.borderFrame = 2;
  DataCenter::GetInstance().gameTick = 3;
  log.clear();
  // This item uses the same template but has no broken options, so the logic runs to its end. Tick
  // 3 is a multiple of three, and the border frame goes from 2 to 3.
  EXPECT_TRUE(UguiHeadlessPaint::RunItemIconLogic(fine));
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(fine.borderFrame, 3);
}

}  // namespace
}  // namespace Nuvero::Game::Testing::UguiInputWidgetsTestFile
