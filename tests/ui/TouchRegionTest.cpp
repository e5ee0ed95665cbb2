/*
 * Checks how a press is routed: TouchRegionSet finds the region under the pointer, remembers its
 * index and passes the press, drag and release to the region's scroll view in local coordinates. A
 * release returns the region whose action is due, or null when the press was cancelled or its
 * region is gone. Components fill the set through RebuildTouchRegions, which may happen in the
 * middle of a press. The last test covers KeyState, which turns key codes into held and pressed
 * flags and queues typed characters. Times come from the test clock, so delays are exact.
 */
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "ui/Button.h"
#include "ui/KeyState.h"
#include "ui/ScrollView.h"
#include "ui/TouchRegion.h"
#include "ui/UiContainer.h"
#include "ui/UiControl.h"

namespace Nuvero::Game::Testing {
namespace {

// A scroll view that records what the region set hands it.
class RecordingView : public ScrollView {
 public:
  // The view lies at (10, 10) and is 40 x 20. The overrides log without calling the base class, so
  // no scrolling gets in the way.
  RecordingView() : ScrollView(0, 10, 10, 40, 20, 10, 4) {}
  void OnPointerPressed(int32_t x, int32_t y) override { log.push_back("press " + Xy(x, y)); }
  void OnPointerDragged(int32_t dx, int32_t dy) override { log.push_back("drag " + Xy(dx, dy)); }
  void OnPointerReleased(int32_t x, int32_t y) override { log.push_back("release " + Xy(x, y)); }
  static std::string Xy(int32_t x, int32_t y) { return std::to_string(x) + "," + std::to_string(y); }
  std::vector<std::string> log;
};

class TouchRegionTest : public UiTest {
 protected:
  TouchRegionSet set;
  std::shared_ptr<RecordingView> view = std::make_shared<RecordingView>();
};

// One region over the component's own rectangle, in its own coordinates.
template <class Base>
class OneRegion : public Base {
 public:
  using Base::Base;
  // The width and height are reached through "this" because they belong to a base class that
  // depends on the template argument.
  void CreateTouchRegions(std::vector<TouchRegion>& regions) override {
    regions.emplace_back(1, 0, 0, this->width, this->height, nullptr, nullptr);
  }
};

// A control's regions are kept in its container's coordinates (wherever the container has
// moved since the last rebuild); a control without one, or a container, keeps its own.
TEST_F(TouchRegionTest, RegionsAreKeptInTheCoordinatesOfTheOwningContainer) {
  auto window = std::make_shared<OneRegion<UiContainer>>(30, 40, 100, 80);
  auto inWindow = std::make_shared<OneRegion<UiControl>>(5, 6, 20, 10, window.get());
  auto alone = std::make_shared<OneRegion<UiControl>>(5, 6, 20, 10);
  auto button = std::make_shared<OneRegion<Button>>(7, 8, 20, 10, u"", window.get(), 0, 0);
  struct Case {
    const char* what;
    UiComponent* component;
    int32_t left, top;
  };
  // Each case is rebuilt first, since regions keep the coordinates of their last rebuild. An
  // ASSERT inside the lambda leaves that lambda, not the test.
  const auto check = [](const std::vector<Case>& cases) {
    for (const Case& c : cases) {
      c.component->RebuildTouchRegions();
      ASSERT_EQ(c.component->touchRegions->regions.size(), 1u) << c.what;
      const TouchRegion& r = c.component->touchRegions->regions[0];
      EXPECT_EQ(r.left, c.left) << c.what;
      EXPECT_EQ(r.top, c.top) << c.what;
      EXPECT_EQ(r.right - r.left, c.component->width) << c.what;
    }
  };
  // The offset is the container's (30, 40) alone; the control's own (5, 6) is not part of it.
  check({{"control in a window", inWindow.get(), 30, 40},
         {"control without a container", alone.get(), 0, 0},
         {"button in a window", button.get(), 30, 40}});
  window->SetXY(50, 70);
  check({{"control in a moved window", inWindow.get(), 50, 70},
         {"button in a moved window", button.get(), 50, 70}});
  window->RebuildTouchRegions();
  // The window's position of (50, 70) does not show up in its own regions.
  EXPECT_EQ(window->touchRegions->regions[0].left, 0);
  EXPECT_EQ(window->touchRegions->regions[0].right, 100);
}

TEST_F(TouchRegionTest, EdgesAreInclusiveAndTheEarlierOverlappingRegionWins) {
  set.regions.emplace_back(1, 0, 0, 10, 10, nullptr, nullptr);
  set.regions.emplace_back(2, 5, 5, 20, 20, nullptr, nullptr);
  set.regions.emplace_back(3, 30, 30, 30, 30, nullptr, nullptr);  // width 0
  // The result is an index into the set, not an action id. The point lies in the first two regions
  // and the lower index is taken.
  EXPECT_EQ(set.OnPointerPressed(10, 10), 0);
  EXPECT_EQ(set.OnPointerPressed(20, 20), 1);
  // As both edges are inclusive, a region of width 0 still holds one point.
  EXPECT_EQ(set.OnPointerPressed(30, 30), 2);
  EXPECT_EQ(set.OnPointerPressed(31, 30), -1);
}

TEST_F(TouchRegionTest, DragThresholdOfFiveUnits) {
  set.regions.emplace_back(1, 10, 10, 50, 30, view, nullptr);  // the whole view
  ASSERT_EQ(set.OnPointerPressed(20, 15), 0);
  EXPECT_EQ(set.OnPointerDragged(24, 19), nullptr);  // 4 and 4: below the threshold
  // Five units along one axis are enough. The view is then given the whole distance from the
  // press, "5,0", not the step from the previous position.
  EXPECT_NE(set.OnPointerDragged(25, 15), nullptr);  // 5 in x
  TouchRegion* released = set.OnPointerReleased(25, 15);
  ASSERT_NE(released, nullptr);
  EXPECT_EQ(released->actionId, 1);
  // Positions are relative to the view: 20 - 10 and 15 - 10 for the press, 25 - 10 for the
  // release.
  EXPECT_EQ(view->log, (std::vector<std::string>{"press 10,5", "drag 5,0", "release 15,5"}));
  EXPECT_EQ(set.pressedIndex, -1);
}

TEST_F(TouchRegionTest, ADragOutOfTheRegionCancelsThePress) {
  set.regions.emplace_back(1, 20, 10, 30, 20, view, nullptr);  // a part of the view
  ASSERT_EQ(set.OnPointerPressed(22, 12), 0);
  // The flag tells the view that the press came through a region smaller than itself.
  EXPECT_TRUE(view->isSubRegionPress);
  // Leaving the region sends the view a release at once, so its press does not stay open: 60 - 20
  // = 40 and 12 - 10 = 2. The later real release finds nothing pressed.
  EXPECT_EQ(set.OnPointerDragged(60, 12), nullptr);
  EXPECT_EQ(set.OnPointerReleased(25, 12), nullptr);  // nothing pressed any more
  // Press: 22 + (20 - 10) - 20; the cancelling release: relative to the region.
  EXPECT_EQ(view->log, (std::vector<std::string>{"press 12,2", "release 40,2"}));
}

TEST_F(TouchRegionTest, PressedLookAfter99MillisecondsAndFromTheNextRebuild) {
  set.regions.emplace_back(1, 0, 0, 10, 10, nullptr, nullptr);
  set.OnPointerPressed(5, 5);
  clock.now += 99;
  EXPECT_FALSE(set.IsRegionPressed(0));
  clock.now += 1;
  EXPECT_TRUE(set.IsRegionPressed(0));
  // An index beyond the last region is answered with false.
  EXPECT_FALSE(set.IsRegionPressed(1));
  // A rebuild brings new regions with press time 0: pressed at once.
  set.OnPointerPressed(5, 5);
  EXPECT_FALSE(set.IsRegionPressed(0));
  // The set keeps the pressed index, while the press time belongs to the region. The new region at
  // index 0 therefore counts as pressed for longer than 99 ms.
  set.regions.clear();
  set.regions.emplace_back(1, 0, 0, 10, 10, nullptr, nullptr);
  EXPECT_TRUE(set.IsRegionPressed(0));
  set.OnPointerReleased(5, 5);
  EXPECT_FALSE(set.IsRegionPressed(0));
}

TEST_F(TouchRegionTest, AReleaseAfterTheRegionsShrankEndsThePress) {
  set.regions.emplace_back(1, 0, 0, 10, 10, nullptr, nullptr);
  set.regions.emplace_back(2, 20, 0, 30, 10, nullptr, nullptr);
  ASSERT_EQ(set.OnPointerPressed(25, 5), 1);
  set.regions.pop_back();
  // The remembered index 1 no longer exists. The release must not look it up, yet still has to
  // clear it, or the press would go on.
  EXPECT_EQ(set.OnPointerReleased(25, 5), nullptr);
  EXPECT_EQ(set.pressedIndex, -1);
}

TEST_F(TouchRegionTest, KeyIndicesRepeatAndTypedCharacters) {
  KeyState keys;
  keys.OnKeyPressed(-1);
  EXPECT_TRUE(keys.held[2]);
  EXPECT_TRUE(keys.pressed[2]);
  // The update ends the pressed flag after one tick; the held flag stays until the release and is
  // what the repeat relies on.
  keys.Update();
  EXPECT_FALSE(keys.pressed[2]);
  clock.now += 499;
  keys.Update();
  EXPECT_FALSE(keys.pressed[2]);  // 499 ms: no repeat yet
  clock.now += 1;
  keys.Update();
  EXPECT_TRUE(keys.pressed[2]);  // 500 ms: pressed on every tick from now on
  keys.Update();
  EXPECT_TRUE(keys.pressed[2]);
  keys.OnKeyReleased(-1);
  EXPECT_FALSE(keys.held[2]);
  keys.Update();
  EXPECT_FALSE(keys.pressed[2]);

  KeyState other;
  other.OnKeyPressed(48);  // digit 0 has no index
  // The code is still recorded although no held flag is set, so a key without an index can be
  // recognised by its code.
  EXPECT_EQ(other.pressedKeyCode, 48);
  EXPECT_EQ(std::count(other.held.begin(), other.held.end(), true), 0);
  other.OnKeyPressed(53);
  other.OnKeyReleased(0);  // shares index 5 with 53
  // The flags belong to the index, not to the code, so releasing one key also frees another that
  // maps to the same index.
  EXPECT_FALSE(other.held[5]);

  other.OnKeyTyped(u'a');
  other.OnKeyTyped(u'b');
  EXPECT_EQ(other.GetTypedChar(), u'a');
  // Reading does not consume the character. Reset drops the one at the front, so each Reset moves
  // on by one character, and None means the queue is empty.
  EXPECT_EQ(other.GetTypedChar(), u'a');
  other.Reset();
  EXPECT_EQ(other.GetTypedChar(), u'b');
  other.Reset();
  EXPECT_EQ(other.GetTypedChar(), KeyState::None);
}

}  // namespace
}  // namespace Nuvero::Game::Testing
