// The popup widgets: child buttons, the guide, info, menu, text and tooltip
// popups, the pointer-panel chrome and the popup registration.
#include <memory>
#include <string>
#include <vector>

#include "data/DataCenter.h"
#include "platform/RetainedElements.h"
#include "render/FontTestSupport.h"
#include "render/GameFont.h"
#include "render/GlyphMetricsTable.h"
#include "ui/Button.h"
#include "ui/GuidePopup.h"
#include "ui/InfoPopup.h"
#include "ui/ItemInfoPopup.h"
#include "ui/ItemQuickActionPopup.h"
#include "ui/MenuPopup.h"
#include "ui/OptionList.h"
#include "ui/ScrollView.h"
#include "ui/TextPopup.h"
#include "ui/TooltipPopup.h"
#include "views/UguiButtonWidget.h"
#include "views/UguiIcon.h"
#include "views/UguiLabel.h"
#include "views/UguiPanelFrame.h"
#include "views/UguiPointerPanelPopupWidget.h"
#include "views/UguiPopupWidgets.h"
#include "views/UguiRichText.h"
#include "views/UguiViewRegistry.h"
#include "views/ViewElementSupport.h"

namespace Nuvero::Game::Testing::UguiPopupWidgetsTestFile {
namespace {

using Painter = UguiControlPainter;

// The texts a painter shows, in slot order.
std::vector<std::u16string> ShownTexts(const Painter& painter) {
  // Hidden texts are left out, so elements that a painter keeps from an earlier, longer paint do
  // not count.
  std::vector<std::u16string> texts;
  for (const auto& e : painter.Elements()) {
    if (const auto* t = dynamic_cast<const Painter::TextElement*>(e.get()); t != nullptr && t->Visible())
      texts.push_back(t->Label()->Text());
  }
  return texts;
}
// Does not check visibility, unlike ShownTexts, and returns null when the painter has no text
// element. The tests use the result without a null check, so they compare ShownTexts first, which
// shows that there is a text to look at.
const Painter::TextElement* FirstText(const Painter& painter) {
  for (const auto& e : painter.Elements()) {
    if (const auto* t = dynamic_cast<const Painter::TextElement*>(e.get())) return t;
  }
  return nullptr;
}
// The chrome alone, as the info popups of the game screen build on it.
class PointerWidget : public UguiPointerPanelPopupWidget<TooltipPopup> {
 public:
  using UguiPointerPanelPopupWidget<TooltipPopup>::UguiPointerPanelPopupWidget;
  // The override would hide the other Refresh overloads of the base, so the using declaration
  // below brings them back. The pointer stays at 0 on this path; the pointer test calls
  // RefreshChrome itself to pass other positions.
  void Refresh(TooltipPopup& popup) override { RefreshChrome(popup, 0); }
  using UguiPointerPanelPopupWidget<TooltipPopup>::Refresh;
};
// The tests compare widget positions with the x and y given here, so buttons in one list need
// different places to be told apart.
std::shared_ptr<Button> MakeButton(int32_t x, int32_t y, const std::u16string& text) {
  auto button = std::make_shared<Button>(x, y, 0, 0, text, nullptr, 1, 7);
  button->SetSize(49, 22);
  return button;
}

// The faces, renderers and glyph metrics are static, so they are reset both before a test and
// after it. Text widths then do not depend on which test ran earlier.
class UguiPopupWidgetsTest : public ElementTest {
 protected:
  UguiPopupWidgetsTest() {
    ResetFonts();
    face = std::make_shared<FixedFace>(8);
    Graphics::ttfFace = Graphics::seagullFace = Graphics::rockwellFace = Graphics::mangCauFace = face;
    GameFont::InitRenderers();
  }
  ~UguiPopupWidgetsTest() override { ResetFonts(); }
  static void ResetFonts() {
    GameFont::ResetForTests();
    Graphics::ResetFontsForTests();
    Engine::Rendering::GlyphMetricsTable::ResetForTests();
  }
  std::shared_ptr<FixedFace> face;
};

TEST_F(UguiPopupWidgetsTest, AMenuShowsTheSmallerOfItsLabelsAndItemsWithThePressedRowShifted) {
  // The popup is a local declared before its widget. Locals are destroyed in reverse order, so the
  // widget goes first and is never left bound to a dead popup. The other tests here keep the same
  // order.
  MenuPopup popup(
      10, 10, nullptr,
      std::make_shared<OptionList>(1, std::vector<std::u16string>{u"Một", u"Hai", u"Ba", u"Bốn", u"Năm"}));
  popup.SetSize(100, 80);
  // The view has three items against five labels. Rows are made for the smaller number, so the
  // last two labels get none.
  popup.listView = std::make_shared<ScrollView>(1, 0, 0, 90, 60, 18, 3);
  popup.listView->selectedIndex = 0;
  popup.listView->pressedIndex = 1;
  UguiMenuPopupWidget widget(root.get());
  widget.Bind(&popup);
  widget.Refresh();
  ASSERT_EQ(widget.Rows().size(), 3u);
  struct Case {
    size_t row;
    float x, y;
    bool fill;
  };
  // Row 0 is selected (filled, not shifted), row 1 pressed (shifted), row 2 plain.
  for (const Case c : {Case{0, 5, 7, true}, Case{1, 6, 26, false}, Case{2, 5, 43, false}}) {
    // Row i has its label at y = 7 + 18 i, which gives 7, 25 and 43. The pressed row moves by one
    // pixel both ways, from (5, 25) to (6, 26).
    const auto& row = *widget.Rows()[c.row];
    EXPECT_TRUE(row.Root()->ActiveSelf()) << c.row;
    EXPECT_EQ(row.Label()->Text(), popup.labels[c.row]) << c.row;
    EXPECT_EQ(PositionOf(row.Label()->Root()), std::make_pair(c.x, c.y)) << c.row;
    EXPECT_EQ(row.SelectedFill()->Node()->ActiveSelf(), c.fill) << c.row;
  }
  // The fill is placed relative to its row: it starts one pixel above and takes the full width of
  // the view and the full row height.
  const auto fill = SolidOf(widget.Rows()[0]->SelectedFill());
  EXPECT_FLOAT_EQ(fill.x, 0);
  EXPECT_FLOAT_EQ(fill.y, -1);
  EXPECT_FLOAT_EQ(fill.w, 90);
  EXPECT_FLOAT_EQ(fill.h, 18);
  // Pressed and selected at once: the label stays put.
  popup.listView->selectedIndex = 1;
  widget.Refresh();
  // Row 1 is still pressed, but being selected takes precedence, so it is back at 7 + 18 = 25
  // without the shift.
  EXPECT_EQ(PositionOf(widget.Rows()[1]->Label()->Root()), std::make_pair(5.f, 25.f));
  EXPECT_FALSE(widget.Rows()[0]->SelectedFill()->Node()->ActiveSelf());
  // Fewer items hide the rows past them.
  popup.listView->itemCount = 1;
  // The rows are pooled: the two surplus ones stay in the list and are only hidden, which is why
  // they can still be indexed below.
  widget.Refresh();
  EXPECT_TRUE(widget.Rows()[0]->Root()->ActiveSelf());
  EXPECT_FALSE(widget.Rows()[1]->Root()->ActiveSelf());
  EXPECT_FALSE(widget.Rows()[2]->Root()->ActiveSelf());
}

TEST_F(UguiPopupWidgetsTest, AGuidePopupWithoutTextViewKeepsItsTitleAndPaintsOnlyVisibleLines) {
  GuidePopup popup(nullptr, u"");
  for (char16_t i = u'0'; i <= u'9'; ++i) popup.lines.push_back(u"Dòng " + std::u16string(1, i));
  // Having no text view is a valid state: the panel is hidden and no line is painted, but the
  // title is still drawn.
  popup.textView.reset();
  UguiGuidePopupWidget widget(root.get());
  widget.Bind(&popup);
  widget.Refresh();
  EXPECT_FALSE(widget.TextPanel().Root()->ActiveSelf());
  EXPECT_EQ(ShownTexts(widget.TitlePainter()), std::vector<std::u16string>{u"Hướng dẫn"});
  const auto* title = FirstText(widget.TitlePainter());
  // The title's x is the middle of the popup and follows its width.
  EXPECT_EQ(title->AppliedX(), popup.width / 2);
  EXPECT_EQ(title->AppliedY(), 9);
  EXPECT_EQ(title->AppliedColor(), static_cast<int32_t>(0xFFFFE6A8u));
  EXPECT_TRUE(ShownTexts(widget.LinePainter()).empty());
  // A view two lines high scrolled to line 3 shows lines 2 to 6 (one line of
  // margin each side).
  popup.textView = std::make_shared<ScrollView>(1, 2, 28, 200, 28, 14, 10);
  // The offset and the index are set separately and must agree: 42 is 3 lines of 14. The lines
  // shown run from 3 - 1 = 2 to 3 + 2 + 1 = 6.
  popup.textView->scrollOffset = 42;
  popup.textView->scrollIndex = 3;
  widget.Refresh();
  EXPECT_TRUE(widget.TextPanel().Root()->ActiveSelf());
  EXPECT_EQ(ShownTexts(widget.LinePainter()),
            (std::vector<std::u16string>{u"Dòng 2", u"Dòng 3", u"Dòng 4", u"Dòng 5", u"Dòng 6"}));
  EXPECT_EQ(FirstText(widget.LinePainter())->AppliedY(), 2 * 14 + 4);
  const auto panel = PositionOf(widget.TextPanel().Root());
  // The panel shares the view's x of 2 and starts five pixels above its y of 28.
  EXPECT_EQ(panel, std::make_pair(2.f, 23.f));
}

TEST_F(UguiPopupWidgetsTest, AButtonListShrinkingFromThreeToOneUnbindsAndHidesTwoWidgets) {
  TextPopup popup(0, 0, 200, nullptr, u"Nội dung");
  // The null entry is deliberate: it must be skipped without using up a widget.
  popup.buttons = {MakeButton(10, 70, u"Một"), nullptr, MakeButton(70, 70, u"Hai"),
                   MakeButton(130, 70, u"Ba")};
  UguiTextPopupWidget widget(root.get());
  widget.Bind(&popup);
  widget.Refresh();
  // This is a reference to the live pool, so the checks after later refreshes see its current
  // state.
  const auto& pool = widget.Buttons().Widgets();
  ASSERT_EQ(pool.size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    // Maps a widget to its button past the null entry: widgets 0, 1 and 2 hold buttons 0, 2 and 3.
    EXPECT_EQ(pool[i]->Target(), popup.buttons[i == 0 ? 0 : i + 1].get()) << i;
    EXPECT_TRUE(pool[i]->Root()->ActiveSelf()) << i;
  }
  EXPECT_EQ(PositionOf(pool[1]->Root()), std::make_pair(70.f, 70.f));
  // The same button again keeps its widget bound to it.
  Button* first = popup.buttons[0].get();
  widget.Refresh();
  EXPECT_EQ(pool[0]->Target(), first);
  // The new list is built from a copy of the shared pointer before the old entries are released,
  // so this button survives the assignment. The popup no longer holds the others, so the next
  // Refresh must drop the widgets' pointers to them.
  popup.buttons = {popup.buttons[3]};
  widget.Refresh();
  ASSERT_EQ(pool.size(), 3u);
  EXPECT_EQ(pool[0]->Target(), popup.buttons[0].get());
  // Widgets go by position in the list, not by button: widget 0 now takes over the button that
  // widget 2 had, and has to move to that button's place.
  EXPECT_EQ(PositionOf(pool[0]->Root()), std::make_pair(130.f, 70.f));
  for (size_t i = 1; i < 3; ++i) {
    EXPECT_EQ(pool[i]->Target(), nullptr) << i;
    EXPECT_FALSE(pool[i]->Root()->ActiveSelf()) << i;
  }
  // Unbinding the popup leaves no button widget bound.
  widget.Unbind();
  // Unbinding has to reach into the pool too, since a button widget left bound would keep pointing
  // at a button that the popup owns.
  EXPECT_EQ(pool[0]->Target(), nullptr);
  EXPECT_FALSE(pool[0]->Root()->ActiveSelf());
}

TEST_F(UguiPopupWidgetsTest, TextAndTooltipPopupsPaintTheLinesWhoseTopPixelShows) {
  TextPopup text(0, 0, 200, nullptr, u"");
  text.lines = {u"A", u"B", u"C", u"D", u"E", u"F", u"G", u"H"};
  // The view is two lines of 13 high and is scrolled by two lines. Both ends of the visible range
  // are inclusive: B with its top at 13 and F with its top at 65 are shown, while A at 0 and G at
  // 78 are not.
  text.textView = std::make_shared<ScrollView>(1, 0, 5, 200, 26, 13, 8);
  text.textView->scrollOffset = 26;
  UguiTextPopupWidget textWidget(root.get());
  textWidget.Bind(&text);
  textWidget.Refresh();
  // Tops 0, 13, ... against 26 - 13 to 26 + 13 + 26.
  EXPECT_EQ(ShownTexts(textWidget.LinePainter()),
            (std::vector<std::u16string>{u"B", u"C", u"D", u"E", u"F"}));
  EXPECT_EQ(FirstText(textWidget.LinePainter())->AppliedY(), 13 + 5);
  EXPECT_EQ(FirstText(textWidget.LinePainter())->AppliedColor(), -1);

  TooltipPopup tooltip(0, 0, nullptr, u"");
  tooltip.lines = text.lines;
  // Both popups share one text view, so the tooltip must pick the same lines as the text popup at
  // the same scroll position. Only the colour is expected to differ.
  tooltip.textView = text.textView;
  UguiTooltipPopupWidget tooltipWidget(root.get());
  tooltipWidget.Bind(&tooltip);
  tooltipWidget.Refresh();
  EXPECT_EQ(ShownTexts(tooltipWidget.LinePainter()),
            (std::vector<std::u16string>{u"B", u"C", u"D", u"E", u"F"}));
  EXPECT_EQ(FirstText(tooltipWidget.LinePainter())->AppliedColor(), static_cast<int32_t>(0xFFFFE6A8u));
  // No text view: the frame alone.
  tooltip.textView.reset();
  // Only the tooltip's own pointer was reset. The lines painted before must disappear although the
  // tooltip still has its list of lines.
  tooltipWidget.Refresh();
  EXPECT_TRUE(ShownTexts(tooltipWidget.LinePainter()).empty());
}

TEST_F(UguiPopupWidgetsTest, AnInfoPopupShowsItsTitleDividerLinesAndCloseButtonUntilUnbound) {
  // The line break is a carriage return plus a line feed; the two lines expected below must carry
  // neither of them.
  InfoPopup popup(0, 0, nullptr, u"Thứ nhất\r\nThứ hai", u"Thông tin");
  UguiInfoPopupWidget widget(root.get());
  widget.Bind(&popup);
  widget.Refresh();
  EXPECT_EQ(ShownTexts(widget.TitlePainter()), std::vector<std::u16string>{u"Thông tin"});
  EXPECT_EQ(FirstText(widget.TitlePainter())->AppliedColor(), static_cast<int32_t>(0xFFFFF600u));
  EXPECT_EQ(PositionOf(widget.Divider().Root()), std::make_pair(3.f, 25.f));
  // The bar starts at x = 3 and is 6 narrower than the popup, which leaves 3 pixels free on each
  // side.
  EXPECT_FLOAT_EQ(SolidOf(widget.Divider().Bar()).w, static_cast<float>(popup.width - 6));
  // The close button uses the same kind of pooled list as other popup buttons, with one entry. The
  // ASSERT stops the test before the index below could run past an empty pool.
  ASSERT_EQ(widget.CloseButton().Used(), 1);
  EXPECT_EQ(widget.CloseButton().Widgets()[0]->Target(), popup.closeButton.get());
  EXPECT_EQ(ShownTexts(widget.LinePainter()), (std::vector<std::u16string>{u"Thứ nhất", u"Thứ hai"}));
  EXPECT_EQ(FirstText(widget.LinePainter())->AppliedY(), 6);
  widget.Unbind();
  // Goes through the whole pool and not just the used part, so no widget may keep a pointer to the
  // popup's close button.
  for (const auto& button : widget.CloseButton().Widgets()) EXPECT_EQ(button->Target(), nullptr);
}

TEST_F(UguiPopupWidgetsTest, ThePointerMovesOnlyWhenItsXChangesAndLinesArePooled) {
  TooltipPopup popup(0, 0, nullptr, u"");
  popup.SetSize(120, 60);
  PointerWidget widget(root.get(), "Pointer");
  widget.RefreshChrome(popup, 30);
  EXPECT_EQ(widget.AppliedPointerX(), 30);
  // Carries out whatever is still pending from the first placement, so that those writes are not
  // counted after the counter is read below.
  widget.Pointer()->Refresh();
  // The counter is static and covers all nodes. An equal value afterwards means that repeating the
  // same x wrote nothing at all, neither in the chrome nor in the pointer.
  const auto writes = Engine::Platform::RetainedNode::Writes();
  widget.RefreshChrome(popup, 30);
  widget.Pointer()->Refresh();
  EXPECT_EQ(Engine::Platform::RetainedNode::Writes(), writes);
  // A changed x must still get through, so the saving above cannot come from ignoring later calls.
  widget.RefreshChrome(popup, 44);
  EXPECT_EQ(widget.AppliedPointerX(), 44);

  auto* group = UguiDraw::Group(root.get(), "lines", 0, 0);
  // The parent is set before the first line is shown, because the lines are expected to be created
  // under it.
  widget.SetLineParent(group);
  widget.ShowLine(1, GameFont::large, u"Quái", 4);
  ASSERT_EQ(widget.Lines().size(), 2u);
  EXPECT_EQ(widget.Lines()[1]->Root()->Parent(), group);
  EXPECT_EQ(widget.Lines()[1]->Text(), u"Quái");
  EXPECT_EQ(PositionOf(widget.Lines()[1]->Root()), std::make_pair(6.f, 4.f));
  // Hides the lines from this index on but keeps them in the pool, ready for a later ShowLine.
  widget.HideLinesFrom(1);
  EXPECT_FALSE(widget.Lines()[1]->Root()->ActiveSelf());
}

TEST_F(UguiPopupWidgetsTest, TheRegistrationGivesEachPopupTypeItsNamedWidget) {
  // Must come before the lookups below, which find only factories that have been registered.
  UguiPopupViewsRegistration::Register();
  GuidePopup guide(nullptr, u"");
  InfoPopup info(0, 0, nullptr, u"", u"");
  MenuPopup menu(0, 0, nullptr, std::make_shared<OptionList>(1));
  TextPopup text(0, 0, 100, nullptr, u"");
  TooltipPopup tooltip(0, 0, nullptr, u"");
  ItemInfoPopup item;
  ItemQuickActionPopup quick;
  // The popups are held as pointers to their common base, so the lookup has to tell the types
  // apart at run time. A new popup type needs an entry here together with its registration.
  const std::vector<std::pair<UiControl*, std::string>> cases = {
      {&quick, "ItemQuickActionPopup"}, {&item, "ItemInfoPopup"}, {&menu, "MenuPopup"}, {&text, "TextPopup"},
      {&tooltip, "TooltipPopup"},       {&guide, "GuidePopup"},   {&info, "InfoPopup"}};
  for (const auto& [control, name] : cases) {
    const auto factory = UguiControlWidgets::FactoryFor(*control);
    // Stops the whole test at the first type without a factory, since the next line would call
    // through a null pointer.
    ASSERT_NE(factory, nullptr) << name;
    auto widget = factory->Create(root.get());
    EXPECT_EQ(widget->Root()->Name(), name);
    widget->Bind(control);
    EXPECT_EQ(widget->Control(), control) << name;
    // Unbinds while both sides are still alive. The widget ends with this round of the loop, while
    // the popups last until the end of the test.
    widget->Unbind();
  }
}

}  // namespace
}  // namespace Nuvero::Game::Testing::UguiPopupWidgetsTestFile
