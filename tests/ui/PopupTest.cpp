// Popups: sizes, placement on the screen, the menu's sub-menus and countdown,
// the close buttons' pressed look; and the item slot's amount texts.
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "render/GameFont.h"
#include "render/SizedEntity.h"
#include "ui/Button.h"
#include "ui/GuidePopup.h"
#include "ui/InfoPopup.h"
#include "ui/MenuPopup.h"
#include "ui/OptionList.h"
#include "ui/ScrollView.h"
#include "ui/TextPopup.h"
#include "ui/TooltipPopup.h"

namespace Nuvero::Game::Testing {
namespace {

// n short lines, one per "\n"-separated word.
std::u16string Lines(int32_t n) {
  // The break goes before each line but the first, so Lines(3) is "a\na\na", three lines with no
  // empty one at the end, and Lines(0) is empty.
  std::u16string text;
  for (int32_t i = 0; i < n; ++i) text += (i == 0 ? u"a" : u"\na");
  return text;
}

class PopupTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    GameFont::InitRenderers();
    // The window is centred on the 480 x 270 screen: (480 - 200) / 2 = 140 and (270 - 140) / 2 =
    // 65. Popup coordinates are relative to the window, so the expectations below subtract 140 and
    // 65 from screen positions.
    window = Window(3, 200, 140);  // at (140, 65)
    screen->OpenWindow(window);
  }
  std::shared_ptr<RecordingWindow> window;
};

TEST_F(PopupTest, TextAndTooltipSizesFollowTheirLineCounts) {
  TextPopup three(0, 0, 150, window.get(), Lines(3));
  EXPECT_EQ(three.lines.size(), 3u);
  // By the arithmetic of the twelve-line popup, three lines would need 3 * 13 + 10 = 49, so 100
  // acts as a minimum height.
  EXPECT_EQ(three.height, 100);
  TextPopup twelve(0, 0, 150, window.get(), Lines(12));
  EXPECT_EQ(twelve.height, 140);
  EXPECT_EQ(twelve.textView->height, 130);  // ten lines of 13 at a time
  // The button sits 3 units inside the right edge: 150 - 14 - 3 = 133.
  EXPECT_EQ(twelve.buttons[0]->cx, 133);
  EXPECT_EQ(twelve.buttons[0]->width, 14);

  TooltipPopup eight(0, 0, window.get(), Lines(8));
  // 8 * 13 + 10 = 114. The ninth line below adds no height, so a tooltip stops growing at eight
  // lines.
  EXPECT_EQ(eight.height, 114);
  EXPECT_EQ(eight.textView->height, 104);
  TooltipPopup nine(0, 0, window.get(), Lines(9));
  EXPECT_EQ(nine.height, 114);
  EXPECT_EQ(nine.textView->height, 104);
  TooltipPopup two(0, 0, window.get(), Lines(2));
  EXPECT_EQ(two.width, 120);
  // 2 * 13 + 10 = 36: a tooltip has no minimum height of 100 as the text popup has.
  EXPECT_EQ(two.height, 36);
  std::vector<TouchRegion> regions;
  two.CreateTouchRegions(regions);
  EXPECT_TRUE(regions.empty());  // a tooltip can never be pressed
}

TEST_F(PopupTest, GuideAndInfoPopupsAreCentredOnTheScreen) {
  GuidePopup guide(window.get(), Lines(20));
  EXPECT_EQ(guide.width, 230);
  EXPECT_EQ(guide.height, 180);
  // These come to -15 and -20. The popup is larger than its window, so its origin lies outside the
  // window while it stays centred on the screen.
  EXPECT_EQ(guide.cx, (480 - 230) / 2 - 140);
  EXPECT_EQ(guide.cy, (270 - 180) / 2 - 65);
  EXPECT_EQ(guide.textView->height, 118);
  EXPECT_EQ(guide.buttons[0]->width, 49);
  std::vector<TouchRegion> regions;
  guide.CreateTouchRegions(regions);
  // The order matters because the earliest of several overlapping regions takes a press. The
  // button and the scroll area therefore have to come before the region that reaches the popup's
  // full width.
  ASSERT_EQ(regions.size(), 3u);
  EXPECT_EQ(regions[0].actionId, GuidePopup::CMD_DONG);
  EXPECT_EQ(regions[1].actionId, GuidePopup::CMD_SCROLL);
  EXPECT_EQ(regions[2].actionId, 1500);
  EXPECT_EQ(regions[2].right, 230);

  auto info = SizedEntity::ShowInfoPopup(u"một\r\nhai\r\n", u"Tiêu đề", window.get(), 5, 5);
  EXPECT_EQ(info->cx, (480 - 240) / 2 - 140);
  // A "\r\n" pair counts as one break, and the break at the end adds no empty third line.
  EXPECT_EQ(info->lines, (std::vector<std::u16string>{u"một", u"hai"}));
  EXPECT_EQ(window->controls.back(), info);
  info->OnClick(TouchRegion(InfoPopup::CloseActionId, 0, 0, 1, 1, nullptr, info.get()), 0, 0);
  EXPECT_NE(window->controls.back(), info);
}

