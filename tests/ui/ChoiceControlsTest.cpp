/*
 * Drives check boxes, radio buttons, combo boxes and tab bars by handing them touch regions,
 * pointer positions and update ticks directly, without painting, and then reads their public
 * state. The window that owns the controls logs the actions they dispatch, so a test can check
 * both the change and how often it was reported. Combo boxes and tab bars keep their choice in a
 * shared OptionList, whose selectedIndex is therefore checked instead of a field of the control. A
 * combo box needs its steps in order: open the field, tap a row, click the list, then let four
 * updates pass.
 */
#include <gtest/gtest.h>

#include "WidgetTestSupport.h"
#include "ui/Button.h"
#include "ui/ChatTabWindow.h"
#include "ui/CheckBox.h"
#include "ui/ComboBox.h"
#include "ui/OptionList.h"
#include "ui/RadioButton.h"
#include "ui/TabBar.h"
#include "ui/TextBox.h"

namespace Nuvero::Game::Testing {
namespace {

using ChoiceControlsTest = WidgetTest;

// Carries an action id alone, with an empty rectangle and null pointers. That is enough here
// because OnClick is called directly and no hit test runs.
TouchRegion Region(int32_t action) {
  return TouchRegion(action, 0, 0, 0, 0, nullptr, nullptr);
}

TEST_F(ChoiceControlsTest, ACheckBoxFlipsAndDispatchesItsState) {
  auto window = Window(3);
  auto box = window->AddCheckBox(10, 10, u"", window.get(), 77);
  EXPECT_EQ(box->width, 20);
  EXPECT_EQ(box->height, 16);
  box->OnClick(Region(77), 0, 0);
  EXPECT_TRUE(box->isChecked);
  box->OnClick(Region(77), 0, 0);
  EXPECT_FALSE(box->isChecked);
  // Ticking and unticking log the same line, as the log names the action id and not the new state.
  EXPECT_EQ(window->log, (std::vector<std::string>{"action 77", "action 77"}));
  box->SetDisabled(true);
  box->OnClick(Region(77), 0, 0);
  EXPECT_FALSE(box->isChecked);
  std::vector<TouchRegion> regions;
  box->CreateTouchRegions(regions);
  EXPECT_TRUE(regions.empty());
}

TEST_F(ChoiceControlsTest, RadioGroupsStartAtTheirDefaultAndFollowClicks) {
  auto window = Window(3);
  // The group has action id 7 and default index 2. Buttons are numbered in the order they are
  // added, so the third one, c, starts selected.
  auto group = std::make_shared<RadioGroup>(7, 2);
  auto a = window->AddRadioButton(0, 0, u"", window.get(), group);
  auto b = window->AddRadioButton(0, 20, u"", window.get(), group);
  auto c = window->AddRadioButton(0, 40, u"", window.get(), group);
  EXPECT_FALSE(a->isSelected);
  EXPECT_FALSE(b->isSelected);
  EXPECT_TRUE(c->isSelected);
  std::vector<TouchRegion> regions;
  a->CreateTouchRegions(regions);
  ASSERT_EQ(regions.size(), 1u);
  a->OnClick(regions[0], 0, 0);
  EXPECT_TRUE(a->isSelected);
  EXPECT_FALSE(c->isSelected);
  // A click moves the default as well as the selection, from 2 to 0.
  EXPECT_EQ(group->defaultIndex, 0);
  EXPECT_EQ(group->GetSelectedIndex(), 0);
  EXPECT_EQ(window->log, std::vector<std::string>{"action 7"});

  // Without a second argument the default is index 0, so the first button added is selected at
  // once.
  auto first = std::make_shared<RadioGroup>(8);
  auto only = window->AddRadioButton(0, 60, u"", window.get(), first);
  EXPECT_TRUE(only->isSelected);
  RadioGroup none(9);
  // A group without buttons answers -1, so the result needs a check before it is used as an index.
  EXPECT_EQ(none.GetSelectedIndex(), -1);
}

TEST_F(ChoiceControlsTest, AComboBoxOpensChoosesAfterFourTicksAndDispatchesOnce) {
  auto window = Window(3);
  auto options = std::make_shared<OptionList>(
      55, std::vector<std::u16string>{u"a", u"b", u"c", u"d", u"e", u"f", u"g", u"h", u"i", u"j"});
  auto combo = window->AddComboBox(10, 10, 100, 3, options, window.get(), 0);
  EXPECT_EQ(combo->listHeight, 81);
  EXPECT_EQ(combo->width, 100);
  EXPECT_EQ(combo->height, 20);
  std::vector<TouchRegion> regions;
  combo->CreateTouchRegions(regions);
  ASSERT_EQ(regions.size(), 1u);
  EXPECT_EQ(regions[0].actionId, ComboBox::FieldClosedAction);

  // Set before the field is opened, because opening copies the choice into the new list view and
  // scrolls to it.
  options->selectedIndex = 9;
  combo->OnClick(Region(ComboBox::FieldClosedAction), 0, 0);
  ASSERT_TRUE(combo->isExpanded);
  ASSERT_NE(combo->listView, nullptr);
  EXPECT_EQ(combo->listView->height, 60);
  EXPECT_EQ(combo->listView->cy, 21);
  // Ten rows with three in view leave 10 - 3 = 7 as the last row that can rest at the top.
  EXPECT_EQ(combo->listView->scrollIndex, 7);  // ScrollTo(9), clamped to the last resting row
  EXPECT_EQ(combo->listView->selectedIndex, 9);
  regions.clear();
  combo->CreateTouchRegions(regions);
  ASSERT_EQ(regions.size(), 2u);
  EXPECT_EQ(regions[1].actionId, ComboBox::ListAction);
  EXPECT_EQ(regions[1].scrollView, combo->listView);

  // A tap on a row of the list: highlighted, then chosen on the fourth tick.
  combo->listView->scrollOffset = 140;
  // Three rows fill a height of 60, so a row is 20 high, and offset 140 puts row 7 at the top. A
  // tap at y 25 hits (140 + 25) / 20 = row 8.
  combo->listView->OnPointerPressed(5, 25);
  combo->listView->OnPointerReleased(5, 25);
  ASSERT_EQ(combo->listView->selectedIndex, 8);
  combo->OnClick(Region(ComboBox::ListAction), 0, 0);
  EXPECT_EQ(combo->selectDelay, 4);
  combo->OnClick(Region(ComboBox::FieldOpenAction), 0, 0);  // ignored while pending
  EXPECT_TRUE(combo->isExpanded);
  // The delay counts down from 4, so after three ticks the list is still open. Until the fourth,
  // the tapped row is only the view's highlight and the option list keeps 9.
  for (int i = 0; i < 3; ++i) combo->Update();
  EXPECT_TRUE(combo->isExpanded);
  EXPECT_EQ(options->selectedIndex, 9);
  combo->Update();
  EXPECT_FALSE(combo->isExpanded);
  EXPECT_EQ(options->selectedIndex, 8);
  EXPECT_EQ(window->log, std::vector<std::string>{"action 55"});
  // A further tick after closing must not dispatch the choice again.
  combo->Update();
  EXPECT_EQ(window->log.size(), 1u);

  // With option 2 chosen and the list at row 0 it stays there.
  auto near = window->AddComboBox(10, 40, 100, 3, std::make_shared<OptionList>(*options), window.get(), 1);
  // This box has its own copy of the options, so the change leaves the first box's choice alone.
  near->options->selectedIndex = 2;
  near->OnClick(Region(ComboBox::FieldClosedAction), 0, 0);
  EXPECT_EQ(near->listView->scrollIndex, 0);
  // The last argument is 1 here and 0 for the first box. It moves the list up by its full height
  // of 81, from 21 to -60, so it opens above the field.
  EXPECT_EQ(near->listView->cy, 21 - 81);
}

TEST_F(ChoiceControlsTest, IdTextItemsOrderByTextCodeUnitByCodeUnit) {
  const auto& cmp = IdTextItem::textComparator;
  // Code units decide, not the alphabet: B (0x42) comes before a (0x61), and ă (0x103) comes after
  // b (0x62). The ids take no part, as the equal texts below compare as 0 with ids 1 and 2.
  EXPECT_LT(cmp.Compare(std::any(IdTextItem(1, u"B")), std::any(IdTextItem(2, u"a"))), 0);
  EXPECT_GT(cmp.Compare(std::any(IdTextItem(1, u"ă")), std::any(IdTextItem(2, u"b"))), 0);
  EXPECT_EQ(cmp.Compare(std::any(IdTextItem(1, u"x")), std::any(IdTextItem(2, u"x"))), 0);
  EXPECT_THROW(cmp.Compare(std::any(1), std::any(IdTextItem(2, u"x"))), std::invalid_argument);
  OptionList list(4);
  EXPECT_EQ(list.subIndex, -1);
  // An empty list also has selectedIndex 0, so the index alone does not prove that there is an
  // entry.
  EXPECT_EQ(list.selectedIndex, 0);
}

TEST_F(ChoiceControlsTest, OnlyAChatWindowsTabsShowTheirUnreadCounts) {
  auto labels = std::vector<std::u16string>{u"Thế giới", u"Gia tộc", u"Riêng"};
  auto counts = std::make_shared<OptionList>(3, std::vector<int32_t>{3, 0, -1}, labels);
  const auto chat = std::make_shared<ChatTabWindow>(nullptr);
  TabBar chatTabs(counts, 0, 0, 200, 23, 48, chat.get());
  // Only a count above zero is added to the label; the tabs with 0 and -1 show their text alone.
  EXPECT_EQ(chatTabs.ShownLabel(0), u"Thế giới (3)");
  EXPECT_EQ(chatTabs.ShownLabel(1), u"Gia tộc");
  EXPECT_EQ(chatTabs.ShownLabel(2), u"Riêng");
  auto window = Window(3);
  // The same list with the same counts, but an owner that is not a chat window, so the 3 is left
  // out.
  TabBar plain(counts, 0, 0, 200, 23, 48, window.get());
  EXPECT_EQ(plain.ShownLabel(0), u"Thế giới");
  // Tabs without counts show their labels.
  auto uncounted = std::make_shared<OptionList>(3, labels);
  TabBar bare(uncounted, 0, 0, 200, 23, 48, chat.get());
  EXPECT_EQ(bare.ShownLabel(0), u"Thế giới");
}

TEST_F(ChoiceControlsTest, TabStripsFitWholeTabsAndSelectTabSwapsThePages) {
  auto window = Window(3);
  auto four = std::make_shared<OptionList>(3, std::vector<std::u16string>{u"a", u"b", u"c", u"d"});
  TabBar bar(four, 0, 0, 200, 99, 48, window.get());
  EXPECT_EQ(bar.height, 23);
  // Only whole tabs count: 200 / 48 gives 4, and 4 * 48 = 192. Five tabs would need 240, so the
  // second bar keeps the same strip and has to scroll.
  EXPECT_EQ(bar.tabStrip->width, 192);
  EXPECT_TRUE(bar.TabsFit());
  auto five = std::make_shared<OptionList>(3, std::vector<std::u16string>{u"a", u"b", u"c", u"d", u"e"});
  TabBar scrolling(five, 0, 0, 200, 23, 48, window.get());
  EXPECT_EQ(scrolling.tabStrip->width, 192);
  EXPECT_FALSE(scrolling.TabsFit());

  auto button0 = std::make_shared<Button>(0, 0, 10, 10, u"", window.get(), 1, 0);
  auto button2 = std::make_shared<Button>(0, 0, 10, 10, u"", window.get(), 2, 0);
  auto box2 = std::make_shared<TextBox>(0, 0, 50, u"", window.get(), 3, 0);
  bar.AddTabControl(button0, 0);
  bar.AddTabControl(button2, 2);
  bar.AddTabControl(box2, 2);
  const size_t before = window->controls.size();
  bar.SelectTab(0);
  bar.SelectTab(2);
  // Two more controls and not three: opening page 2 takes the button of page 0 out of the window
  // before adding its own two, in the order they were registered.
  ASSERT_EQ(window->controls.size(), before + 2);
  EXPECT_EQ(window->controls[before], button2);
  EXPECT_EQ(window->controls[before + 1], box2);
  EXPECT_EQ(four->selectedIndex, 2);
  bar.SetTabControlsHidden(true);
  // Hiding reaches the controls of every page, even button0, whose page is not open. The text box
  // is disabled instead of hidden.
  EXPECT_TRUE(button0->isHidden);
  EXPECT_FALSE(box2->isHidden);
  EXPECT_TRUE(box2->isDisabled);

  const TouchRegion region = bar.CreateTouchRegion();
  EXPECT_EQ(region.actionId, 3);
  EXPECT_EQ(region.left, 2);
  // The region is as wide as the strip, not the bar: 2 + 192 = 194. Its action id is the option
  // list's 3.
  EXPECT_EQ(region.right, 194);
}

TEST_F(ChoiceControlsTest, VerticalTabsSplitLongLabelsAndSkipHiddenTabs) {
  EXPECT_EQ(VerticalTabBar::LabelLines(u"Một hai ba bốn"),
            (std::vector<std::u16string>{u"Một hai", u"ba bốn"}));
  // Spaces at the ends do not count as words. With three words the extra one goes to the second
  // line.
  EXPECT_EQ(VerticalTabBar::LabelLines(u" Một hai ba "), (std::vector<std::u16string>{u"Một", u"hai ba"}));
  auto window = Window(3);
  auto ten = std::make_shared<OptionList>(4, std::vector<std::u16string>(10, u"x"));
  VerticalTabBar bar(ten, 300, 0, 0, 0, 300, 0, window.get());
  EXPECT_EQ(bar.tabStrip->height, 264);
  // Ten tabs are longer than the strip of 264, so there is something to scroll.
  EXPECT_GT(bar.tabStrip->maxOffset, 0);
  bar.hiddenTabs[3] = true;
  // Selecting a hidden tab is ignored and the choice stays at 0, while its visible neighbour can
  // be selected as usual.
  bar.SelectTab(3);
  EXPECT_EQ(ten->selectedIndex, 0);
  bar.SelectTab(4);
  EXPECT_EQ(ten->selectedIndex, 4);
}

}  // namespace
}  // namespace Nuvero::Game::Testing
