// The skill description and inner-power catalogue popups of the character window, and their
// retained widgets.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/Caption.h"
#include "features/items/NoiTaiListPopup.h"
#include "features/items/SkillInfoPopup.h"
#include "features/items/views/UguiNoiTaiListPopupWidget.h"
#include "features/items/views/UguiSkillInfoPopupWidget.h"
#include "game/GameScreen.h"
#include "ui/Button.h"
#include "ui/ScrollView.h"
#include "ui/TouchRegion.h"
#include "ui/WidgetTestSupport.h"
#include "views/UguiButtonWidget.h"
#include "views/UguiLabel.h"
#include "views/UguiRichText.h"
#include "views/UguiScrollArea.h"

namespace Nuvero::Game::Testing {
namespace {

using Node = Engine::Platform::RetainedNode;

// n lines, each short enough to stay one line.
std::u16string Text(int n) {
  std::u16string text;
  // The first line gets no break before it, so n lines carry n - 1 breaks: Text(2) is "Dòng a", a
  // break, then "Dòng b". The last letter steps on from a, which keeps it within the alphabet up
  // to n = 26.
  for (int i = 0; i < n; ++i) text += (i > 0 ? u"\n" : u"") + std::u16string(u"Dòng ") + char16_t(u'a' + i);
  return text;
}

// Keeps the ids in the order the control made its regions. The tests compare whole vectors, so a
// change of order fails them as much as a lost region does.
std::vector<int32_t> RegionIds(UiControl& control) {
  std::vector<TouchRegion> regions;
  control.CreateTouchRegions(regions);
  std::vector<int32_t> ids;
  for (const auto& r : regions) ids.push_back(r.actionId);
  return ids;
}

// The popups are built directly on the test screen or on no window at all. The Vietnamese captions
// are loaded before each test because the expected button texts are written out in that language.
class CharacterPopupsTest : public WidgetTest {
 protected:
  void SetUp() override {
    WidgetTest::SetUp();
    Localization::Caption::LoadVN();
  }
  void TearDown() override {
    // The catalogue test writes its list into the shared GameScreen instance, so the instance is
    // reset after each test to keep that list from the next one.
    GameScreen::ResetForTests();
    WidgetTest::TearDown();
  }
  std::shared_ptr<Node> root = Node::Create("root", nullptr);
};

TEST_F(CharacterPopupsTest, TheSkillPopupGrowsWithItsTextUpToTenLinesAndShrinksWithoutActions) {
  struct Case {
    int lines;
    bool actions;
    int32_t height, viewHeight;
  };
  // One or two lines still get a line of text area (13 x n - 26 would leave none).
  for (const Case c : {Case{4, true, 100, 26}, Case{12, true, 140, 104}, Case{12, false, 114, 104},
                       Case{4, false, 74, 26}, Case{1, true, 100, 13}, Case{2, false, 74, 13}}) {
    SkillInfoPopup popup(5, 6, 220, nullptr, Text(c.lines), false, false, c.actions);
    EXPECT_EQ(popup.width, 220) << c.lines;
    EXPECT_EQ(popup.height, c.height) << c.lines << c.actions;
    EXPECT_EQ(popup.TextView()->height, c.viewHeight) << c.lines;
    // The count stays at the full number of lines past the cap: twelve lines remain in a view 104
    // high, and the rest is reached by scrolling.
    EXPECT_EQ(popup.TextView()->itemCount, c.lines);
    EXPECT_EQ(popup.TextView()->itemSize, 13);
    EXPECT_TRUE(popup.TextView()->IsItemVisible(0)) << c.lines;
    // There are three button slots with or without actions. A missing button is a null entry, so
    // the indexes of the others never move and callers must check for null.
    ASSERT_EQ(popup.ButtonCount(), 3u);
    EXPECT_NE(popup.GetButton(SkillInfoPopup::CloseButton), nullptr);
    EXPECT_EQ(popup.GetButton(SkillInfoPopup::AddPointsButton) != nullptr, c.actions);
    EXPECT_EQ(popup.GetButton(SkillInfoPopup::ChooseButton) != nullptr, c.actions);
  }
  SkillInfoPopup popup(0, 0, 220, nullptr, Text(4), false, false, true);
  EXPECT_EQ(popup.GetButton(1)->text, u"Cộng");
  EXPECT_EQ(popup.GetButton(2)->text, u"Chọn");
  EXPECT_EQ(popup.GetButton(1)->cx, 175);
  EXPECT_EQ(popup.GetButton(2)->cx, 130);
  EXPECT_EQ(popup.GetButton(2)->cy, 74);
  EXPECT_EQ(popup.GetButton(0)->cx, 203);
}

TEST_F(CharacterPopupsTest, ADisabledSkillButtonHasNoRegionAndATapOnItKeepsThePopup) {
  auto window = Window(1);
  screen->OpenWindow(window);
  // The window takes a share of the popup in its controls. This local share keeps the popup alive
  // when its own OnClick later removes it from the window.
  auto popup = std::make_shared<SkillInfoPopup>(0, 0, 220, window.get(), Text(4), true, false, true);
  const size_t before = window->controls.size();
  window->AddControl(popup);
  // 3001 is the one action button that is enabled here. The other three ids are the same ones that
  // the popup without actions lists below.
  EXPECT_EQ(RegionIds(*popup), (std::vector<int32_t>{2001, 3001, 2000, 1011}));
  TouchRegion tap;
  tap.actionId = SkillInfoPopup::ChooseActionId;
  // The tap goes straight to the handler, past the missing region, so the handler itself has to
  // refuse the disabled button.
  popup->OnClick(tap, 0, 0);
  ASSERT_EQ(window->controls.size(), before + 1);
  // Another player's popup: the close button only.
  SkillInfoPopup other(0, 0, 220, window.get(), Text(4), false, false, false);
  EXPECT_EQ(RegionIds(other), (std::vector<int32_t>{2001, 2000, 1011}));
  // Closing removes it from the window.
  tap.actionId = SkillInfoPopup::CloseActionId;
  popup->OnClick(tap, 0, 0);
  EXPECT_EQ(window->controls.size(), before);
}

TEST_F(CharacterPopupsTest, TheCatalogueIsCentredOnTheScreenWhereverItsWindowStands) {
  auto window = Window(1);
  window->SetXY(40, 30);
  GameScreen::GetInstance()->catalogNoiTai = {u"Nội tại một", u"", u"Nội tại ba"};
  // Without a list argument the popup takes its entries from the game screen's catalogue.
  NoiTaiListPopup popup(window.get());
  // The popup's position counts from its window, so the window's own offset is taken off: 105 - 40
  // = 65 across and 35 - 30 = 5 down. Adding the window's 40 and 30 gives the screen's centre
  // again.
  EXPECT_EQ(popup.cx, (480 - 270) / 2 - 40);
  EXPECT_EQ(popup.cy, (270 - 200) / 2 - 30);
  // An empty entry wraps to no line.
  EXPECT_EQ(popup.Lines(), (std::vector<std::u16string>{u"Nội tại một", u"Nội tại ba"}));
  EXPECT_EQ(popup.ListView()->itemCount, 2);
  EXPECT_EQ(RegionIds(popup), (std::vector<int32_t>{1720, 1721, 1500}));
  ASSERT_EQ(popup.ButtonCount(), 1u);
  EXPECT_EQ(popup.GetButton(0)->text, u"Xác nhận");
}

TEST_F(CharacterPopupsTest, OnlyTheConfirmButtonClosesTheCatalogue) {
  auto window = Window(1);
  auto popup = std::make_shared<NoiTaiListPopup>(window.get(), std::vector<std::u16string>{});
  const size_t before = window->controls.size();
  window->AddControl(popup);
  TouchRegion tap;
  // These are the last two ids of the region list in the test above. A tap on either must leave
  // the popup among the window's controls.
  for (int32_t id : {1721, 1500}) {
    tap.actionId = id;
    popup->OnClick(tap, 0, 0);
    EXPECT_EQ(window->controls.size(), before + 1) << id;
  }
  tap.actionId = NoiTaiListPopup::CMD_DONG;
  popup->OnClick(tap, 0, 0);
  EXPECT_EQ(window->controls.size(), before);
}

TEST_F(CharacterPopupsTest, TheSkillWidgetShowsEveryLineAndTheButtonsThatExist) {
  SkillInfoPopup popup(0, 0, 220, nullptr, u"c#mocTên\nDòng hai\nDòng ba\nDòng bốn", false, false, false);
  UguiSkillInfoPopupWidget widget(root.get());
  widget.Bind(&popup);
  widget.Refresh();
  ASSERT_EQ(widget.LineElements().size(), 4u);
  // The "c#moc" prefix is still part of the text that the element reports, so expected texts must
  // include it.
  EXPECT_EQ(widget.LineElements()[0]->Text(), u"c#mocTên");
  // Line i stands at 5 + 13 x i, which puts the fourth line at 44.
  EXPECT_EQ(widget.LineElements()[3]->Y(), 5 + 3 * 13);
  EXPECT_EQ(widget.LineElements()[3]->X(), 8);
  EXPECT_EQ(widget.Buttons().Used(), 1);
  // Fewer lines hide the elements past them; a text view without height hides the text.
  popup.lines = {u"Một"};
  widget.Refresh();
  EXPECT_TRUE(widget.LineElements()[0]->Root()->ActiveSelf());
  EXPECT_FALSE(widget.LineElements()[1]->Root()->ActiveSelf());
  popup.textView->height = 0;
  widget.Refresh();
  EXPECT_FALSE(widget.TextGroup()->ActiveSelf());
  widget.Unbind();
  // The button widget stays in the pool after Unbind, but must let go of the popup's button, since
  // the popup may be destroyed before the widget.
  EXPECT_EQ(widget.Buttons().Widgets()[0]->Target(), nullptr);
}

TEST_F(CharacterPopupsTest, TheCatalogueWidgetShowsTheNoticeOnlyWhenEmpty) {
  NoiTaiListPopup empty(nullptr, {});
  UguiNoiTaiListPopupWidget widget(root.get());
  widget.Bind(&empty);
  widget.Refresh();
  EXPECT_TRUE(widget.EmptyLabel().Node()->ActiveSelf());
  EXPECT_EQ(widget.EmptyLabel().Text(), u"Máy chủ chưa gửi danh sách nội tại.");
  // 135 and 100 are half of the popup's 270 x 200, so the notice is placed at its middle.
  EXPECT_EQ(widget.EmptyLabel().X(), 135);
  EXPECT_EQ(widget.EmptyLabel().Y(), 100);
  EXPECT_EQ(widget.Title().Text(), u"- Danh Sách Nội Tại");
  EXPECT_EQ(widget.Buttons().Used(), 1);

  std::vector<std::u16string> catalogue;
  for (int i = 0; i < 20; ++i) catalogue.push_back(u"Nội tại " + std::u16string(1, char16_t(u'a' + i)));
  NoiTaiListPopup full(nullptr, catalogue);
  full.ListView()->scrollOffset = 30;
  // The same widget is bound again without an Unbind between, so the notice left showing by the
  // empty popup has to be hidden by this Refresh.
  widget.Bind(&full);
  widget.Refresh();
  EXPECT_FALSE(widget.EmptyLabel().Node()->ActiveSelf());
  // Offsets 15 to 30 + 15 + 140 show: lines 1 to 12.
  int shown = 0;
  // Only visible elements are counted, because the painter may hold elements that are not shown.
  for (const auto& e : widget.LinePainter().Elements()) shown += e->Visible() ? 1 : 0;
  EXPECT_EQ(shown, 12);
}

}  // namespace
}  // namespace Nuvero::Game::Testing
