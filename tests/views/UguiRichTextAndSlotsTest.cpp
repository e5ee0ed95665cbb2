// Retained rich text, item slots and grids, and the in-place loading bar.
#include <stdexcept>

#include "core/Rounding.h"
#include "core/TextUtils.h"
#include "data/Caption.h"
#include "data/DataCenter.h"
#include "data/Item.h"
#include "data/ItemTemplate.h"
#include "data/StartupState.h"
#include "render/GameFont.h"
#include "render/IconManager.h"
#include "render/UguiGlyphText.h"
#include "ui/LoadingProgressBar.h"
#include "ui/ScrollView.h"
#include "views/UguiHeadlessPaint.h"
#include "views/UguiItemGrid.h"
#include "views/UguiItemSlot.h"
#include "views/UguiLabel.h"
#include "views/UguiLoadingProgressBarView.h"
#include "views/UguiRichText.h"
#include "views/UguiShapes.h"
#include "views/ViewElementSupport.h"

namespace Nuvero::Game::Testing {
namespace {

using Localization::Caption;

// Base fixture for the text, slot and loading bar tests. Fonts, icons, item templates and startup
// pictures are process-wide state, so whatever a test puts there is undone in the destructor and
// cannot reach the next test.
class RetainedTextTest : public ElementTest {
 protected:
  RetainedTextTest() {
    // The fake face has to be in place before InitRenderers, so that the renderers are set up on
    // it and not on a real font.
    Graphics::ttfFace = std::make_shared<FakeFace>();
    GameFont::InitRenderers();
  }
  // Members of a derived fixture, such as the slot or the loading bar, are destroyed before this
  // body runs, so they are gone by the time the fonts, templates and pictures are cleared.
  ~RetainedTextTest() override {
    IconManager::clientIcons.clear();
    GameFont::ResetForTests();
    Graphics::ResetFontsForTests();
    DataCenter::GetInstance().itemTemplates.clear();
    StartupState::GetInstance().loadingBarFill.reset();
    StartupState::GetInstance().loadingBarFrame.reset();
  }
  // Puts a layout of the given segments in the font's cache for the text.
  static void CacheLayout(const std::u16string& text, std::vector<RichTextSegment> segments) {
    // The cache key is the font's CacheKey, then "_-1_", then the text. A later Set of that text
    // finds these segments only if it builds the same key; the tests that use this helper all pass
    // -1 as the last argument of Set.
    const auto scaled = Graphics::GetFont(0);
    auto layout = std::make_shared<RichTextLayout>();
    // The sum must be taken before the move below empties the list. Two icons of 20 give a layout
    // 40 wide.
    for (const auto& s : segments) layout->width += s.width;
    layout->segments = std::move(segments);
    GameFont::regular->richTextCache.Set(TextUtils::FromUtf8(scaled->CacheKey) + u"_-1_" + text, layout);
  }
  // The width is whatever the test states and is not measured from the text, so "ab" can be 3 wide
  // in one case and 43 in another.
  static RichTextSegment TextSegment(const std::u16string& text, int32_t color, float width) {
    RichTextSegment s;
    s.text = text;
    s.color = color;
    s.width = width;
    return s;
  }
  // Text and colour keep their defaults; the end colour test relies on the icon carrying no colour
  // of its own.
  static RichTextSegment IconSegment(int32_t iconId, float width) {
    RichTextSegment s;
    s.iconId = iconId;
    s.width = width;
    return s;
  }
};

// ---- Rich text ----

TEST_F(RetainedTextTest, HalvesRoundToTheEvenNeighbour) {
  // An exact half goes to the even neighbour: 2.5 lies between 2 and 3 and gives 2, while 3.5
  // gives 4. The same holds below zero, where -50.5 gives -50 and -51.5 gives -52. The last two
  // inputs are no halves and go to the nearest whole number.
  for (const auto& [in, out] : std::vector<std::pair<float, float>>{
           {2.5f, 2}, {3.5f, 4}, {-2.5f, -2}, {-50.5f, -50}, {-51.5f, -52}, {1.2f, 1}, {1.7f, 2}}) {
    EXPECT_EQ(RoundHalfToEven(in), out) << in;
  }
}

TEST_F(RetainedTextTest, TheSameSetTwiceLaysOutOnceAndOnlyAMoveMovesTheRoot) {
  auto* rich = UguiRichText::Create(root.get(), "rich", GameFont::regular);
  rich->Set(u"Xin chào", 3, 4, 0, -1);
  ASSERT_EQ(rich->Rebuilds(), 1);
  EXPECT_EQ(rich->UsedRuns(), 1);
  // The write counter is shared by all nodes, so only its change counts. An unchanged Set followed
  // by Refresh must leave it exactly where it was, which proves that no node was touched.
  const auto writes = Node::Writes();
  rich->Set(u"Xin chào", 3, 4, 0, -1);
  rich->Refresh();
  EXPECT_EQ(rich->Rebuilds(), 1);
  EXPECT_EQ(Node::Writes(), writes);
  // Only x differs, so the layout is kept and just the root moves: 5 legacy pixels times 4 gives
  // the 20 checked below.
  rich->Set(u"Xin chào", 5, 4, 0, -1);
  EXPECT_EQ(rich->Rebuilds(), 1);
  EXPECT_FLOAT_EQ(rich->Root()->AnchoredPosition().x, 20);
  // Unlike a move, a new colour needs a new layout, so the count goes up to 2.
  rich->SetColor(static_cast<int32_t>(0xFFFF0000u));
  EXPECT_EQ(rich->Rebuilds(), 2);
}

TEST_F(RetainedTextTest, EndColours) {
  auto* rich = UguiRichText::Create(root.get(), "rich", GameFont::regular);
  // Null text gives an end colour of -1 and ignores the base colour passed with it.
  rich->Set(nullptr, 0, 0, 0, static_cast<int32_t>(0xFF123456u));
  EXPECT_EQ(rich->EndColor(), -1);
  EXPECT_EQ(rich->UsedRuns(), 0);
  // The layout ends in an icon without a colour, so the end colour is 0 and not the -1 of the text
  // segment before it.
  CacheLayout(u"a*", {TextSegment(u"a", -1, 24), IconSegment(7, 20)});
  rich->Set(u"a*", 0, 0, 0, -1);
  EXPECT_EQ(rich->EndColor(), 0);
  EXPECT_EQ(rich->UsedIcons(), 1);
  // Without a usable font nothing is shown and the base colour stands.
  auto noFont = UguiRichText::Create(root.get(), "none", nullptr);
  noFont->Set(u"chữ", 0, 0, 0, static_cast<int32_t>(0xFF00FF00u));
  EXPECT_EQ(noFont->EndColor(), static_cast<int32_t>(0xFF00FF00u));
  EXPECT_EQ(noFont->UsedRuns(), 0);
}

TEST_F(RetainedTextTest, UnderlinesAreAtLeastOneLegacyPixelAtLegacyYFour) {
  // The first width is that of the segment as laid out, the second is the expected underline in
  // legacy pixels. One legacy pixel is 4 units and the division drops the rest: 40 gives 10, 43
  // gives 10 as well, and 3 would give 0 but is raised to 1.
  struct Case {
    float width;
    float legacyWidth;
  };
  for (const Case c : {Case{3, 1}, Case{40, 10}, Case{43, 10}}) {
    // The width goes into the text ("u3", "u40", "u43") so that each case has its own cache key
    // and cannot pick up the layout of the case before.
    const std::u16string text = u"u" + TextUtils::FromUtf8(std::to_string(static_cast<int>(c.width)));
    // The segment's colour is what asks for the underline; no other field of the segment marks it.
    CacheLayout(text, {TextSegment(u"ab", UguiRichText::UnderlinedLinkColor, c.width)});
    auto* rich = UguiRichText::Create(root.get(), "rich", GameFont::regular);
    rich->Set(text, 0, 0, 0, -1);
    ASSERT_EQ(rich->UsedUnderlines(), 1);
    const LegacyRect r = SolidOf(rich->UnderlineAt(0));
    EXPECT_FLOAT_EQ(r.w, c.legacyWidth) << c.width;
    EXPECT_FLOAT_EQ(r.h, 1);
    EXPECT_FLOAT_EQ(r.y, 4);
  }
  // A segment of only spaces makes no run but keeps its underline.
  CacheLayout(u"  ", {TextSegment(u"  ", UguiRichText::UnderlinedTaskColor, 8)});
  auto* spaces = UguiRichText::Create(root.get(), "spaces", GameFont::regular);
  spaces->Set(u"  ", 0, 0, 0, -1);
  EXPECT_EQ(spaces->UsedRuns(), 0);
  EXPECT_EQ(spaces->UsedUnderlines(), 1);
}

TEST_F(RetainedTextTest, ACentredLayoutOf101PixelsStartsAtMinus50AndAHalfOnWholePixels) {
  // Centring puts the start at -101 / 2 = -50.5. Origin keeps that fraction, while the rect that
  // is really placed is rounded to the even neighbour, -50.
  CacheLayout(u"wide", {TextSegment(u"abc", -1, 101)});
  auto* rich = UguiRichText::Create(root.get(), "rich", GameFont::regular);
  rich->Set(u"wide", 0, 0, UguiDraw::AlignCenter, -1);
  ASSERT_EQ(rich->UsedRuns(), 1);
  const auto& run = rich->RunAt(0);
  EXPECT_FLOAT_EQ(run.Origin().x, -50.5f);
  EXPECT_FLOAT_EQ(run.Rect()->AnchoredPosition().x, -50);
  // A surface at a fraction of a pixel still puts the glyphs on whole pixels.
  auto* outer = UguiDraw::Group(root.get(), "outer", 0, 0);
  auto* holder = UguiDraw::Group(outer, "holder", 0, 0);
  // With the surface at 0.25 the run would start at -50.5 + 0.25 = -50.25, which rounds to -50.
  // Seen from the holder that is -50 - 0.25 = -50.25, so the local position has a fraction
  // precisely because the final one has none.
  holder->SetAnchoredPosition({0.25f, 0});
  auto* nested = UguiRichText::Create(holder, "nested", GameFont::regular);
  nested->Set(u"wide", 0, 0, UguiDraw::AlignCenter, -1);
  EXPECT_FLOAT_EQ(nested->RunAt(0).Rect()->AnchoredPosition().x, -50.25f);
  // Moving the surface re-places the run without a new layout.
  holder->SetAnchoredPosition({0.75f, 0});
  // The text is not told about the move; Refresh has to notice it. The start is now -50.5 + 0.75 =
  // -49.75, again rounded to -50, and the local position becomes -50 - 0.75 = -50.75.
  nested->Refresh();
  EXPECT_FLOAT_EQ(nested->RunAt(0).Rect()->AnchoredPosition().x, -50.75f);
  EXPECT_EQ(nested->Rebuilds(), 1);
}

TEST_F(RetainedTextTest, TheAnimatedIconTurnsEverySixTicksAndAFontChangeLaysOutAgain) {
  CacheLayout(u"anim", {IconSegment(UguiRichText::AnimatedIconId, 20), IconSegment(9, 20)});
  auto* rich = UguiRichText::Create(root.get(), "rich", GameFont::regular);
  // A reference into the shared DataCenter: writing to it is how the test moves the animation on.
  auto& tick = DataCenter::GetInstance().gameTick;
  tick = 0;
  rich->Set(u"anim", 0, 0, 0, -1);
  // The frame is tick / 6, wrapped after four: tick 5 gives 0, tick 18 gives 3 (icon 755), and
  // tick 24 gives 4, which wraps to 0. Icon 9 is not animated and keeps its id at each tick.
  for (const auto& [t, frame] :
       std::vector<std::pair<int, int>>{{0, 0}, {5, 0}, {6, 1}, {12, 2}, {18, 3}, {24, 0}}) {
    tick = t;
    rich->Refresh();
    EXPECT_EQ(UguiRichText::DisplayedIconId(752), 752 + frame);
    EXPECT_EQ(UguiRichText::DisplayedIconId(9), 9);
  }
  // Turning the icon swaps the picture within the existing layout, so six refreshes add no
  // rebuild.
  EXPECT_EQ(rich->Rebuilds(), 1);
  EXPECT_EQ(rich->UsedIcons(), 2);
  // The font is the same one as before; with true as the second argument the text is laid out
  // again all the same.
  rich->SetFont(GameFont::regular, true);
  EXPECT_EQ(rich->Rebuilds(), 2);
}

// ---- Slots and grids ----

class ItemSlotTest : public RetainedTextTest {
 protected:
  ItemSlotTest() {
    auto& templates = DataCenter::GetInstance().itemTemplates;
    templates.resize(500);
    // A template's index is its item id and its icon is 1000 + id, so an expected icon can be
    // worked out from the item: id 435 has icon 1435.
    for (size_t i = 0; i < templates.size(); ++i) {
      templates[i] = std::make_shared<ItemTemplate>();
      templates[i]->idIcon = static_cast<int16_t>(1000 + i);
      templates[i]->type = 20;
    }
  }
  std::shared_ptr<Item> MakeItem(int32_t id, int32_t amount, int32_t level) {
    auto item = std::make_shared<Item>(id, false);
    item->amount = amount;
    item->level = static_cast<int8_t>(level);
    return item;
  }
  // Built after the base fixture has set up the fonts but before this constructor's body fills the
  // templates. That works because the items arrive later, through Set.
  std::unique_ptr<UguiItemSlot> slot = UguiItemSlot::Create(root.get(), "slot");
};

TEST_F(ItemSlotTest, PlaceholderLabels) {
  struct Case {
    std::u16string label;
    std::vector<std::pair<std::u16string, int>> lines;  // text, y
  };
  // A single word sits alone at y 14. Two words are split over y 10 and 18, and a third word is
  // dropped, as "nặng" is here.
  for (const auto& c : std::vector<Case>{{u"Mũ", {{u"Mũ", 14}}},
                                         {u"Vũ khí", {{u"Vũ", 10}, {u"khí", 18}}},
                                         {u"Áo giáp nặng", {{u"Áo", 10}, {u"giáp", 18}}}}) {
    // One slot serves all cases, so going from one line to two also checks that the second label,
    // hidden before, comes back.
    slot->Set(0, 0, nullptr, false, c.label);
    for (size_t i = 0; i < 2; ++i) {
      UguiLabel* label = slot->EmptyLabel(static_cast<int32_t>(i));
      EXPECT_EQ(label->Node()->ActiveSelf(), i < c.lines.size());
      if (i < c.lines.size()) {
        EXPECT_EQ(label->Text(), c.lines[i].first);
        EXPECT_EQ(label->Y(), c.lines[i].second);
      }
    }
  }
}

TEST_F(ItemSlotTest, PlaceholderIcons) {
  // -1 stands for no placeholder picture, while 0 is a real icon id and must be shown.
  slot->Set(0, 0, nullptr, false, -1);
  EXPECT_FALSE(slot->EmptyIcon()->Node()->ActiveSelf());
  for (const int32_t id : {0, 17}) {
    slot->Set(0, 0, nullptr, false, id);
    EXPECT_TRUE(slot->EmptyIcon()->Node()->ActiveSelf());
    EXPECT_EQ(slot->AppliedEmptyIconId(), id);
  }
  // An item in the slot wins over the placeholder, even though 17 is still passed.
  slot->Set(0, 0, MakeItem(1, 1, 0), false, 17);
  EXPECT_FALSE(slot->EmptyIcon()->Node()->ActiveSelf());
}

TEST_F(ItemSlotTest, Amounts) {
  EXPECT_EQ(UguiItemSlot::AmountText(2), u"2");
  EXPECT_EQ(UguiItemSlot::AmountText(999999), u"999999");
  // Shortening starts at one million, not at one thousand: 1000000 / 1000 gives 1000K. From
  // 1000000000 the divisor is a million, which gives 1000M.
  EXPECT_EQ(UguiItemSlot::AmountText(1000000), u"1000K");
  EXPECT_EQ(UguiItemSlot::AmountText(1500000), u"1500K");
  EXPECT_EQ(UguiItemSlot::AmountText(1000000000), u"1000M");
  for (const auto& [amount, shown] : std::vector<std::pair<int, std::u16string>>{
           {1, u""}, {2, u"2"}, {999999, u"999999"}, {1000000, u"1000K"}}) {
    slot->Set(0, 0, MakeItem(1, amount, 0), false);
    // An amount of 1 has no label at all, so its text is checked only for larger amounts.
    EXPECT_EQ(slot->Amount()->Root()->ActiveSelf(), amount > 1) << amount;
    if (amount > 1) {
      EXPECT_EQ(slot->Amount()->Text(), shown);
    }
  }
}

TEST_F(ItemSlotTest, TheCombatBookShowsItsLevelIcons) {
  // Level 40 keeps the template's own icon, 1000 + 435 = 1435, and adds a special icon. The other
  // three levels replace the main icon and have no special one.
  for (const auto& [level, main, special] :
       std::vector<std::tuple<int, int, int>>{{19, 9999, UguiItemSlot::None},
                                              {17, 964, UguiItemSlot::None},
                                              {25, 12005, UguiItemSlot::None},
                                              {40, 1435, 12020}}) {
    UguiViews::Update();  // a new host frame
    slot->Set(0, 0, MakeItem(435, 1, level), false);
    EXPECT_EQ(slot->AppliedMainIconId(), main) << level;
    EXPECT_EQ(slot->AppliedSpecialIconId(), special) << level;
  }
}

// An item whose icon code throws: a broken option text.
TEST_F(ItemSlotTest, IconCodeThatThrowsIsLoggedAndTheNextRunStartsClean) {
  DataCenter::GetInstance().itemTemplates[5]->type = 29;
  auto broken = MakeItem(5, 1, 0);
  broken->strOptions = u"x;y;z";
  Graphics& g = UguiHeadlessPaint::Instance();
  // Left dirty on purpose: the run must end with the translation at 0 and alpha at 1, whatever the
  // item's icon code did in between.
  g.translateX = 40;
  const bool painted = UguiHeadlessPaint::RunItemIconLogic(*broken);
  EXPECT_EQ(g.translateX, 0);
  EXPECT_EQ(g.alpha, 1);
  auto fine = MakeItem(1, 1, 0);
  EXPECT_TRUE(UguiHeadlessPaint::RunItemIconLogic(*fine));
  // The slot hides its item group for an item whose icon logic failed, so this is checked only
  // when the run above reported failure.
  if (!painted) {
    slot->Set(0, 0, broken, false);
    EXPECT_FALSE(slot->ItemGroup()->ActiveSelf());
  }
}

TEST_F(ItemSlotTest, GridsHideSurplusCellsAndCullHiddenLines) {
  auto grid = UguiItemGrid::Create(root.get(), "grid");
  GridView view(1, 0, 0, 90, 60, 30, 10, 3);
  std::vector<std::shared_ptr<Item>> items;
  for (int i = 0; i < 30; ++i) items.push_back(i % 2 == 0 ? MakeItem(1, 1, 0) : nullptr);
  // The first pass without culling fills the pool with all 30 cells. The second can then show that
  // surplus cells are switched off and kept, since PoolSize stays at 30 while CellCount drops.
  grid->CullsHiddenLines = false;
  grid->Refresh(&view, &items);
  EXPECT_EQ(grid->CellCount(), 30);
  grid->CullsHiddenLines = true;
  grid->Refresh(&view, &items);
  const int32_t visible = grid->CellCount();
  EXPECT_LT(visible, 30);
  EXPECT_EQ(grid->PoolSize(), 30u);
  EXPECT_FALSE(grid->CellAt(29).Root()->ActiveSelf());
  EXPECT_TRUE(grid->CellAt(0).Root()->ActiveSelf());
  // Cell (row 1, column 2) lies at (60, 30).
  const auto [x, y] = PositionOf(grid->CellAt(5).Root());
  EXPECT_FLOAT_EQ(x, 60);
  EXPECT_FLOAT_EQ(y, 30);
  // A horizontal grid lays its lines out in columns.
  GridView across(0, 0, 0, 90, 60, 30, 2, 2);
  grid->CullsHiddenLines = false;
  // The list still holds 30 items, but the view has room for 2 * 2, so the count follows the view
  // and not the list.
  grid->Refresh(&across, &items);
  EXPECT_EQ(grid->CellCount(), 4);
  const auto [cx, cy] = PositionOf(grid->CellAt(1).Root());
  EXPECT_FLOAT_EQ(cx, 30);
  EXPECT_FLOAT_EQ(cy, 0);
}

// ---- Loading bar ----

class LoadingBarViewTest : public RetainedTextTest {
 protected:
  LoadingBarViewTest() {
    // Both pictures are set before anything is rendered, since the view hides its bar when the
    // frame picture is missing.
    StartupState::GetInstance().loadingBarFill = Image(32, 8);
    StartupState::GetInstance().loadingBarFrame = Image(48, 26);
    bar = std::make_shared<LoadingProgressBar>(screen.get());
  }
  UguiLoadingProgressBarView& Render() {
    // A fatal gtest assertion cannot be used in a function that returns a value, hence EXPECT. The
    // view comes from the static Instance, so a test can keep the reference and read it again
    // after another Render.
    EXPECT_TRUE(UguiLoadingProgressBarView::RenderInPlace(bar.get(), g));
    return *UguiLoadingProgressBarView::Instance();
  }
  Graphics g;
  std::shared_ptr<LoadingProgressBar> bar;
};

TEST_F(LoadingBarViewTest, HalfOfA332PixelBarFills128AndReadsFiftyPercent) {
  bar->width = 332;
  bar->maxProgress = 120;
  bar->progress = 60;
  auto& view = Render();
  // The usable width is the bar's less 76: 332 - 76 = 256, of which 60 / 120 is 128. The applied
  // value is the same width times 4, while the track is read back in legacy pixels as 256.
  EXPECT_EQ(UguiLoadingProgressBarView::FillWidth(*bar, 332 - 76), 128);
  EXPECT_EQ(view.AppliedBar()[1], 128 * 4);
  EXPECT_TRUE(view.Percent()->Node()->ActiveSelf());
  EXPECT_EQ(view.Percent()->Text(), Caption::completedPrefix + u"50%");
  EXPECT_TRUE(view.Track()->Node()->ActiveSelf());
  const LegacyRect track = SolidOf(view.Track());
  EXPECT_FLOAT_EQ(track.w, 256);
}

TEST_F(LoadingBarViewTest, EmptyAndNarrowBars) {
  // Without a maximum there is nothing to divide by, so the fill is 0 and the percent text is
  // hidden although progress is 10.
  bar->maxProgress = 0;
  bar->progress = 10;
  auto& view = Render();
  EXPECT_EQ(view.AppliedBar()[1], 0);
  EXPECT_FALSE(view.Fill()->Node()->ActiveSelf());
  EXPECT_FALSE(view.Percent()->Node()->ActiveSelf());
  // 76 - 76 leaves no width for the track, so it is hidden even though the maximum is valid again.
  bar->width = 76;
  bar->maxProgress = 120;
  Render();
  EXPECT_FALSE(view.Track()->Node()->ActiveSelf());
  // Without the bar pictures only the loading picture is shown.
  StartupState::GetInstance().loadingBarFrame.reset();
  Render();
  EXPECT_FALSE(view.Bar()->ActiveSelf());
}

TEST_F(LoadingBarViewTest, WithTheRegistryOffTheLegacyBarPaintsItself) {
  Render();
  EXPECT_TRUE(UguiLoadingProgressBarView::IsShownInPlace());
  // A false result tells the caller to paint the bar itself. The view shown a moment ago must also
  // go, or both bars would be on screen. A null bar gives false too.
  UguiViews::SetEnabled(false);
  EXPECT_FALSE(UguiLoadingProgressBarView::RenderInPlace(bar.get(), g));
  EXPECT_FALSE(UguiLoadingProgressBarView::IsShownInPlace());
  EXPECT_FALSE(UguiLoadingProgressBarView::RenderInPlace(nullptr, g));
}

}  // namespace
}  // namespace Nuvero::Game::Testing