TEST_F(PopupTest, PlacementKeepsPopupsOnTheScreenAndTooltipsBesideTheirAnchor) {
  // Near the right edge: wholly left of the 20-unit anchor at x 300 (440 on the screen).
  auto right = SizedEntity::ShowTooltip(u"a", window.get(), 300, 10, 20);
  // This is 157: the anchor's 20 units, the tooltip's width of 120 and a gap of 3 are taken off
  // the point.
  EXPECT_EQ(right->cx, 300 - 20 - 120 - 3);
  // Near the left edge: never left of the screen.
  auto left = SizedEntity::ShowTooltip(u"a", window.get(), -200, 10, 20);
  // Screen x 0 is -140 in the coordinates of a window that starts at 140.
  EXPECT_EQ(left->cx, -140);
  // Near the bottom: moved up to end at the screen's bottom.
  auto low = SizedEntity::ShowTooltip(u"a", window.get(), 0, 200, 20);
  EXPECT_EQ(low->cy, 270 - low->height - 65);
  // A menu moves left only as far as the screen needs.
  auto options = std::make_shared<OptionList>(5, std::vector<std::u16string>{u"a"}, std::vector<int32_t>{1});
  auto menu = SizedEntity::ShowPopupMenu(window.get(), 300, 10, options);
  // The menu's right edge lands exactly on the screen's: 230 + 110 + 140 = 480.
  EXPECT_EQ(menu->cx, 480 - 110 - 140);
  // A text popup with anchor 0: moved left of its point.
  auto text = SizedEntity::ShowTextPopup(u"a", window.get(), 300, 10, 100);
  EXPECT_EQ(text->cx, 300 - 100 - 3);
}

TEST_F(PopupTest, AMenuShowsSevenRowsOpensSubMenusInPlaceAndClosesOnTheFourthTick) {
  std::vector<std::u16string> labels;
  for (int32_t i = 0; i < 10; ++i) labels.push_back(u"x");
  labels[0] = u"Hàng,một,hai,ba";
  std::vector<int32_t> values{40, 41, 42, 43, 44, 45, 46, 47, 48, 49};
  auto options = std::make_shared<OptionList>(9, labels, values);
  auto menu = SizedEntity::ShowPopupMenu(window.get(), 0, 0, options);
  // Seven of the ten rows fit: 7 * 18 = 126 for the list, plus 10 around it.
  EXPECT_EQ(menu->height, 136);
  EXPECT_EQ(menu->width, 110);
  EXPECT_EQ(menu->labels[0], u"Hàng");
  EXPECT_EQ(menu->listView->itemCount, 10);
  EXPECT_EQ(menu->listView->height, 126);

  const TouchRegion region(9, 0, 0, 1, 1, menu->listView, window.get());
  // The click handler reads the row from the view's selectedIndex, so the test sets it in place of
  // a real tap.
  menu->listView->selectedIndex = 0;
  menu->OnClick(region, 0, 0);
  // The text before the first comma is the row's own label and the rest are the sub-menu's rows.
  // Three rows give a height of 3 * 18 + 10 = 64. The selection is reset, as the old index would
  // otherwise pick a row of the new list.
  EXPECT_EQ(menu->labels, (std::vector<std::u16string>{u"một", u"hai", u"ba"}));
  EXPECT_EQ(menu->height, 64);
  EXPECT_EQ(menu->listView->selectedIndex, -1);
  EXPECT_TRUE(window->log.empty());
  menu->OnClick(region, 0, 0);  // nothing selected: nothing happens
  EXPECT_TRUE(window->log.empty());

  menu->listView->selectedIndex = 1;
  menu->OnClick(region, 0, 0);
  // The value sent is 40, that of the parent row 0, and not 41. Which sub-row was chosen is passed
  // separately in subIndex.
  EXPECT_EQ(window->log, std::vector<std::string>{"action 40"});
  EXPECT_EQ(menu->options->subIndex, 1);
  for (int32_t t = 1; t <= 3; ++t) {
    Tick();
    EXPECT_EQ(window->controls.back(), menu) << t;
  }
  Tick();
  EXPECT_NE(window->controls.back(), menu);
}

TEST_F(PopupTest, AWideLabelWidensTheMenu) {
  auto options = std::make_shared<OptionList>(9, std::vector<std::u16string>{u"a"}, std::vector<int32_t>{1});
  MenuPopup narrow(0, 0, window.get(), options);
  const int32_t wide = GameFont::GetMaxWidth(GameFont::regular, {u"một nhãn rất rất rất dài"});
  // Both menus share this option list. The narrow one was built before the label changed and keeps
  // its 110, so the width is worked out at construction.
  options->labels = {u"một nhãn rất rất rất dài"};
  MenuPopup widened(0, 0, window.get(), options);
  EXPECT_EQ(widened.width, std::max(110, wide + 20));
  EXPECT_EQ(narrow.width, 110);
}

TEST_F(PopupTest, CloseButtonsLookPressedExactlyWhileTheirViewIsPressed) {
  TextPopup popup(0, 0, 150, window.get(), u"a");
  popup.Update();
  EXPECT_FALSE(popup.buttons[0]->forcePressed);
  // Each button is paired with the view of the same index. Update copies the pressed state across,
  // with 0 as the view's single item and -1 as nothing pressed, so a change shows after the next
  // Update.
  popup.buttonViews[0]->pressedIndex = 0;
  popup.Update();
  EXPECT_TRUE(popup.buttons[0]->forcePressed);
  popup.buttonViews[0]->pressedIndex = -1;
  popup.Update();
  EXPECT_FALSE(popup.buttons[0]->forcePressed);
}

TEST(SlotAmountText, LargeAmountsAreShortened) {
  struct Case {
    int32_t amount;
    std::u16string text;
  };
  // Shortening starts at 1,000,000 and the division cuts off the remainder: 999,999 stays whole,
  // while 999,999,999 becomes 999999K and is not rounded up to 1000M.
  const Case cases[] = {{2'500'000, u"2500K"}, {1'200'000'000, u"1200M"}, {999'999, u"999999"},
                        {1'000'000, u"1000K"}, {999'999'999, u"999999K"}, {2, u"2"}};
  for (const auto& c : cases) EXPECT_EQ(SizedEntity::FormatSlotAmount(c.amount), c.text) << c.amount;
}

}  // namespace
}  // namespace Nuvero::Game::Testing
