/*
 * Checks the scroll views' arithmetic by calling their pointer methods directly and running
 * UpdateScroll in place of the game's ticks. A drag changes the target, scrollIndex, at once, and
 * each UpdateScroll then eases scrollOffset towards it; a release snaps the target back into range
 * and settles the selection. List and grid views count their targets in items, the two-axis view
 * in pixels, and a nested view passes its drags on to an outer list. The overscroll limits worked
 * out at construction bound the target while a finger is down.
 */
#include <gtest/gtest.h>

#include <vector>

#include "WidgetTestSupport.h"
#include "ui/ScrollView.h"

namespace Nuvero::Game::Testing {
namespace {

using ScrollViewTest = WidgetTest;

TEST_F(ScrollViewTest, ExtentsFollowTheContentWithOneItemOfOverscroll) {
  ScrollView list(1, 0, 0, 100, 100, 20, 10);
  // Ten items of 20 exceed the view by 100. One item is added at either end, which gives the range
  // -20 to 120.
  EXPECT_EQ(list.minOffset, -20);
  EXPECT_EQ(list.maxOffset, 120);
  EXPECT_EQ(list.scrollBarTrackHeight, 80);

  ScrollView fits(1, 0, 0, 100, 100, 20, 5);
  // Content that just fills the view (5 * 20 = 100) does not scroll, and so gets no overscroll
  // either.
  EXPECT_EQ(fits.minOffset, 0);
  EXPECT_EQ(fits.maxOffset, 0);

  ScrollView exact(1, 0, 0, 100, 190, 19, 10);
  EXPECT_EQ(exact.maxOffset, 0);
  ScrollView longer(1, 0, 0, 100, 190, 20, 10);  // 10 past the end, rounded up to 20, plus 20
  EXPECT_EQ(longer.maxOffset, 40);

  ScrollView row(0, 0, 0, 100, 30, 25, 8);  // horizontal: along the width
  EXPECT_EQ(row.minOffset, -25);
  // 8 * 25 - 100 = 100 past the view's width, plus one item of 25.
  EXPECT_EQ(row.maxOffset, 125);
}

TEST_F(ScrollViewTest, DragsOverscrollAndAReleaseSnapsBack) {
  ScrollView list(1, 0, 0, 100, 100, 20, 10);
  list.OnPointerPressed(10, 10);
  // The arguments are the distance from the press, not a position. Moving down by 30 takes the
  // list one item above its start.
  list.OnPointerDragged(0, 30);  // pulled down past the top
  EXPECT_EQ(list.scrollIndex, -1);
  for (int i = 0; i < 40; ++i) list.UpdateScroll();
  EXPECT_EQ(list.scrollOffset, -20);
  // The release brings the target back to the first item, and a press that scrolled selects
  // nothing.
  list.OnPointerReleased(10, 40);
  EXPECT_EQ(list.scrollIndex, 0);
  EXPECT_EQ(list.selectedIndex, -1);

  list.OnPointerPressed(10, 90);
  list.OnPointerDragged(0, -200);
  list.UpdateScroll();  // the easing keeps the index within its bounds
  // 200 units would be ten items, but the overscroll limit allows 120 / 20 = 6. The release below
  // goes back to the last real position, (200 - 100) / 20 = 5.
  EXPECT_EQ(list.scrollIndex, 6);
  list.OnPointerReleased(10, 10);
  EXPECT_EQ(list.scrollIndex, 5);
}

TEST_F(ScrollViewTest, EasingCoversAQuarterPerTickWithTheFractionCarried) {
  ScrollView list(1, 0, 0, 100, 100, 100, 10);  // maxOffset 1000
  list.scrollIndex = 1;
  std::vector<int32_t> offsets;
  for (int i = 0; i < 19; ++i) {
    list.UpdateScroll();
    offsets.push_back(list.scrollOffset);
  }
  // First a quarter of 100, then 18 of the remaining 75 with the rest of 18.75 carried over, so
  // the third step is 15 and not 14. The carry is what lets the offset reach 100 instead of
  // stalling a few units short.
  EXPECT_EQ(offsets, (std::vector<int32_t>{25, 43, 58, 68, 76, 82, 87, 90, 92, 94, 96, 97, 98, 98, 99, 99, 99,
                                           99, 100}));
  EXPECT_EQ(list.lastScrollTime, clock.now);

  ScrollView up(1, 0, 0, 10, 10, 1, 100);  // one unit each way
  up.scrollIndex = 1;
  std::vector<int32_t> remainders;
  for (int i = 0; i < 4; ++i) {
    up.UpdateScroll();
    remainders.push_back(up.scrollRemainder);
  }
  // The remainder is in sixteenths and a distance of 1 adds 4 a tick, so the unit is moved on the
  // fourth tick.
  EXPECT_EQ(remainders, (std::vector<int32_t>{4, 8, 12, 0}));
  EXPECT_EQ(up.scrollOffset, 1);

  ScrollView down(1, 0, 0, 10, 10, 1, 100);
  down.scrollIndex = -1;
  down.UpdateScroll();
  // Division rounds down, so -4 sixteenths are a step of -1 with 12 carried. The same distance
  // takes one tick backwards but four forwards.
  EXPECT_EQ(down.scrollOffset, -1);
  EXPECT_EQ(down.scrollRemainder, 12);
}

TEST_F(ScrollViewTest, BigItemsScrollFasterThanTheFinger) {
  EXPECT_EQ(ScrollView::ScaleDrag(60, 20), 60);
  EXPECT_EQ(ScrollView::ScaleDrag(60, 40), 96);
  EXPECT_EQ(ScrollView::ScaleDrag(30, 31), 31);
  EXPECT_EQ(ScrollView::ScaleDrag(18, 80), 55);
  ScrollView list(1, 0, 0, 100, 100, 40, 20);
  list.OnPointerPressed(5, 5);
  list.OnPointerDragged(0, -60);
  // The drag of 60 is scaled to 96, and 96 / 40 gives two items; unscaled it would give one.
  EXPECT_EQ(list.scrollIndex, 2);
  EXPECT_TRUE(list.WasScrolled());
  EXPECT_EQ(list.pressScrollIndex, -1);
}

TEST_F(ScrollViewTest, ATapSelectsThePressedItemAndAMoveToAnotherSelectsNothing) {
  ScrollView list(1, 0, 0, 100, 100, 20, 10);
  list.OnPointerPressed(10, 45);
  // 45 / 20 is item 2, as is 47 / 20 at the release, while the 65 further down falls on item 3 and
  // cancels the tap.
  EXPECT_EQ(list.pressedIndex, 2);
  list.OnPointerReleased(12, 47);
  EXPECT_EQ(list.selectedIndex, 2);
  EXPECT_FALSE(list.WasScrolled());

  list.OnPointerPressed(10, 45);
  list.OnPointerReleased(10, 65);
  EXPECT_EQ(list.selectedIndex, -1);

  // An item size of 0 must not be divided by: such a view selects nothing and shows no item.
  ScrollView inert(1, 0, 0, 100, 100, 0, 10);
  inert.OnPointerPressed(10, 45);
  inert.OnPointerReleased(10, 45);
  EXPECT_EQ(inert.selectedIndex, -1);
  EXPECT_FALSE(inert.IsItemVisible(0));
}

TEST_F(ScrollViewTest, VisibleItemsAndTheScrollBarFade) {
  ScrollView list(1, 0, 0, 100, 100, 20, 30);
  // Visibility follows the target index, as scrollOffset is still 0 here. The view holds items 4
  // to 8, and the accepted range of 3 to 10 adds one before and two after for the time the list is
  // moving.
  list.scrollIndex = 4;
  EXPECT_FALSE(list.IsItemVisible(2));
  EXPECT_TRUE(list.IsItemVisible(3));
  EXPECT_TRUE(list.IsItemVisible(10));
  EXPECT_FALSE(list.IsItemVisible(11));
  EXPECT_EQ(ScrollView::ScrollBarAlpha(0), 100);
  // The alpha falls by 1 for every 10 of elapsed time, 100 - 500 / 10 = 50, and stops at 30.
  EXPECT_EQ(ScrollView::ScrollBarAlpha(500), 50);
  EXPECT_EQ(ScrollView::ScrollBarAlpha(700), 30);
  EXPECT_EQ(ScrollView::ScrollBarAlpha(5000), 30);
}

TEST_F(ScrollViewTest, GridCellsCountWholeCellsAcrossTheWidth) {
  GridView grid(1, 0, 0, 200, 120, 40, 10, 5);
  grid.scrollOffset = 80;
  grid.scrollIndex = 2;
  grid.OnPointerPressed(50, 30);
  // Row (30 + 80) / 40 = 2 and column 50 / 40 = 1, with five cells to a row: 2 * 5 + 1 = 11.
  EXPECT_EQ(grid.pressedCell, 11);
  grid.OnPointerReleased(52, 32);
  EXPECT_EQ(grid.selectedIndex, 11);

  grid.OnPointerPressed(50, 30);
  grid.OnPointerReleased(90, 30);  // another cell
  EXPECT_EQ(grid.selectedIndex, -1);
  EXPECT_EQ(grid.pressedCell, -1);

  GridView row(0, 0, 0, 200, 80, 40, 12, 2);
  row.OnPointerPressed(85, 50);  // column 2, second line
  EXPECT_EQ(row.pressedCell, 2 + 1 * 12);
  GridView noColumns(1, 0, 0, 200, 120, 40, 10, 0);
  // Without columns there are no rows to scroll through, so any index is brought back to 0.
  noColumns.scrollIndex = 3;
  noColumns.ClampScrollIndex();
  EXPECT_EQ(noColumns.scrollIndex, 0);
}

TEST_F(ScrollViewTest, TwoAxisViewsScrollInPixelsAndSelectThePoint) {
  ScrollView2D map(2, 0, 0, 100, 80, 300, 400);
  EXPECT_EQ(map.minOffset, 0);  // no overscroll unless set
  // Content less view on each axis: 300 - 100 and 400 - 80.
  EXPECT_EQ(map.maxOffset, 200);
  EXPECT_EQ(map.maxOffsetY, 320);
  map.scrollIndex = 30;
  map.rowScrollIndex = 70;
  for (int i = 0; i < 80; ++i) map.UpdateScroll();
  EXPECT_EQ(map.scrollOffset, 30);
  EXPECT_EQ(map.scrollOffsetY, 70);
  map.OnPointerPressed(10, 5);
  map.OnPointerReleased(10, 5);
  // The selection is the touched point in content coordinates, 10 + 30 and 5 + 70, not an item
  // index.
  EXPECT_EQ(map.selectedIndex, 40);
  EXPECT_EQ(map.selectedRow, 75);

  map.OnPointerPressed(10, 5);
  map.OnPointerDragged(-20, 0);
  EXPECT_EQ(map.scrollIndex, 50);
  map.OnPointerReleased(-10, 5);  // outside
  EXPECT_EQ(map.selectedIndex, -1);
  EXPECT_EQ(map.selectedRow, -1);
}

TEST_F(ScrollViewTest, ANestedViewHandsItsDragToTheOuterList) {
  auto outer = std::make_shared<ScrollView>(1, 0, 0, 100, 100, 20, 20);
  NestedScrollView button(1, 60, 0, 30, 20, 20, 99, outer.get());
  // The view stands for one button, so the count of 99 passed in is not used.
  EXPECT_EQ(button.itemCount, 1);
  button.OnPointerPressed(5, 5);
  EXPECT_EQ(button.pressedIndex, 0);
  button.OnPointerDragged(0, -45);
  // The drag gives up the button's own press and moves the outer list by 45 / 20 = 2 items. The
  // release then selects in neither view, so scrolling from a button does not click it.
  EXPECT_EQ(button.pressedIndex, -1);
  EXPECT_EQ(outer->scrollIndex, 2);
  button.OnPointerReleased(5, 5);
  EXPECT_EQ(button.selectedIndex, -1);
  EXPECT_EQ(outer->selectedIndex, -1);
}

}  // namespace
}  // namespace Nuvero::Game::Testing
