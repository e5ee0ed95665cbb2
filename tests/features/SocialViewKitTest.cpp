// The element kit of the social views: placements applied only on a change, the claim of
// elements, pooled rows, cached texts, popup buttons and the small formatters.
#include <gtest/gtest.h>

#include <any>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "data/Caption.h"
#include "features/social/views/UguiSocialElements.h"
#include "features/social/views/UguiSocialFormat.h"
#include "features/social/views/UguiSocialPopupButtons.h"
#include "features/social/views/UguiSocialRows.h"
#include "ui/Button.h"
#include "ui/ScrollView.h"
#include "ui/TextBox.h"
#include "views/UguiButtonWidget.h"
#include "views/UguiIcon.h"
#include "views/UguiLabel.h"
#include "views/UguiPanelFrame.h"
#include "views/ViewElementSupport.h"

namespace Nuvero::Game::Testing {
namespace {

using Localization::Caption;

// The icons ask a function for the zoom, so changing this variable changes the answer between two
// placements.
int32_t testZoom = 4;
int32_t TestZoom() {
  return testZoom;
}

class SocialViewKitTest : public ElementTest {
 protected:
  // The zoom is a global that a test may leave at 2, so it goes back to 4 before each test.
  void SetUp() override {
    testZoom = 4;
    UguiSocialIcon::zoomSource = &TestZoom;
  }
  void TearDown() override {
    // The source is static and would otherwise keep pointing at TestZoom after these tests.
    UguiSocialIcon::zoomSource = nullptr;
    ElementTest::TearDown();
  }
};

TEST_F(SocialViewKitTest, AnIconIsConfiguredAgainOnlyWhenItsPlacementOrTheZoomChanged) {
  UguiSocialIcon icon(root.get(), "icon");
  EXPECT_FALSE(Shows(icon.Icon()));
  icon.Natural(461, 0, 3, 4, 0);
  // An identical call must not configure the icon again, yet it still has to claim it, or End
  // would hide an icon that merely stood still.
  icon.Natural(461, 0, 3, 4, 0);
  EXPECT_EQ(icon.Configurations(), 1);
  EXPECT_TRUE(icon.IsClaimed());
  // The arguments below stay the same, so the second configuration can come only from the zoom
  // being part of the comparison.
  testZoom = 2;
  icon.Natural(461, 0, 3, 4, 0);
  EXPECT_EQ(icon.Configurations(), 2);
  icon.Natural(461, 0, 3, 5, 0);
  EXPECT_EQ(icon.Configurations(), 3);
  // Another kind with the same numbers is another placement.
  icon.Stretched(461, 3, 5, 0, 0);
  EXPECT_EQ(icon.Configurations(), 4);
  EXPECT_EQ(icon.AppliedPlacement(), UguiSocialIcon::Placement::Stretched);
}

TEST_F(SocialViewKitTest, SolidFillsAreOpaqueAndAnEmptyOneHidesTheIcon) {
  UguiSocialIcon selected(root.get(), "selected");
  UguiSocialIcon highlight(root.get(), "highlight");
  selected.FillRgb(UguiSocialFormat::SelectedRowRgb, 2, 3, 10, 5);
  highlight.FillRgb(UguiSocialFormat::HighlightRowRgb, 2, 3, 10, 5);
  ASSERT_TRUE(Shows(selected.Icon()));
  ASSERT_TRUE(Shows(highlight.Icon()));
  // The two row colours are read back from the images and compared channel by channel: selected
  // and highlighted rows must come out alike, with an alpha of 1.
  const auto a = selected.Icon()->GetImage()->GetColor();
  const auto b = highlight.Icon()->GetImage()->GetColor();
  EXPECT_FLOAT_EQ(b.a, 1.0f);
  EXPECT_FLOAT_EQ(a.r, b.r);
  EXPECT_FLOAT_EQ(a.g, b.g);
  EXPECT_FLOAT_EQ(a.b, b.b);
  EXPECT_FLOAT_EQ(a.a, b.a);
  const LegacyRect rect = SolidOf(highlight.Icon());
  EXPECT_FLOAT_EQ(rect.x, 2);
  EXPECT_FLOAT_EQ(rect.y, 3);
  EXPECT_FLOAT_EQ(rect.w, 10);
  EXPECT_FLOAT_EQ(rect.h, 5);
  // One side of zero is enough to make a fill empty, whichever side it is. The icon then loses its
  // claim as well as its visibility.
  for (const auto& [w, h] : {std::pair{0, 5}, std::pair{10, 0}}) {
    highlight.FillRgb(UguiSocialFormat::Red, 2, 3, w, h);
    EXPECT_FALSE(Shows(highlight.Icon())) << w << " x " << h;
    EXPECT_FALSE(highlight.IsClaimed());
    // Shows the icon again, so that the next empty size has something to hide.
    highlight.FillRgb(UguiSocialFormat::Red, 2, 3, 10, 5);
  }
}

// Begin drops the claims left by the last frame, each drawing call claims its element anew, and
// End hides those still unclaimed. An element must therefore be drawn again in every frame in
// which it is to stay visible.
TEST_F(SocialViewKitTest, EndHidesWhatTheFrameDidNotClaimAndHideDropsTheClaim) {
  UguiSocialIcon icon(root.get(), "icon");
  UguiSocialText text(root.get(), "text", 0, 0);
  UguiSocialFrame frame(root.get(), "frame");
  icon.FillRgb(UguiSocialFormat::Green, 0, 0, 4, 4);
  text.Set(u"Lan", 1, 2, UguiSocialFormat::Yellow);
  frame.Row(0, 0, 40, 20, -11);
  ASSERT_TRUE(Shows(icon.Icon()));
  ASSERT_TRUE(text.Label()->Node()->ActiveSelf());
  ASSERT_TRUE(frame.Frame().Root()->ActiveSelf());
  // A frame that claims only the text.
  icon.Begin();
  text.Begin();
  frame.Begin();
  text.Set(u"Lan", 1, 2, UguiSocialFormat::Yellow);
  icon.End();
  text.End();
  frame.End();
  EXPECT_FALSE(Shows(icon.Icon()));
  EXPECT_TRUE(text.Label()->Node()->ActiveSelf());
  EXPECT_FALSE(frame.Frame().Root()->ActiveSelf());
  EXPECT_EQ(text.Label()->Text(), u"Lan");
  EXPECT_EQ(text.Label()->Color(), UguiSocialFormat::Yellow);
  // Hide works at once and needs no End.
  text.Hide();
  EXPECT_FALSE(text.IsClaimed());
  EXPECT_FALSE(text.Label()->Node()->ActiveSelf());
}

TEST_F(SocialViewKitTest, ARowPoolHidesLeftoverRowsAndMakesNewOnesOnlyWhenAllAreUsed) {
  // The pool calls this factory with its container and the name of the new row, which ends in the
  // row's index.
  UguiSocialRowPool<UguiSocialTextRow> pool(root.get(), "rows", [](Node* parent, const std::string& name) {
    return std::make_unique<UguiSocialTextRow>(parent, name, 0, 0);
  });
  // One drawn frame: Begin starts again at the first row, Next hands out rows in order 16 units
  // apart, and End hides the rows not handed out.
  auto frame = [&pool](int rows) {
    pool.Begin();
    for (int i = 0; i < rows; ++i) pool.Next(0, 16 * i);
    pool.End();
  };
  // Looks at every pooled row, including those the last frame left unused.
  auto shown = [&pool] {
    std::vector<bool> out;
    for (size_t i = 0; i < pool.PooledCount(); ++i) out.push_back(pool.RowAt(i).Root()->ActiveSelf());
    return out;
  };
  // The first frame makes five rows and the second uses three, so rows 3 and 4 stay in the pool
  // but inactive. Count gives the rows in use, PooledCount the rows made.
  frame(5);
  frame(3);
  EXPECT_EQ(pool.Count(), 3);
  EXPECT_EQ(shown(), (std::vector<bool>{true, true, true, false, false}));
  // The address is kept to show that growing the pool reuses this node. Six rows need just one
  // more than the five already made.
  const Node* third = pool.RowAt(2).Root();
  frame(6);
  ASSERT_EQ(pool.PooledCount(), 6u);
  EXPECT_EQ(pool.RowAt(2).Root(), third);
  EXPECT_EQ(pool.RowAt(5).Root()->Name(), "row5");
  EXPECT_EQ(pool.RowAt(5).Root()->Parent(), pool.Container());
  EXPECT_EQ(shown(), std::vector<bool>(6, true));
  // The sixth row has index 5 and so lies at 16 * 5 = 80.
  EXPECT_EQ(PositionOf(pool.RowAt(5).Root()), (std::pair<float, float>{0, 80}));
  // Clear hides the rows without destroying them, so all six can still be asked about.
  pool.Clear();
  EXPECT_EQ(shown(), std::vector<bool>(6, false));
}

TEST_F(SocialViewKitTest, APlayerSummaryIsFormattedOnlyWhenAnInputChanged) {
  const auto saved = Caption::partyPanelLabels;
  // Only entries 3 to 5 are used by the summary, and not in order: the name takes entry 3, the
  // level entry 5 and the class entry 4.
  Caption::partyPanelLabels = {u"", u"", u"", u"Tên:", u"Lớp:", u"Cấp:"};
  UguiSocialTextCache cache;
  EXPECT_FALSE(cache.HasText());
  // The result is a reference to the text inside the cache, so the next store changes what `first`
  // reads.
  const std::u16string& first = UguiSocialFormat::PlayerSummary(cache, u"Lan", 12, u"Kiếm");
  EXPECT_EQ(first, u"Tên: Lan, Cấp: 12, Lớp: Kiếm");
  UguiSocialFormat::PlayerSummary(cache, u"Lan", 12, u"Kiếm");
  EXPECT_EQ(cache.Stores(), 1);
  EXPECT_EQ(&UguiSocialFormat::PlayerSummary(cache, u"Lan", 12, u"Kiếm"), &cache.Text());
  // The level alone differs, 13 instead of 12, and that is enough for a second store.
  EXPECT_EQ(UguiSocialFormat::PlayerSummary(cache, u"Lan", 13, u"Kiếm"), u"Tên: Lan, Cấp: 13, Lớp: Kiếm");
  EXPECT_EQ(cache.Stores(), 2);
  // The other formatters share the cache rules.
  UguiSocialTextCache other;
  // The lowest 64-bit value is written as a subtraction because 9223372036854775808 does not fit a
  // signed literal.
  EXPECT_EQ(UguiSocialFormat::Prefixed(other, u"x", -9223372036854775807LL - 1), u"x-9223372036854775808");
  EXPECT_EQ(UguiSocialFormat::Labelled(other, u"Bạc:", int64_t{1200}), u"Bạc: 1200");
  EXPECT_EQ(UguiSocialFormat::Labelled(other, u"Bang:", u"Rồng"), u"Bang: Rồng");
  UguiSocialFormat::Labelled(other, u"Bang:", u"Rồng");
  // Four calls give three stores, since the last one repeats its label and value. A call with
  // other inputs replaces the text of the one before, even when another formatter wrote it.
  EXPECT_EQ(other.Stores(), 3);
  Caption::partyPanelLabels = saved;
}

TEST_F(SocialViewKitTest, PopupButtonsFollowTheButtonsAndLetGoOfTheMissingOnes) {
  UguiSocialPopupButtons buttons(root.get(), "buttons");
  std::vector<std::shared_ptr<Button>> three;
  for (int i = 0; i < 3; ++i)
    three.push_back(std::make_shared<Button>(10 + 30 * i, 5, 0, 0, u"", nullptr, i, 7));
  buttons.Refresh(three);
  ASSERT_EQ(buttons.Widgets().size(), 3u);
  for (size_t i = 0; i < 3; ++i) EXPECT_EQ(buttons.Widgets()[i]->Control(), three[i].get());
  EXPECT_EQ(buttons.Widgets()[2]->PlacedX(), 70);
  // Widgets are never removed when buttons go: the surplus two are hidden and their control is set
  // to null, so they hold no pointer to a button that may be destroyed.
  buttons.Refresh({three[0]});
  ASSERT_EQ(buttons.Widgets().size(), 3u);
  EXPECT_TRUE(buttons.Widgets()[0]->Root()->ActiveSelf());
  for (size_t i = 1; i < 3; ++i) {
    EXPECT_FALSE(buttons.Widgets()[i]->Root()->ActiveSelf()) << i;
    EXPECT_EQ(buttons.Widgets()[i]->Control(), nullptr) << i;
  }
  // A missing entry inside the array counts as no button.
  buttons.Refresh({nullptr, three[1]});
  EXPECT_FALSE(buttons.Widgets()[0]->Root()->ActiveSelf());
  // The second button keeps slot 1. A null entry does not move the later buttons forward.
  EXPECT_EQ(buttons.Widgets()[1]->Control(), three[1].get());
}

TEST_F(SocialViewKitTest, IntValueContainsIdAndRowVisibilityOnMissingAndEdgeInputs) {
  EXPECT_EQ(UguiSocialFormat::IntValue(static_cast<const TextBox*>(nullptr)), 0);
  // Spaces around the number and a leading sign are accepted, but the whole text must be a number:
  // "12a" gives 0, not 12. Values outside int32_t also give 0 and are not clamped, as 2147483648,
  // one above the maximum, shows.
  const struct {
    std::u16string text;
    int32_t value;
  } texts[] = {{u"42", 42},
               {u" -7 ", -7},
               {u"+3", 3},
               {u"", 0},
               {u"12a", 0},
               {u"1.5", 0},
               {u"-", 0},
               {u"2147483647", 2147483647},
               {u"-2147483648", std::numeric_limits<int32_t>::min()},
               {u"2147483648", 0},
               {u"99999999999999999999", 0}};
  for (const auto& c : texts) EXPECT_EQ(UguiSocialFormat::IntValue(c.text), c.value);

  // Only an entry holding a plain int can match. The 64-bit 5, the string "7" and the empty entry
  // are passed over without an exception.
  const std::vector<std::any> ids{std::any(3), std::any(int64_t{5}), std::any(std::u16string(u"7")),
                                  std::any()};
  EXPECT_TRUE(UguiSocialFormat::ContainsId(&ids, 3));
  EXPECT_FALSE(UguiSocialFormat::ContainsId(&ids, 5));  // not an int
  EXPECT_FALSE(UguiSocialFormat::ContainsId(&ids, 7));
  EXPECT_FALSE(UguiSocialFormat::ContainsId(nullptr, 3));

  ScrollView view(1, 0, 0, 100, 60, 20, 10);  // rows 0 to 2 in view
  // With an offset of 40 the view covers pixels 40 to 100. Row 1 spans 20 to 40 and is out, row 4
  // spans 80 to 100 and is in, and row 5 starts at 100 and is out. A margin of 1 admits one more
  // row on either side.
  const struct {
    int32_t offset, index, margin;
    bool visible;
  } rows[] = {{0, 0, 0, true},   {0, 2, 0, true},  {0, 3, 0, false}, {0, 3, 1, true},
              {40, 1, 0, false}, {40, 1, 1, true}, {40, 4, 0, true}, {40, 5, 0, false}};
  for (const auto& c : rows) {
    view.scrollOffset = c.offset;
    EXPECT_EQ(UguiSocialFormat::IsPixelRowVisible(&view, c.index, c.margin), c.visible)
        << c.offset << " " << c.index << " " << c.margin;
  }
  // Without a row height no row can be placed, so the answer is false even with a margin of 5.
  view.itemSize = 0;
  EXPECT_FALSE(UguiSocialFormat::IsPixelRowVisible(&view, 0, 5));
  EXPECT_FALSE(UguiSocialFormat::IsPixelRowVisible(nullptr, 0, 0));
}

}  // namespace
}  // namespace Nuvero::Game::Testing
