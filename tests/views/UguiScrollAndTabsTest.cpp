// Scroll areas and bars, the window tab strip, the currency icon, the tab bars
// and the window frame.
#include "core/Utils.h"
#include "ui/ScrollView.h"
#include "ui/TabBar.h"
#include "views/UguiBadge.h"
#include "views/UguiCurrencyIcon.h"
#include "views/UguiLabel.h"
#include "views/UguiPanelFrame.h"
#include "views/UguiScrollArea.h"
#include "views/UguiScrollBar.h"
#include "views/UguiTabBar.h"
#include "views/UguiWindowFrame.h"
#include "views/UguiWindowTabStrip.h"
#include "views/ViewElementSupport.h"

namespace Nuvero::Game::Testing {
namespace {

// Exercises scroll, tab, icon and window-frame elements by feeding them plain UI state and reading
// back the retained nodes they produce. A test creates an element under root, changes a
// ScrollView, TabBar or TabbedWindow, and calls Refresh, or passes the values straight to Set.
// Nothing reaches the nodes until that call, so the expectations follow it. Where repeated input
// matters, the shared write counter is compared before and after. The clock, the scroll bar state
// and the unread-count hook are static, so the fixture's destructor resets them between tests.
class UguiScrollAndTabsTest : public ElementTest {
 protected:
  // Runs after the test body has returned. The fade test's clock reads a local variable by
  // reference, so the source has to be replaced before other code asks for the time. The other two
  // resets keep stored bar offsets and the chat hook from changing the results of later tests.
  ~UguiScrollAndTabsTest() override {
    Utils::SetClockSource({});
    UguiScrollBar::ResetForTests();
    UguiTabBar::showsUnreadCounts = nullptr;
  }
  // Makes a vertical view at (10, 20), 200 wide and 80 high, with items of 20. Four items fill it
  // exactly: 3 items need 60 and fit, while 10 items need 200 and overflow.
  static std::shared_ptr<ScrollView> Vertical(int32_t items) {
    return std::make_shared<ScrollView>(1, 10, 20, 200, 80, 20, items);
  }
};

TEST_F(UguiScrollAndTabsTest, AScrollAreaFollowsTheViewUnlessUnclipped) {
  auto area = UguiScrollArea::Create(root.get(), "list");
  auto view = Vertical(10);
  // Scrolling by 30 moves the content, not the viewport, so the content ends up at y -30 under the
  // mask.
  view->scrollOffset = 30;
  area->Refresh(view.get());
  EXPECT_EQ(PositionOf(area->Content()), std::make_pair(0.0f, -30.0f));
  EXPECT_TRUE(area->Viewport()->ClipMask());
  // The view still has scrollOffset 30. Without clipping, the offset has to be dropped together
  // with the mask, or the content would be drawn shifted over whatever lies above it.
  area->SetClipped(false);
  area->Refresh(view.get());
  EXPECT_EQ(PositionOf(area->Content()), std::make_pair(0.0f, 0.0f));
  EXPECT_FALSE(area->Viewport()->ClipMask());
  // The limit replaces the view's own 200 x 80 as the viewport size. SizeDelta is in zoomed
  // pixels, so dividing by Z gives back 100 and 50.
  area->SetClipLimit(100, 50);
  area->Refresh(view.get());
  EXPECT_FLOAT_EQ(area->Viewport()->SizeDelta().x / Z, 100);
  EXPECT_FLOAT_EQ(area->Viewport()->SizeDelta().y / Z, 50);
  // A null view is valid input and hides the viewport.
  area->Refresh(nullptr);
  EXPECT_FALSE(area->Viewport()->ActiveSelf());
}

TEST_F(UguiScrollAndTabsTest, TheTrackFadesAfterAScroll) {
  int64_t now = 1'000'000;
  // The clock captures now by reference, so assigning to it in the loop is enough to move time for
  // the bar.
  Utils::SetClockSource({[&now] { return now; }, [](int64_t) { return int64_t{0}; }});
  auto bar = UguiScrollBar::Create(root.get(), "bar");
  auto view = Vertical(10);
  view->scrollBarTrackHeight = 60;
  view->maxOffset = 120;
  view->lastScrollTime = now;
  // The alpha falls linearly from 1 to 0.3 over 700 ms, as 1 - 0.7 * elapsed / 700. At 350 that is
  // 1 - 0.35 = 0.65. After 700 it stays at 0.3, which the step at 5000 checks.
  const std::pair<int64_t, float> steps[] = {{0, 1.0f}, {350, 0.65f}, {700, 0.3f}, {5000, 0.3f}};
  for (const auto& [elapsed, alpha] : steps) {
    now = view->lastScrollTime + elapsed;
    bar->Refresh(view.get(), 0, 0);
    EXPECT_NEAR(bar->Track()->GetImage()->GetColor().a, alpha, 1e-6) << elapsed;
  }
  // Fading only dims the track; the bar itself stays active long after the last scroll.
  EXPECT_TRUE(bar->Root()->ActiveSelf());
}

TEST_F(UguiScrollAndTabsTest, ABarShowsOnlyForATallVerticalViewAndKeepsStoredOffsets) {
  auto bar = UguiScrollBar::Create(root.get(), "bar");
  // 3 items of 20 take 60 of the 80 available, so there is nothing to scroll.
  auto fits = Vertical(3);
  bar->Refresh(fits.get());
  EXPECT_FALSE(bar->Root()->ActiveSelf());
  // 20 items of 20 overflow the width of 100, so it is the horizontal orientation, not the size,
  // that hides the bar here.
  auto sideways = std::make_shared<ScrollView>(0, 0, 0, 100, 20, 20, 20);
  bar->Refresh(sideways.get());
  EXPECT_FALSE(bar->Root()->ActiveSelf());

  auto view = Vertical(10);
  view->scrollBarTrackHeight = 60;
  view->maxOffset = 120;
  // These offsets are remembered outside this bar object. The second bar below is refreshed
  // without offsets and must land on the same track position.
  bar->Refresh(view.get(), 5, -3);
  const float x = SolidOf(bar->Track()).x;
  const float y = SolidOf(bar->Track()).y;
  auto other = UguiScrollBar::Create(root.get(), "other");
  other->Refresh(view.get());
  EXPECT_FLOAT_EQ(SolidOf(other->Track()).x, x);
  EXPECT_FLOAT_EQ(SolidOf(other->Track()).y, y);
  // Offset 5, plus the view's x 10 and width 200, plus 10 more to the track: 225.
  EXPECT_FLOAT_EQ(x, 5 + 10 + 200 + 10);
}

TEST_F(UguiScrollAndTabsTest, AViewWithoutAScrollRangePutsTheThumbAtTheTrackStart) {
  auto bar = UguiScrollBar::Create(root.get(), "bar");
  auto view = Vertical(10);
  view->scrollBarTrackHeight = 60;
  // A maxOffset equal to the item size counts as no scroll range. The offset of 15 must then leave
  // the thumb at the start of the track.
  view->maxOffset = view->itemSize;
  view->scrollOffset = 15;
  bar->Refresh(view.get(), 0, 0);
  EXPECT_TRUE(Shows(bar->Thumb()));
  // The view's y of 20 plus 20 more down to the track start gives 40, with nothing added for the
  // scroll offset.
  EXPECT_FLOAT_EQ(SolidOf(bar->Thumb()).y, 20 + 20);
}

TEST_F(UguiScrollAndTabsTest, TheWindowTabStripLeavesAGapForAHiddenTab) {
  TabbedWindow window(nullptr);
  window.SetupTabs(std::make_shared<OptionList>(1, std::vector<std::u16string>{u"A", u"B", u"C"}), 3, 60, 3);
  // Tab 1 is hidden, tab 2 carries a badge and is also the selected one, so one refresh covers all
  // three states.
  window.hiddenTabs[1] = true;
  window.tabBadges[2] = true;
  window.tabs->selectedIndex = 2;
  auto strip = UguiWindowTabStrip::Create(root.get(), "tabs");
  strip->Refresh(window);
  ASSERT_EQ(strip->Headers().size(), 3u);
  EXPECT_TRUE(strip->Headers()[0].Group->ActiveSelf());
  EXPECT_FALSE(strip->Headers()[1].Group->ActiveSelf());
  EXPECT_TRUE(strip->Headers()[2].Group->ActiveSelf());
  // AppliedImage[1] holds the x of the tab image and AppliedImage[0] its image id. With tabs 60
  // wide, tab 2 stays at 2 * 60 = 120 and does not move into the slot at 60 that the hidden tab
  // leaves.
  EXPECT_EQ(strip->Headers()[0].AppliedImage[1], 0);
  EXPECT_EQ(strip->Headers()[2].AppliedImage[1], 120);
  EXPECT_EQ(strip->Headers()[2].AppliedImage[0], UguiWindowTabStrip::SelectedTabImageId);
  EXPECT_TRUE(strip->Headers()[2].Badge->Node()->ActiveSelf());
  EXPECT_FALSE(strip->Headers()[0].Badge->Node()->ActiveSelf());
  // The option list still exists but has no labels, which is enough to hide the whole strip.
  window.tabs->labels.clear();
  strip->Refresh(window);
  EXPECT_FALSE(strip->IsVisible());
  // A missing flag list and an index beyond the tabs both read as not flagged, so callers need no
  // bounds check of their own.
  EXPECT_FALSE(UguiWindowTabStrip::IsFlagged(nullptr, 0));
  EXPECT_FALSE(UguiWindowTabStrip::IsFlagged(&window.hiddenTabs, 7));
}

TEST_F(UguiScrollAndTabsTest, TheCurrencyIconFollowsTheTypeTable) {
  auto icon = UguiCurrencyIcon::Create(root.get(), "price");
  icon->Set(10, 20, u"", ToInt(CurrencyTypeCode::Silver));
  EXPECT_TRUE(icon->Primary()->Node()->ActiveSelf());
  // The counter covers writes to all retained nodes. An equal value before and after shows that
  // repeating the same Set touches no node.
  const auto writes = Engine::Platform::RetainedNode::Writes();
  icon->Set(10, 20, u"", ToInt(CurrencyTypeCode::Silver));
  EXPECT_EQ(Engine::Platform::RetainedNode::Writes(), writes);
  EXPECT_FALSE(icon->Lock()->Node()->ActiveSelf());
  // Neither 8 nor -1 selects an entry, and both hide all three parts. The icon was showing silver
  // before, so the old picture must not remain.
  for (const int32_t type : {8, -1}) {
    icon->Set(10, 20, u"", type);
    EXPECT_FALSE(icon->Primary()->Node()->ActiveSelf());
    EXPECT_FALSE(icon->Secondary()->Node()->ActiveSelf());
    EXPECT_FALSE(icon->Lock()->Node()->ActiveSelf());
  }
  // This type uses a second image. It also shows that an icon hidden by an unknown type comes back
  // with the next valid one.
  icon->Set(10, 20, u"", ToInt(CurrencyTypeCode::Experience));
  EXPECT_TRUE(icon->Secondary()->Node()->ActiveSelf());
}

TEST_F(UguiScrollAndTabsTest, TabsOverflowAndScrollOrFitWithTheHighlightInset) {
  auto tabs = std::make_shared<OptionList>(1, std::vector<std::u16string>{u"A", u"B", u"C", u"D"});
  TabBar bar(tabs, 0, 0, 200, 23, 60, nullptr);
  // Without the intro animator the bar is in its resting state, so the positions below do not
  // depend on animation progress.
  bar.introAnimator.reset();
  bar.tabStrip->scrollOffset = 40;
  tabs->selectedIndex = 1;
  auto view = UguiTabBar::Create(root.get(), "bar");
  view->Refresh(&bar);
  EXPECT_FALSE(view->FitPieces().Strip()->Node()->ActiveSelf());
  EXPECT_TRUE(view->ScrollPieces().Strip()->Node()->ActiveSelf());
  EXPECT_TRUE(view->Viewport()->ClipMask());
  // Four tabs of 60 need 240 and overflow the width of 200, so the scrolling pieces are used.
  // There the highlight starts exactly at tab 1, x 60, while the content is shifted by the strip's
  // offset of 40.
  EXPECT_FLOAT_EQ(SolidOf(view->ScrollPieces().Highlight()).x, 60);
  EXPECT_EQ(PositionOf(view->Content()).first, -40.0f);

  // Three tabs need 180 and fit into 200, which switches to the other set of pieces.
  auto three = std::make_shared<OptionList>(1, std::vector<std::u16string>{u"A", u"B", u"C"});
  TabBar fit(three, 0, 0, 200, 23, 60, nullptr);
  // Here the animator is kept but stopped, if the bar made one. The clip and position checks below
  // apply only in that case.
  if (fit.introAnimator) fit.introAnimator->isRunning = false;
  three->selectedIndex = 2;
  auto fitView = UguiTabBar::Create(root.get(), "fit");
  fitView->Refresh(&fit);
  if (fit.introAnimator) {
    EXPECT_FALSE(fitView->Viewport()->ClipMask());
    EXPECT_EQ(PositionOf(fitView->Content()), std::make_pair(0.0f, 0.0f));
  }
  EXPECT_TRUE(fitView->FitPieces().Strip()->Node()->ActiveSelf());
  // In the fitting layout the highlight is inset by 2 from the tab's edge: 60 * 2 + 2 = 122.
  EXPECT_FLOAT_EQ(SolidOf(fitView->FitPieces().Highlight()).x, 60 * 2 + 2);
}

TEST_F(UguiScrollAndTabsTest, UnreadCountsFollowTheLabels) {
  auto tabs = std::make_shared<OptionList>(1, std::vector<std::u16string>{u"Thế giới", u"Bang"},
                                           std::vector<int32_t>{0, 3});
  TabBar bar(tabs, 0, 0, 200, 23, 60, nullptr);
  // The hook decides per container whether counts are shown. This one accepts every container; the
  // fixture's destructor sets it back to null.
  UguiTabBar::showsUnreadCounts = [](const UiContainer*) { return true; };
  auto view = UguiTabBar::Create(root.get(), "chat");
  view->Refresh(&bar);
  ASSERT_GE(view->Labels().size(), 2u);
  EXPECT_EQ(view->Labels()[0].Label()->Text(), u"Thế giới");
  // The count is appended in brackets only when it is not zero, so the first label, with count 0,
  // keeps its plain text.
  EXPECT_EQ(view->Labels()[1].Label()->Text(), u"Bang (3)");
}

TEST_F(UguiScrollAndTabsTest, TheWindowFrameLaysOutOnceAndShowsItsInnerFrameFromStyleTwo) {
  auto frame = UguiWindowFrame::Create(root.get(), "window");
  frame->Set(0, 0, 200, 120, u"Túi", UguiWindowFrame::TitleAlignCenter, 2);
  ASSERT_NE(frame->InnerFrame(), nullptr);
  EXPECT_TRUE(frame->InnerFrame()->Root()->ActiveSelf());
  // The inner frame is 200 - 2 * 6 = 188 wide and 120 - 33 - 6 = 81 high. Its fill is inset by 3
  // on each side, which gives the 182 and 75 expected below.
  EXPECT_EQ(PositionOf(frame->InnerFrame()->Root()), std::make_pair(6.0f, 33.0f));
  EXPECT_FLOAT_EQ(SolidOf(frame->InnerFrame()->Fill()).w, 200 - 12 - 6);
  EXPECT_FLOAT_EQ(SolidOf(frame->InnerFrame()->Fill()).h, 120 - 39 - 6);
  const auto writes = Engine::Platform::RetainedNode::Writes();
  frame->Set(0, 0, 200, 120, u"Túi", UguiWindowFrame::TitleAlignCenter, 2);
  EXPECT_EQ(Engine::Platform::RetainedNode::Writes(), writes);
  // Style 0 deactivates the inner frame but keeps the object, so it can still be read here and
  // shown again later.
  frame->Set(0, 0, 200, 120, u"Kho", UguiWindowFrame::TitleAlignCenter, 0);
  EXPECT_EQ(frame->Title()->Text(), u"Kho");
  EXPECT_FALSE(frame->InnerFrame()->Root()->ActiveSelf());
  // The title is still u"Kho"; the alignment value 20 alone hides it.
  frame->Set(0, 0, 200, 120, u"Kho", 20, 0);
  EXPECT_FALSE(frame->Title()->Node()->ActiveSelf());
}

}  // namespace
}  // namespace Nuvero::Game::Testing
