// The character page kit and the sub-page bases: what each element applies, when it applies it
// again, and what the per-frame pools show and hide.
#include <gtest/gtest.h>

#include "data/Caption.h"
#include "data/DataCenter.h"
#include "features/items/views/UguiCharacterIcon.h"
#include "features/items/views/UguiCharacterPool.h"
#include "features/items/views/UguiCharacterRowTexts.h"
#include "features/items/views/UguiCharacterShineText.h"
#include "features/items/views/UguiCharacterSkillRow.h"
#include "features/items/views/UguiCharacterSlotList.h"
#include "features/items/views/UguiCharacterSubPage.h"
#include "render/FontTestSupport.h"
#include "render/GameFont.h"
#include "views/UguiItemSlot.h"
#include "views/UguiLabel.h"
#include "views/ViewElementSupport.h"

namespace Nuvero::Game::Testing {
namespace {

using Engine::Platform::RetainedNode;
using Localization::Caption;

// Drives the kit's elements directly under the test's `root` node, without a window or view around
// them. The elements remember what they applied last, so tests repeat a call and compare a counter
// of node writes, layouts, created elements or page calls. Elements used per frame go through
// Begin, one call per element and End, and their hidden surplus is read afterwards. One fixed face
// replaces the global fonts, so text positions do not depend on a real font.
class UguiCharacterKitTest : public ElementTest {
 protected:
  UguiCharacterKitTest() {
    Graphics::ttfFace = Graphics::seagullFace = Graphics::rockwellFace = Graphics::mangCauFace =
        std::make_shared<FixedFace>(8);
    Graphics::fontAtlasZoom = 1;
    GameFont::InitRenderers();
  }
  // Fonts and renderers are global, so both are reset here; otherwise the fixed face would still
  // be in place for the next test.
  ~UguiCharacterKitTest() override {
    GameFont::ResetForTests();
    Graphics::ResetFontsForTests();
  }
  static bool Active(const RetainedNode* node) { return node->ActiveSelf(); }
};

TEST_F(UguiCharacterKitTest, AnIconAppliesOnlyWhatDiffersFromItsLastPlacement) {
  UguiCharacterIcon icon(root.get(), "icon");
  icon.Natural(5, 0, 10, 10, 20);
  auto writes = RetainedNode::Writes();
  icon.Natural(5, 0, 10, 10, 20);
  EXPECT_EQ(RetainedNode::Writes(), writes);
  // The same numbers as a fill: the kind differs, so the rectangle is applied.
  icon.Fill(5, 0, 10, 10, 20);
  EXPECT_GT(RetainedNode::Writes(), writes);
  writes = RetainedNode::Writes();
  icon.Fill(5, 0, 10, 10, 20);
  EXPECT_EQ(RetainedNode::Writes(), writes);
  // Apply reports whether anything was applied. The first call spells out the Fill just made, with
  // zeros in the places Fill does not take, and returns false. The second asks for the natural
  // kind, which the fill has replaced, and returns true.
  EXPECT_FALSE(icon.Apply(UguiCharacterIcon::FillKind, 5, 0, 0, 10, 10, 20, 0));
  EXPECT_TRUE(icon.Apply(UguiCharacterIcon::NaturalKind, 5, 0, 10, 10, 0, 0, 20));
  // An empty fill is cached like any other, and shows nothing.
  UguiCharacterIcon solid(root.get(), "solid");
  solid.FillRgb(0x102030, 4, 6, 12, 8);
  EXPECT_TRUE(Shows(solid.Icon()));
  const LegacyRect r = SolidOf(solid.Icon());
  EXPECT_FLOAT_EQ(r.x, 4);
  EXPECT_FLOAT_EQ(r.y, 6);
  EXPECT_FLOAT_EQ(r.w, 12);
  EXPECT_FLOAT_EQ(r.h, 8);
  // Width 0 leaves no area, so the icon hides. Hiding is a write of its own, which is why the
  // counter is read again after it.
  solid.FillRgb(0x102030, 4, 6, 0, 8);
  EXPECT_FALSE(Shows(solid.Icon()));
  writes = RetainedNode::Writes();
  solid.FillRgb(0x102030, 4, 6, 0, 8);
  EXPECT_EQ(RetainedNode::Writes(), writes);
}

// Which glyphs of a five-character shine text are lit (white, one pixel lower) at a tick.
TEST_F(UguiCharacterKitTest, TheShineLightsThreeCharactersRunningFromFirstToLast) {
  UguiCharacterShineText shine(root.get(), "notice");
  const std::u16string text = u"abcde";
  struct Case {
    int32_t tick;
    std::vector<bool> lit;
  };
  // The expected rows fit a head at (tick / 2) % 5 with up to two lit glyphs behind it: tick 3
  // gives head 1 and lights 0 and 1, tick 8 gives head 4 and lights 2 to 4, and tick 10 is back at
  // 0. Tick 3 comes last, so the tick also runs backwards once.
  for (const Case& c :
       {Case{0, {true, false, false, false, false}}, Case{8, {false, false, true, true, true}},
        Case{10, {true, false, false, false, false}}, Case{3, {true, true, false, false, false}}}) {
    // Set takes no tick; the shine reads it from the shared DataCenter, so it has to be in place
    // before the call.
    DataCenter::GetInstance().gameTick = c.tick;
    shine.Set(GameFont::large, text, 100, 50);
    ASSERT_EQ(shine.Glyphs().size(), 5u);
    for (size_t i = 0; i < 5; ++i) {
      const UguiLabel* glyph = shine.Glyphs()[i];
      EXPECT_EQ(glyph->Text(), std::u16string(1, text[i]));
      EXPECT_EQ(glyph->Y(), c.lit[i] ? 51 : 50) << "tick " << c.tick << " glyph " << i;
    }
  }
  // Laid out once; the glyphs run left to right around the centre.
  EXPECT_EQ(shine.Layouts(), 1);
  EXPECT_LT(shine.Glyphs()[0]->X(), 100);
  EXPECT_GT(shine.Glyphs()[4]->X(), 100);
}

TEST_F(UguiCharacterKitTest, AShorterOrMissingShineTextHidesTheSurplusGlyphs) {
  UguiCharacterShineText shine(root.get(), "notice");
  shine.Set(GameFont::large, u"Chưa có", 100, 50);
  shine.Set(GameFont::large, u"Chưa", 100, 50);
  // "Chưa có" has seven characters with its space, "Chưa" four. The seven labels stay in the pool,
  // and the last three are switched off, not removed.
  ASSERT_EQ(shine.Glyphs().size(), 7u);
  for (size_t i = 0; i < 7; ++i) EXPECT_EQ(Active(shine.Glyphs()[i]->Node()), i < 4) << i;
  shine.Set(GameFont::large, nullptr, 100, 50);
  for (const UguiLabel* glyph : shine.Glyphs()) EXPECT_FALSE(Active(glyph->Node()));
}

TEST_F(UguiCharacterKitTest, AShineTextMeasuresAgainForANewCentreXButOnlyMovesForANewCentreY) {
  UguiCharacterShineText shine(root.get(), "notice");
  shine.Set(GameFont::large, u"abc", 100, 50);
  const int32_t left = shine.Left();
  shine.Set(GameFont::large, u"abc", 100, 70);
  // The left edge comes from the text width and the centre x, so a new y alone keeps the layout
  // and just moves the glyphs to 70.
  EXPECT_EQ(shine.Layouts(), 1);
  EXPECT_EQ(shine.Left(), left);
  EXPECT_EQ(shine.Glyphs()[1]->Y(), 70);
  shine.Set(GameFont::large, u"abc", 120, 70);
  EXPECT_EQ(shine.Layouts(), 2);
  EXPECT_EQ(shine.Left(), left + 20);
}

TEST_F(UguiCharacterKitTest, RowTextsMissForAnotherSourceObjectEvenWithEqualValues) {
  UguiCharacterRowTexts texts;
  // A copy with its own buffer, whose address serves as the source object in the key, next to the
  // row and two numbers.
  auto names = Caption::characterInfoTabs;
  EXPECT_EQ(texts.TryGet(0, names.data(), 1, 2), nullptr);
  texts.Store(2, names.data(), 1, 2, u"Nhân vật");
  EXPECT_EQ(texts.Count(), 3u);
  // The rows before it hold no text yet.
  EXPECT_EQ(texts.TryGet(0, nullptr, 0, 0), nullptr);
  ASSERT_NE(texts.TryGet(2, names.data(), 1, 2), nullptr);
  EXPECT_EQ(*texts.TryGet(2, names.data(), 1, 2), u"Nhân vật");
  EXPECT_EQ(texts.TryGet(2, names.data(), 1, 3), nullptr);
  EXPECT_EQ(texts.TryGet(3, names.data(), 1, 2), nullptr);
  EXPECT_EQ(texts.TryGet(-1, names.data(), 1, 2), nullptr);
  // The captions reloaded: a new array with the same texts.
  const void* before = names.data();
  // The new vector is built while the old buffer is still held, so the two addresses have to
  // differ. A plain copy assignment could reuse the old buffer, and the key would then still
  // match.
  names = std::vector<std::u16string>(Caption::characterInfoTabs);
  ASSERT_NE(names.data(), before);
  EXPECT_EQ(texts.TryGet(2, names.data(), 1, 2), nullptr);
}

TEST_F(UguiCharacterKitTest, ASkillRowWritesItsLevelTextAgainAfterAFreeDetail) {
  UguiCharacterSkillRow row(root.get(), "row0");
  row.SetLevel(3, false);
  EXPECT_EQ(row.Detail()->Text(), Caption::currentLevelPrefix + u"3");
  row.SetLevel(9, true);
  EXPECT_EQ(row.Detail()->Text(), Caption::maxLevelReached);
  row.SetDetail(u"Khóa");
  EXPECT_EQ(row.Detail()->Text(), u"Khóa");
  // The arguments equal those of the last SetLevel call, so a cache that compared them alone would
  // skip this one and leave the free text on the row.
  row.SetLevel(9, true);
  EXPECT_EQ(row.Detail()->Text(), Caption::maxLevelReached);
  row.Place(26, 200, true);
  EXPECT_EQ(PositionOf(row.Group()), (std::pair<float, float>{0, 26}));
}

TEST_F(UguiCharacterKitTest, ASlotListShowsOnlyTheSlotsOfTheLastFrame) {
  UguiCharacterSlotList slots(root.get(), "slots");
  for (int32_t count : {5, 3}) {
    slots.Begin();
    for (int32_t i = 0; i < count; ++i) slots.Add(i * 32, 0, nullptr, false, u"Chưa mở");
    slots.End();
  }
  ASSERT_EQ(slots.PoolSize(), 5u);
  EXPECT_EQ(slots.Used(), 3);
  for (size_t i = 0; i < 5; ++i) EXPECT_EQ(Active(slots.SlotAt(i).Root()), i < 3) << i;
  EXPECT_EQ(slots.SlotAt(0).Root()->Name(), "slot0");
  // Each word of the empty label on its own line.
  EXPECT_EQ(slots.SlotAt(2).EmptyLabel(0)->Text(), u"Chưa");
  EXPECT_EQ(slots.SlotAt(2).EmptyLabel(1)->Text(), u"mở");
}

TEST_F(UguiCharacterKitTest, APoolGrowsOnlyToTheLargestFrameAndHandsOutTheSameElements) {
  std::vector<bool> visible;
  // The element is its own index, which lets the show callback find its flag. Creation adds a flag
  // that starts false, so the length of `visible` is the number of elements made, and a true can
  // only come from the callback.
  UguiCharacterPool<int32_t> pool(
      [&](int32_t index) {
        visible.push_back(false);
        return index;
      },
      [&](int32_t& element, bool shown) { visible[static_cast<size_t>(element)] = shown; });
  struct Frame {
    int32_t asked;
    std::vector<bool> shown;
  };
  for (const Frame& f : {Frame{5, {true, true, true, true, true}}, Frame{3, {true, true, true, false, false}},
                         Frame{6, {true, true, true, true, true, true}}}) {
    pool.Begin();
    for (int32_t i = 0; i < f.asked; ++i) EXPECT_EQ(pool.Next(), i);
    pool.End();
    EXPECT_EQ(pool.Count(), f.asked);
    EXPECT_EQ(visible, f.shown);
  }
  EXPECT_EQ(pool.Created(), 6);
}

// The set passes the window through to its pages without looking inside, so an empty type is
// enough to instantiate it.
struct SubPageWindow {};

class CountingSubPage : public UguiCharacterSubPage<SubPageWindow> {
 public:
  using UguiCharacterSubPage::UguiCharacterSubPage;
  void Build(Node*) override { ++builds; }
  void Refresh(SubPageWindow&) override { ++refreshes; }
  void PaintIslands(SubPageWindow&) override { ++paints; }
  int builds = 0, refreshes = 0, paints = 0;
};

TEST_F(UguiCharacterKitTest, ASubPageIsBuiltAtItsFirstShowAndOnlyTheSelectedOneIsRefreshed) {
  UguiCharacterSubPageSet<SubPageWindow> set(root.get(), "sections", nullptr);
  // The set takes ownership, and the raw pointers stay usable as long as `set` lives. Page indices
  // may leave gaps, here 0 and 2 with no 1.
  auto* first = static_cast<CountingSubPage*>(set.Add(std::make_unique<CountingSubPage>("first", 0)));
  auto* third = static_cast<CountingSubPage*>(set.Add(std::make_unique<CountingSubPage>("third", 2)));
  SubPageWindow window;
  EXPECT_FALSE(Active(first->Root()));
  EXPECT_EQ(first->Root()->Parent(), set.Root());
  // An index no page has hides every page.
  for (int32_t selected : {7, 0, 2, 2, 0, 2}) {
    set.Refresh(window, selected);
    set.PaintIslands(window);
  }
  EXPECT_EQ(third->builds, 1);
  EXPECT_EQ(first->builds, 1);
  EXPECT_EQ(third->refreshes, 3);
  EXPECT_EQ(first->refreshes, 2);
  EXPECT_EQ(third->paints, 3);
  EXPECT_TRUE(third->IsShown());
  EXPECT_TRUE(Active(third->Root()));
  EXPECT_FALSE(first->IsShown());
  EXPECT_FALSE(Active(first->Root()));
  set.Refresh(window, 7);
  EXPECT_FALSE(Active(third->Root()));
  set.PaintIslands(window);
  EXPECT_EQ(third->paints, 3);
}

}  // namespace
}  // namespace Nuvero::Game::Testing
