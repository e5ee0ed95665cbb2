// The welfare element kit: what each element writes to the retained layer, and when it writes
// nothing because the placement is the one applied last.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/DataCenter.h"
#include "data/IconImageInfo.h"
#include "features/events/views/UguiWelfareButton.h"
#include "features/events/views/UguiWelfareFill.h"
#include "features/events/views/UguiWelfareIcon.h"
#include "features/events/views/UguiWelfareNoticePage.h"
#include "features/events/views/UguiWelfarePool.h"
#include "platform/PlatformTexture.h"
#include "render/GameImage.h"
#include "render/IconManager.h"
#include "render/SpritePlacement.h"
#include "ui/Button.h"
#include "ui/ScrollView.h"
#include "views/UguiButtonWidget.h"
#include "views/UguiIcon.h"
#include "views/UguiLabel.h"
#include "views/UguiPanelFrame.h"
#include "views/UguiScrollArea.h"
#include "views/ViewElementSupport.h"

namespace Nuvero::Game::Testing {
namespace {

using Engine::Platform::RetainedNode;
using Placement = UguiWelfareIcon::Placement;

// Read by the hook on each call, so assigning to it in the middle of a test acts as a zoom change.
// The fixture's destructor puts it back to 4.
int32_t testZoom = 4;

class UguiWelfareKitTest : public ElementTest {
 protected:
  // The hook is static and would outlast the test, so the destructor has to clear it; otherwise
  // later tests would go on using this zoom.
  UguiWelfareKitTest() {
    UguiWelfareIcon::zoomForTests = [] { return testZoom; };
  }
  ~UguiWelfareKitTest() override {
    UguiWelfareIcon::zoomForTests = nullptr;
    testZoom = 4;
  }
  // The writes that `step` gives to the retained layer.
  static uint64_t WritesOf(const std::function<void()>& step) {
    // Takes the difference of a running counter, so what was written before `step` does not
    // matter.
    const uint64_t before = RetainedNode::Writes();
    step();
    return RetainedNode::Writes() - before;
  }
  static bool Active(const UguiIcon* icon) { return icon->Node()->ActiveSelf(); }
};

// The steps share one fill and depend on their order: each is judged against what the steps before
// it left applied.
TEST_F(UguiWelfareKitTest, AFillWritesOnlyWhatChangedAndAnEmptyOneHidesKeepingWhatItApplied) {
  UguiWelfareFill fill(root.get(), "fill");
  EXPECT_FALSE(Active(fill.Icon()));
  // `writes` says whether the step applies a new rectangle, which raises Applies by 1; `shown` is
  // the state afterwards. The two are independent: hiding an empty fill and showing the last
  // rectangle again both count as no apply.
  struct Step {
    const char* what;
    std::function<void()> call;
    bool writes;
    bool shown;
  };
  const std::vector<Step> steps = {
      {"first Set", [&] { fill.Argb(static_cast<int32_t>(0xFF102030u), 4, 6, 12, 8); }, true, true},
      {"the same again", [&] { fill.Argb(static_cast<int32_t>(0xFF102030u), 4, 6, 12, 8); }, false, true},
      {"width 0", [&] { fill.Argb(static_cast<int32_t>(0xFF102030u), 4, 6, 0, 8); }, false, false},
      {"the last rectangle again", [&] { fill.Argb(static_cast<int32_t>(0xFF102030u), 4, 6, 12, 8); }, false,
       true},
      {"height 0 with other values", [&] { fill.Argb(0x7F00FF00, 9, 9, 5, 0); }, false, false},
      {"the last rectangle again", [&] { fill.Argb(static_cast<int32_t>(0xFF102030u), 4, 6, 12, 8); }, false,
       true},
      {"a new colour", [&] { fill.Rgb(0x102031, 4, 6, 12, 8); }, true, true},
      {"a zoom change",
       [&] {
         // Changed inside the step, so that it takes effect when the step runs and not while the
         // table is built. The rectangle is the same as before, so the zoom alone must cause the
         // apply.
         testZoom = 3;
         fill.Rgb(0x102031, 4, 6, 12, 8);
       },
       true, true},
      {"the same at that zoom", [&] { fill.Rgb(0x102031, 4, 6, 12, 8); }, false, true},
  };
  for (const Step& step : steps) {
    const int32_t before = fill.Applies();
    step.call();
    EXPECT_EQ(fill.Applies() - before, step.writes ? 1 : 0) << step.what;
    EXPECT_EQ(Active(fill.Icon()), step.shown) << step.what;
  }
  // Hidden, the rectangle kept: shown again by the same rectangle without a new configuration.
  const LegacyRect r = SolidOf(fill.Icon());
  EXPECT_FLOAT_EQ(r.x, 4);
  EXPECT_FLOAT_EQ(r.w, 12);
}

TEST_F(UguiWelfareKitTest, RgbIsOpaqueAndArgbWithAlphaZeroIsInvisible) {
  UguiWelfareFill opaque(root.get(), "opaque");
  UguiWelfareFill clear(root.get(), "clear");
  // The top byte differs between these values (0x00 and 0x7F), and Rgb must ignore it: alpha is 1
  // each time.
  for (int32_t rgb : {0x000000, 0x123456, 0x00FFFFFF, static_cast<int32_t>(0x7F123456u)}) {
    opaque.Rgb(rgb, 0, 0, 10, 10);
    EXPECT_FLOAT_EQ(opaque.Icon()->GetImage()->GetColor().a, 1.0f) << rgb;
  }
  // Argb does read the top byte. Here it is 0, so the red below it has alpha 0.
  clear.Argb(0x00FF0000, 0, 0, 10, 10);
  EXPECT_FLOAT_EQ(clear.Icon()->GetImage()->GetColor().a, 0.0f);
  const LegacyRect r = SolidOf(opaque.Icon());
  EXPECT_FLOAT_EQ(r.w, 10);
  EXPECT_FLOAT_EQ(r.h, 10);
}

// Each kind is called through `place` with only x left open, so one loop can repeat a placement,
// move it and change the zoom. The id -5 is a colour box, which needs no picture.
TEST_F(UguiWelfareKitTest, EveryPlacementAppliesFirstThenOnlyOnAChangeOfKindNumbersOrZoom) {
  struct Case {
    const char* what;
    Placement kind;
    std::function<void(UguiWelfareIcon&, int32_t)> place;
  };
  const std::vector<Case> cases = {
      {"Natural", Placement::Natural, [](UguiWelfareIcon& i, int32_t x) { i.Natural(-5, 0, x, 7, 20); }},
      {"Stretched", Placement::Stretched,
       [](UguiWelfareIcon& i, int32_t x) { i.Stretched(-5, 0, x, 7, 30, 12); }},
      {"Scaled", Placement::Scaled, [](UguiWelfareIcon& i, int32_t x) { i.Scaled(-5, 0, x, 7, 50, 20); }},
      {"Character", Placement::Character, [](UguiWelfareIcon& i, int32_t x) { i.Character(-5, x, 7, 20); }},
      {"Rotated", Placement::Rotated, [](UguiWelfareIcon& i, int32_t x) { i.Rotated(-5, 0, x, 7); }},
  };
  for (const Case& c : cases) {
    // The case before leaves the zoom at 2, so it is set back before new icons are made.
    testZoom = 4;
    UguiWelfareIcon icon(root.get(), c.what);
    EXPECT_EQ(icon.Kind(), Placement::None);
    EXPECT_FALSE(Active(icon.Icon()));
    // The change test itself: a new icon always changes, the same placement again never.
    EXPECT_TRUE(icon.Changes(c.kind, -5, 1, 1, 1, 0, 0, 0)) << c.what;
    EXPECT_FALSE(icon.Changes(c.kind, -5, 1, 1, 1, 0, 0, 0)) << c.what;
    // A second icon is needed because Changes also remembers the placement it is asked about; the
    // first one would take an equal placement for already applied.
    UguiWelfareIcon fresh(root.get(), std::string(c.what) + "Fresh");
    c.place(fresh, 10);
    EXPECT_EQ(fresh.Kind(), c.kind) << c.what;
    EXPECT_TRUE(Active(fresh.Icon())) << c.what;
    EXPECT_EQ(fresh.Configurations(), 1) << c.what;
    c.place(fresh, 10);
    EXPECT_EQ(fresh.Configurations(), 1) << c.what << " placed again";
    c.place(fresh, 11);
    // The sum is checked because kinds react differently: a turning icon may only be marked for
    // placing where another is configured again. Either way a change counts once.
    EXPECT_EQ(fresh.Configurations() + fresh.Invalidations(), 2) << c.what << " moved";
    testZoom = 2;
    c.place(fresh, 11);
    EXPECT_EQ(fresh.Configurations() + fresh.Invalidations(), 3) << c.what << " at a new zoom";
  }
  // The kind is part of the test: Natural and Character with equal numbers.
  testZoom = 4;
  UguiWelfareIcon icon(root.get(), "switch");
  // Only the last placement is remembered. The third call repeats the first, yet it is a change,
  // because Character came in between.
  EXPECT_TRUE(icon.Changes(Placement::Natural, 7, 0, 1, 2, 0, 0, 20));
  EXPECT_TRUE(icon.Changes(Placement::Character, 7, 0, 1, 2, 0, 0, 20));
  EXPECT_TRUE(icon.Changes(Placement::Natural, 7, 0, 1, 2, 0, 0, 20));
}

TEST_F(UguiWelfareKitTest, ATurningIconIsConfiguredOnceAndThenOnlyMarkedForPlacing) {
  UguiWelfareIcon wheel(root.get(), "wheel");
  wheel.Rotated(306, 0, 125, 114);
  ASSERT_TRUE(wheel.Icon()->HasSource());
  // A configuration tints the element white: a tint given afterwards stays while only the angle
  // changes, and goes with the next placement of another kind.
  const Engine::Platform::Color red{1, 0, 0, 1};
  // Red serves as a marker: green stays 0 as long as the icon is not configured again, and a
  // configuration would turn it white, with green at 1.
  wheel.SetTint(red);
  // Angles 50 to 350 in steps of 50 are seven turns, hence seven invalidations beside the one
  // configuration made at angle 0.
  for (int32_t angle = 50; angle < 360; angle += 50) {
    wheel.Rotated(306, angle, 125, 114);
    EXPECT_EQ(wheel.Kind(), Placement::Rotated);
    EXPECT_FLOAT_EQ(wheel.Icon()->GetImage()->GetColor().g, 0.0f) << angle;
  }
  EXPECT_EQ(wheel.Configurations(), 1);
  EXPECT_EQ(wheel.Invalidations(), 7);
  // Another kind in between makes the next Rotated a full configuration, so the red is gone.
  wheel.Natural(306, 0, 125, 114, 3);
  wheel.Rotated(306, 10, 125, 114);
  EXPECT_FLOAT_EQ(wheel.Icon()->GetImage()->GetColor().g, 1.0f);
  SpritePlacement placement;
  // Given nullptr, it reports false rather than working out a placement.
  EXPECT_FALSE(wheel.PlaceRotated(nullptr, 4, placement));
}

TEST_F(UguiWelfareKitTest, ColourBoxIdsGiveATwentyPixelBoxOrFillTheRectangle) {
  UguiWelfareIcon natural(root.get(), "natural");
  UguiWelfareIcon stretched(root.get(), "stretched");
  // The same id and position in both calls: Natural is given no width or height and draws 20 x 20,
  // while Stretched takes the 60 x 30 it is given.
  natural.Natural(-5, 0, 10, 20, 20);
  stretched.Stretched(-5, 0, 10, 20, 60, 30);
  const LegacyRect box = SolidOf(natural.Icon());
  EXPECT_FLOAT_EQ(box.w, 20);
  EXPECT_FLOAT_EQ(box.h, 20);
  const LegacyRect fill = SolidOf(stretched.Icon());
  EXPECT_FLOAT_EQ(fill.x, 10);
  EXPECT_FLOAT_EQ(fill.y, 20);
  EXPECT_FLOAT_EQ(fill.w, 60);
  EXPECT_FLOAT_EQ(fill.h, 30);
}

// One mirror is led through the states unbound, bound, bound to another button, hidden and shown
// again, as each call depends on what the last one left.
TEST_F(UguiWelfareKitTest, AButtonMirrorHidesForNoButtonRebindsForAnotherAndRepaintsOnlyWhenShown) {
  UguiWelfareButton mirror(root.get());
  Button first(0, 0, 0, 0, u"Một", nullptr, 1, 7);
  Button second(0, 0, 0, 0, u"Hai", nullptr, 2, 7);
  const auto shown = [&] { return mirror.Widget().Root()->ActiveSelf(); };
  EXPECT_FALSE(shown());
  // Hidden and unbound, a repaint writes nothing.
  EXPECT_EQ(WritesOf([&] { mirror.Repaint(); }), 0u);
  mirror.Place(&first, 20, 30);
  EXPECT_TRUE(shown());
  EXPECT_EQ(mirror.Widget().Control(), &first);
  EXPECT_EQ(mirror.Widget().PlacedX(), 20);
  // Same position, other button: an unchanged place must not keep the mirror from binding anew.
  mirror.Place(&second, 20, 30);
  EXPECT_EQ(mirror.Widget().Control(), &second);
  // Null hides the widget but leaves the second button bound, so Control is still `second` and a
  // repaint has to be held back by the hidden state, not by a missing button.
  mirror.Place(nullptr, 0, 0);
  EXPECT_FALSE(shown());
  EXPECT_EQ(mirror.Widget().Control(), &second);
  EXPECT_EQ(WritesOf([&] { mirror.Repaint(); }), 0u);
  mirror.Place(&second, 40, 30);
  EXPECT_GT(WritesOf([&] { mirror.Repaint(); }), 0u);
}

TEST_F(UguiWelfareKitTest, HidingTheWholePoolHidesEveryElementMadeSoFar) {
  std::vector<bool> visible;
  // This pool has no keys: Next hands out elements in order of index. The factory returns that
  // index, which the second callback uses to find the element's flag. New flags start as false, so
  // a true can come only from the pool.
  UguiWelfarePool<int32_t> pool(
      [&visible](int32_t index) {
        visible.push_back(false);
        return index;
      },
      [&visible](int32_t& element, bool show) { visible[static_cast<size_t>(element)] = show; });
  pool.Begin();
  pool.Next();
  pool.Next();
  pool.End();
  EXPECT_EQ(visible, (std::vector<bool>{true, true}));
  pool.HideAll();
  EXPECT_EQ(visible, (std::vector<bool>{false, false}));
  EXPECT_EQ(pool.Count(), 0);
}

TEST_F(UguiWelfareKitTest, AShorterRefreshHidesTheRestAndKeepsEveryElementReachable) {
  struct Element {
    std::u16string content;
    bool shown = false;
  };
  // Elements are held by shared_ptr, so the address stored in `fifth` shows whether the pool kept
  // the same element or made another.
  UguiWelfarePool<std::shared_ptr<Element>> pool(
      [](int32_t) { return std::make_shared<Element>(); },
      [](std::shared_ptr<Element>& e, bool show) { e->shown = show; });
  const auto refresh = [&pool](const std::vector<std::u16string>& items) {
    pool.Begin();
    for (const auto& item : items) pool.Next()->content = item;
    pool.End();
  };
  refresh({u"a", u"b", u"c", u"d", u"e"});
  const Element* fifth = pool[4].get();
  // Three items reuse elements 0 to 2 and overwrite their content. Elements 3 and 4 are hidden but
  // keep "d" and "e". Count gives the 3 in use and Created all 5, and indexing works up to
  // Created.
  refresh({u"x", u"y", u"z"});
  EXPECT_EQ(pool.Count(), 3);
  EXPECT_EQ(pool.Created(), 5);
  std::vector<std::pair<std::u16string, bool>> seen;
  for (size_t i = 0; i < 5; ++i) seen.emplace_back(pool[i]->content, pool[i]->shown);
  EXPECT_EQ(seen, (std::vector<std::pair<std::u16string, bool>>{
                      {u"x", true}, {u"y", true}, {u"z", true}, {u"d", false}, {u"e", false}}));
  EXPECT_EQ(pool[4].get(), fifth);
  pool.HideAll();
  EXPECT_EQ(pool.Count(), 0);
  for (size_t i = 0; i < 5; ++i) EXPECT_FALSE(pool[i]->shown) << i;
}

// A window with a notice list, as the notice page reads it.
struct NoticeWindow {
  int32_t width = 220;
  int32_t selectedTab = 0;
  std::shared_ptr<ScrollView> view;
  std::vector<std::u16string> lines;
  int32_t GetSelectedTab() const { return selectedTab; }
  int32_t GetContentTop() const { return 30; }
  int32_t GetContentHeight() const { return 120; }
};

// Runs the page on a small window type that has just the members the template reads, with the list
// and the lines handed over through the two accessors.
TEST_F(UguiWelfareKitTest, TheNoticePageShowsTheLinesInViewUpToTheViewsItemCount) {
  constexpr int8_t vertical = 1;
  struct Case {
    const char* what;
    bool hasView;
    int32_t itemCount, scrollIndex, lineCount;
    // The lines shown, in order, and the y of the first.
    std::vector<std::u16string> shown;
    int32_t firstY;
  };
  const auto line = [](int32_t i) { return u"L" + std::u16string(1, static_cast<char16_t>(u'a' + i)); };
  // In the first case the view's item count of 3 is the limit, although there are 6 lines. In the
  // last the list is 40 high with rows of 10, scrolled to index 5: the labels begin one line
  // earlier, at index 4 ("Le"), and end at index 10 ("Lk"). A line's y is 6 + 10 * index, so the
  // first stands at 46.
  const Case cases[] = {
      {"more lines than the view's items", true, 3, 0, 6, {u"La", u"Lb", u"Lc"}, 6},
      {"no notice view", false, 3, 0, 6, {}, 0},
      {"lines scrolled out take no label",
       true,
       20,
       5,
       20,
       {u"Le", u"Lf", u"Lg", u"Lh", u"Li", u"Lj", u"Lk"},
       46},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    NoticeWindow window;
    if (c.hasView) {
      window.view = std::make_shared<ScrollView>(vertical, 10, 40, 200, 40, 10, c.itemCount);
      window.view->scrollIndex = c.scrollIndex;
    }
    for (int32_t i = 0; i < c.lineCount; ++i) window.lines.push_back(line(i));
    UguiWelfareNoticePage<NoticeWindow> page(
        UguiTabPage<NoticeWindow>::AnyTab, [](NoticeWindow& w) { return w.view; },
        [](NoticeWindow& w) { return &w.lines; });
    page.Build(root.get());
    page.Refresh(window);
    EXPECT_TRUE(page.Panel()->Root()->ActiveSelf());
    // Without a list the area is hidden and no line is shown, while the panel around it stays.
    EXPECT_EQ(page.Area()->Viewport()->ActiveSelf(), c.hasView);
    std::vector<std::u16string> shown;
    for (int32_t i = 0; i < page.ShownLines(); ++i)
      shown.push_back(page.Line(static_cast<size_t>(i))->Text());
    EXPECT_EQ(shown, c.shown);
    if (!shown.empty()) {
      EXPECT_EQ(page.Line(0)->X(), 5);
      EXPECT_EQ(page.Line(0)->Y(), c.firstY);
    }
  }
}

// The two cases run in order on one picture: first no size is indexed and the picture decides,
// then a size is added that differs from the picture's and takes precedence.
TEST_F(UguiWelfareKitTest, ACharacterSheetIconWithoutASizeInTheIndexStandsAtItsPicturesSize) {
  constexpr int16_t id = 9991;
  // Puts a picture made in memory into the shared icon cache under the test's id: 40 x 24 pixels
  // with four bytes each. It has to be there before the icon is placed.
  IconManager::charIcons[id] = GameImage::CreateImage(std::make_shared<const std::vector<uint8_t>>(
      Engine::Platform::PlatformTexture::EncodePng(40, 24, std::vector<uint8_t>(40 * 24 * 4, 200))));
  auto& sizes = DataCenter::GetInstance().charImageSizes;
  struct Case {
    const char* what;
    bool indexed;
    float width, height;
  };
  // The pictures are at zoom 4: 40 x 24 picture pixels are 10 x 6 legacy pixels.
  for (const Case& c : {Case{"without a size", false, 10, 6}, Case{"with a size of 7 x 5", true, 7, 5}}) {
    if (c.indexed) {
      auto info = std::make_shared<IconImageInfo>();
      info->width = 7;
      info->height = 5;
      sizes[id] = info;
    }
    UguiWelfareIcon icon(root.get(), c.what);
    icon.Character(id, 10, 20, 20);
    // Refreshed by hand before the size is read, as no view does it here. Dividing by Z turns the
    // node's size back into legacy pixels.
    icon.Icon()->Refresh();
    EXPECT_TRUE(Shows(icon.Icon())) << c.what;
    EXPECT_FLOAT_EQ(icon.Icon()->Node()->SizeDelta().x / Z, c.width) << c.what;
    EXPECT_FLOAT_EQ(icon.Icon()->Node()->SizeDelta().y / Z, c.height) << c.what;
  }
  // Both maps are shared by the whole program, so the entries are taken out again for the tests
  // that follow.
  sizes.erase(id);
  IconManager::charIcons.erase(id);
}

}  // namespace
}  // namespace Nuvero::Game::Testing
