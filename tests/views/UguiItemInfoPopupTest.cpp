// The item detail body: name, stars, shining lines, the character-sheet icon,
// and the detail and quick-action popup widgets.
#include <memory>
#include <string>
#include <vector>

#include "core/Utils.h"
#include "data/DataCenter.h"
#include "data/Item.h"
#include "data/ItemInfoLine.h"
#include "data/ItemTemplate.h"
#include "data/MarketListing.h"
#include "render/FontTestSupport.h"
#include "render/GameFont.h"
#include "render/GlyphMetricsTable.h"
#include "render/UguiMaterials.h"
#include "ui/Button.h"
#include "ui/ItemInfoPopup.h"
#include "ui/ItemQuickActionPopup.h"
#include "ui/ScrollView.h"
#include "views/UguiButtonWidget.h"
#include "views/UguiIcon.h"
#include "views/UguiItemInfoPopupWidgets.h"
#include "views/UguiItemSlot.h"
#include "views/UguiLabel.h"
#include "views/UguiPanelDraw.h"
#include "views/UguiRichText.h"
#include "views/ViewElementSupport.h"

namespace Nuvero::Game::Testing::UguiItemInfoPopupTestFile {
namespace {

using Painter = UguiControlPainter;
using Stars = UguiPopupItemStars;

// Template 0 is equipment (type 1), 1 a material (type 20), 2 of type 12, 3 of type 99.
constexpr int16_t Equipment = 0, Material = 1, BareName = 2, CharSheet = 3;

// The defaulted comparison covers text, position and colour at once, so a whole painted list can
// be checked with one EXPECT_EQ.
struct ShownText {
  std::u16string text;
  int32_t x, y, color;
  bool operator==(const ShownText&) const = default;
};
// Goes through the painter's slots in order and keeps the visible texts only. An index into the
// result therefore counts shown texts, not slots, and texts left hidden from an earlier paint do
// not appear.
std::vector<ShownText> Shown(const Painter& painter) {
  std::vector<ShownText> shown;
  for (const auto& e : painter.Elements()) {
    if (const auto* t = dynamic_cast<const Painter::TextElement*>(e.get()); t != nullptr && t->Visible())
      shown.push_back({t->Label()->Text(), t->AppliedX(), t->AppliedY(), t->AppliedColor()});
  }
  return shown;
}
// Looks at direct children only and returns the first match, or null when none has the name. The
// node itself must not be null.
const Engine::Platform::RetainedNode* ChildNamed(const Engine::Platform::RetainedNode* node,
                                                 const std::string& name) {
  for (const auto& child : node->Children())
    if (child->Name() == name) return child.get();
  return nullptr;
}
// The index of the white character of a shining text among the shown ones.
int32_t BrightIndex(const std::vector<ShownText>& shown) {
  // A colour of -1 is 0xFFFFFFFF, opaque white. The first match wins, so in a text with a shadow
  // layer this finds the shadow's white character before the one in the text. A result of -1 means
  // that nothing is white.
  for (size_t i = 0; i < shown.size(); ++i)
    if (shown[i].color == -1) return static_cast<int32_t>(i);
  return -1;
}

// Fonts, game tick, item templates, popup opening time and clock are all shared by the whole
// process. The fixture sets up its own values and puts them back or clears them in the destructor,
// so that tests do not depend on the order they run in.
class UguiItemInfoPopupTest : public ElementTest {
 protected:
  // The tick and the templates are copied in the initializer list, before the body clears the
  // template list.
  UguiItemInfoPopupTest()
      : savedTick(DataCenter::GetInstance().gameTick),
        savedTemplates(DataCenter::GetInstance().itemTemplates) {
    ResetFonts();
    face = std::make_shared<FixedFace>(8);
    // One face serves all four font families, so expected positions can be computed with
    // GameFont::GetWidth whichever family a widget uses.
    Graphics::ttfFace = Graphics::seagullFace = Graphics::rockwellFace = Graphics::mangCauFace = face;
    GameFont::InitRenderers();
    auto& templates = DataCenter::GetInstance().itemTemplates;
    templates.clear();
    // The order of these types fixes the template indices: 1, 20, 12 and 99 become entries 0 to 3,
    // which Equipment, Material, BareName and CharSheet name. Add new types at the end, or those
    // constants point at the wrong template.
    for (int8_t type : {1, 20, 12, 99}) {
      templates.push_back(std::make_shared<ItemTemplate>());
      templates.back()->type = type;
      templates.back()->name = u"Kiếm";
    }
  }
  ~UguiItemInfoPopupTest() override {
    ResetFonts();
    DataCenter::GetInstance().gameTick = savedTick;
    DataCenter::GetInstance().itemTemplates = savedTemplates;
    ItemQuickActionPopup::openTime = 0;
    // The quick-action test installs a clock that reads one of its local variables by reference.
    // That variable is gone when the destructor runs, so the empty source has to replace the clock
    // before anything asks for the time again.
    Utils::SetClockSource({});
  }
  static void ResetFonts() {
    GameFont::ResetForTests();
    Graphics::ResetFontsForTests();
    Engine::Rendering::GlyphMetricsTable::ResetForTests();
  }
  // The first argument is an index into the templates set up by the constructor, not an item type.
  static std::shared_ptr<Item> MakeItem(int16_t templ, int8_t level) {
    auto item = std::make_shared<Item>(templ);
    item->level = level;
    return item;
  }
  static void SetTick(int32_t tick) { DataCenter::GetInstance().gameTick = tick; }
  // A detail popup of the item with a view of rows 14 high.
  static std::shared_ptr<ItemInfoPopup> MakePopup(const std::shared_ptr<Item>& item) {
    // The position (40, 30) and the width of 180 enter into the expected numbers of the body and
    // quick-action tests, so changing them here means changing those too.
    auto popup = std::make_shared<ItemInfoPopup>();
    popup->SetXY(40, 30);
    popup->SetSize(180, 150);
    popup->item = item;
    popup->textView = std::make_shared<ScrollView>(1, 0, 0, 180, 150, 14, 6);
    return popup;
  }

  int32_t savedTick;
  // Holds shared pointers, so the earlier templates stay alive while the global list is cleared
  // and refilled.
  std::vector<std::shared_ptr<ItemTemplate>> savedTemplates;
  std::shared_ptr<FixedFace> face;
};

TEST_F(UguiItemInfoPopupTest, StarsFollowTheUpgradeLevel) {
  // One Stars object serves all the cases, so a star or overlay left over from the case before
  // would show up as a mismatch.
  Stars stars(root.get(), "stars");
  const int32_t none = Stars::NoIcon;
  struct Case {
    int16_t templ;
    int8_t level;
    std::vector<int32_t> overlays;
  };
  // Two levels fill one star and an odd level ends in a different icon: level 5 gives 422, 422 and
  // then 423, level 9 four times 426 and then 427. Up to level 16 equipment keeps eight stars,
  // those past the level without overlay. A material shows no star at level 0 and a single overlay
  // 47 at level 2.
  const std::vector<Case> cases = {
      {Equipment, 5, {422, 422, 423, none, none, none, none, none}},
      {Equipment, 0, {none, none, none, none, none, none, none, none}},
      {Material, 0, {}},
      {Material, 2, {47, none, none, none, none, none, none, none}},
      {Equipment, 9, {426, 426, 426, 426, 427, none, none, none}},
      {Equipment, 16, {430, 430, 430, 430, 430, 430, 430, 430}},
  };
  for (const auto& c : cases) {
    // The second argument is the index of the highlighted star, with -1 for none. The item is a
    // temporary that ends with this statement, so the checks below read only what Refresh has
    // stored in the stars.
    stars.Refresh(MakeItem(c.templ, c.level).get(), -1);
    std::vector<int32_t> shown;
    for (const auto& star : stars.Stars()) {
      // An inactive star is left out, while an active one without overlay is recorded as NoIcon.
      // That is how the empty list of the level 0 material differs from the eight NoIcon entries
      // of level 0 equipment. The id is read only if the overlay node is active, so an id kept
      // from an earlier case cannot count as shown.
      if (!star->Group()->ActiveSelf()) continue;
      EXPECT_TRUE(star->BaseIcon()->HasSource());
      shown.push_back(star->Overlay()->Node()->ActiveSelf() ? star->AppliedOverlayId() : none);
    }
    EXPECT_EQ(shown, c.overlays) << static_cast<int>(c.level);
  }
  // A null item is allowed and must hide the stars the earlier cases had switched on.
  stars.Refresh(nullptr, -1);
  for (const auto& star : stars.Stars()) EXPECT_FALSE(star->Group()->ActiveSelf());
  // Star i is centred at (15 + 20 i, 22).
  EXPECT_EQ(Stars::StarCount(MakeItem(Equipment, 30).get()), 22);
}

TEST_F(UguiItemInfoPopupTest, GoldenAndRadiantStarsCycleAndTheHighlightedOneStandsOut) {
  Stars stars(root.get(), "stars");
  const auto golden = MakeItem(Equipment, 17);
  // Each of the five golden frames lasts five ticks: tick 4 is still frame 0, tick 5 is frame 1,
  // 24 / 5 gives frame 4, and at tick 25 the cycle starts again.
  for (const auto& [tick, frame] :
       std::vector<std::pair<int32_t, int32_t>>{{0, 0}, {4, 0}, {5, 1}, {24, 4}, {25, 0}}) {
    SetTick(tick);
    stars.Refresh(golden.get(), 3);
    // Above level 16 there are no empty stars, and the counts in these tests fit level - 8: 9 at
    // level 17, 13 at level 21, 22 at level 30.
    ASSERT_EQ(std::count_if(stars.Stars().begin(), stars.Stars().end(),
                            [](const auto& s) { return s->Group()->ActiveSelf(); }),
              9);
    EXPECT_EQ(stars.Stars()[0]->AppliedOverlayId(), 822 + frame) << tick;
    // The highlighted star keeps overlay 827 at every tick tried, outside the cycle of 822 to 826.
    EXPECT_EQ(stars.Stars()[3]->AppliedOverlayId(), 827) << tick;
  }
  // The tick must be set before Refresh, which is where the frame is chosen. At tick 7 the golden
  // step would give 7 / 5 = 1, but the tenth star of level 18 is at frame 2, so it does not follow
  // the golden timing.
  SetTick(7);
  stars.Refresh(MakeItem(Equipment, 18).get(), -1);
  EXPECT_EQ(stars.Stars()[9]->AppliedOverlayId(), 545 + 2);
  // Level 21: hue 600 on every overlay but the highlighted one.
  stars.Refresh(MakeItem(Equipment, 21).get(), 2);
  // The check below compares material handles, so it relies on HueShift giving the same material
  // for the same hue each time.
  const auto hue600 = UguiMaterials::HueShift(600);
  for (size_t i = 0; i < 13; ++i) {
    if (i == 2) {
      EXPECT_EQ(stars.Stars()[i]->AppliedMaterial(), nullptr);
    } else {
      EXPECT_EQ(stars.Stars()[i]->AppliedMaterial(), hue600) << i;
    }
  }
}

TEST_F(UguiItemInfoPopupTest, OverlayTintsAndHues) {
  const auto white = UguiPanelDraw::ColorOf(-1);
  // The first argument is the level, the second says whether the star is the highlighted one.
  EXPECT_EQ(Stars::OverlayTint(8, false), Stars::PinkTint);
  EXPECT_EQ(Stars::OverlayTint(11, false), Stars::RedTint);
  EXPECT_EQ(Stars::OverlayTint(12, false), white);
  EXPECT_EQ(Stars::OverlayTint(17, true), white);
  // The expected tint depends on the batch setting in DataCenter, so the test asks for the setting
  // instead of assuming one.
  EXPECT_EQ(Stars::OverlayTint(9, true),
            DataCenter::GetInstance().UsesStandardBatch() ? Stars::DarkenTint : Stars::PinkTint);
  for (const auto& [level, hue] :
       std::vector<std::pair<int32_t, int32_t>>{{18, 0}, {19, 10}, {20, 300}, {22, 900}, {30, 1300}})
    EXPECT_EQ(Stars::OverlayHue(level, false), hue) << level;
}

TEST_F(UguiItemInfoPopupTest, TheNameShinesByLevelAndTypesElevenToThirteenShowItBare) {
  // The same name widget is painted again for each case, going from one text element to nine, so
  // Shown must see only the texts of the latest Paint.
  UguiPopupItemName name(root.get(), "name");
  // Level 3: one plain text in the level colour.
  name.Paint(MakeItem(Equipment, 3).get(), 5, 7);
  EXPECT_EQ(Shown(name.Painter()),
            (std::vector<ShownText>{{u"Kiếm (+3)", 5, 7, ItemInfoPopup::GetLevelColor(3)}}));
  // A type-12 item of level 5 shows the bare name.
  name.Paint(MakeItem(BareName, 5).get(), 5, 7);
  EXPECT_EQ(Shown(name.Painter()),
            (std::vector<ShownText>{{u"Kiếm", 5, 7, ItemInfoPopup::GetLevelColor(5)}}));
  // Level 9: one character per text element, the bright one moving every 3 ticks.
  const auto nine = MakeItem(Equipment, 9);
  // "Kiếm (+9)" has nine characters, with ế as a single code unit. The bright index is tick / 3,
  // starting over after nine: 8 / 3 = 2, and 27 / 3 = 9 comes back to 0.
  for (const auto& [tick, bright] :
       std::vector<std::pair<int32_t, int32_t>>{{0, 0}, {2, 0}, {3, 1}, {8, 2}, {27, 0}}) {
    SetTick(tick);
    name.Paint(nine.get(), 5, 7);
    const auto shown = Shown(name.Painter());
    ASSERT_EQ(shown.size(), 9u) << tick;
    EXPECT_EQ(BrightIndex(shown), bright) << tick;
    // Each character is its own element, so its x must be the start plus the width of the text
    // before it.
    EXPECT_EQ(shown[1].x, 5 + GameFont::GetWidth(GameFont::seagull, u"K"));
    // Picks a character that is not bright at this tick: the second when the first is bright,
    // otherwise the first.
    EXPECT_EQ(shown[static_cast<size_t>(bright == 0 ? 1 : 0)].color, ItemInfoPopup::GetLevelColor(9));
  }
}

TEST_F(UguiItemInfoPopupTest, ALevelTwentyNameShowsAMovingGlintBelowAndRightOfTheText) {
  UguiPopupItemName name(root.get(), "name");
  const auto item = MakeItem(Equipment, 20);
  // At tick 5 the glint and the text have different bright characters, index 5 and index 2, so the
  // two cannot be mixed up in the checks.
  SetTick(5);
  name.Paint(item.get(), 5, 7);
  const auto shown = Shown(name.Painter());
  // The glint shows only its white character (colour 0), then the 10 characters of "Kiếm (+20)".
  ASSERT_EQ(shown.size(), 11u);
  // "(" is the character at index 5. The glint is drawn one pixel right and one down from the text
  // at (5, 7), which gives the 6 and the 8.
  EXPECT_EQ(shown[0], (ShownText{u"(", 6 + GameFont::GetWidth(GameFont::seagull, u"Kiếm "), 8, -1}));
  // The text's bright character moves every 2 ticks: 5 / 2 = 2.
  EXPECT_EQ(shown[1 + 2].color, -1);
  EXPECT_EQ(shown[1].color, ItemInfoPopup::GetLevelColor(20));
  // Level 19: a full shadow in 0xFF1C6858.
  name.Paint(MakeItem(Equipment, 19).get(), 5, 7);
  const auto nineteen = Shown(name.Painter());
  // "Kiếm (+19)" has ten characters, and the shadow draws all ten of them before the text does,
  // hence 20.
  ASSERT_EQ(nineteen.size(), 20u);
  EXPECT_EQ(nineteen[0].color, static_cast<int32_t>(0xFF1C6858u));
  EXPECT_EQ(nineteen[0].y, 8);
}

TEST_F(UguiItemInfoPopupTest, OptionColouredLinesShineOverAShadowAndOthersAreRichText) {
  UguiPopupItemInfoLine line(root.get(), 0);
  SetTick(0);
  // The colour of the line decides how it is drawn: this one takes the shining painter, and no
  // rich text has been created yet at this point.
  line.Show(ItemInfoLine(u"Vô cực", static_cast<int32_t>(0xFFFFCBFFu), 0), 40);
  ASSERT_NE(line.ShinePainter(), nullptr);
  EXPECT_EQ(line.RichText(), nullptr);
  const auto shown = Shown(*line.ShinePainter());
  // "Vô cực" has six characters: entries 0 to 5 are the shadow and 6 to 11 the text. At tick 0 the
  // bright one is the first of each layer, and its y is one more than its neighbour's: 42 against
  // 41 in the shadow, 41 against 40 in the text.
  ASSERT_EQ(shown.size(), 12u);
  // Shadow first, one pixel lower; the bright character is raised by one more.
  const int32_t second = 5 + GameFont::GetWidth(GameFont::regular, u"V");
  EXPECT_EQ(shown[0], (ShownText{u"V", 5, 42, -1}));
  EXPECT_EQ(shown[1], (ShownText{u"ô", second, 41, static_cast<int32_t>(0xFFFF8A80u)}));
  EXPECT_EQ(shown[6], (ShownText{u"V", 5, 41, -1}));
  EXPECT_EQ(shown[7], (ShownText{u"ô", second, 40, static_cast<int32_t>(0xFFFFCBFFu)}));
  // Any other colour: rich text, the shine emptied.
  line.Show(ItemInfoLine(u"Tấn công +5", static_cast<int32_t>(0xFFFFB836u), 0), 40);
  // The rich text is created when first needed. From then on both ways of drawing exist side by
  // side, so each Show has to empty or hide the one it does not use.
  ASSERT_NE(line.RichText(), nullptr);
  EXPECT_TRUE(line.RichText()->Root()->ActiveSelf());
  EXPECT_EQ(line.RichText()->Text(), u"Tấn công +5");
  EXPECT_EQ(PositionOf(line.RichText()->Root()), std::make_pair(5.f, 40.f));
  EXPECT_TRUE(Shown(*line.ShinePainter()).empty());
  // This colour differs from the one before by a single unit and yet goes back to the shine, so
  // the colour is matched exactly and not by range.
  line.Show(ItemInfoLine(u"Thiên", static_cast<int32_t>(0xFFFFB837u), 0), 40);
  EXPECT_FALSE(line.RichText()->Root()->ActiveSelf());
}

TEST_F(UguiItemInfoPopupTest, TheBodyLaysOutLinesSlotAndCharacterIconAndHidesWithoutItem) {
  auto item = MakeItem(CharSheet, 0);
  // The character icon comes from the fifth comma-separated value of the first group, here 77.
  // What follows the semicolon does not count.
  item->strOptions = u"1,2,3,4,77;5,6";
  auto popup = MakePopup(item);
  for (int i = 0; i < 9; ++i) popup->lines.emplace_back(u"Dòng " + std::u16string(1, u'0' + i), -1, 0);
  popup->textView->itemCount = 9;
  // Offset, index and height are set by hand and have to agree: 56 is 4 rows of 14, and 28 is a
  // view of two rows.
  popup->textView->scrollOffset = 56;
  popup->textView->scrollIndex = 4;
  popup->textView->height = 28;
  popup->marketListing = std::make_shared<MarketListing>();
  popup->marketListing->item = MakeItem(Material, 0);
  popup->actionButtons = {std::make_shared<Button>(10, 120, 60, 20, u"Dùng", nullptr, 1, 7)};
  UguiItemInfoPopupWidget widget(root.get());
  widget.Bind(popup.get());
  widget.Refresh();
  auto& body = widget.Body();
  // Scrolled to row 4 of a view two rows high, rows 3 to 7 count as visible (one
  // row of margin each side); line i sits at 14 (i + 1) + 8.
  ASSERT_EQ(body.Lines().size(), 9u);
  for (size_t i = 0; i < 9; ++i) EXPECT_EQ(body.Lines()[i]->Root()->ActiveSelf(), i >= 3 && i <= 7) << i;
  EXPECT_EQ(PositionOf(body.Lines()[3]->RichText()->Root()), std::make_pair(5.f, 14.f * 4 + 8));
  EXPECT_TRUE(body.MarketSlot().Root()->ActiveSelf());
  // The market slot is placed from the right edge: 180 - 58 = 122.
  EXPECT_EQ(PositionOf(body.MarketSlot().Root()), std::make_pair(180.f - 58, 3.f));
  EXPECT_TRUE(body.CharIcon()->Node()->ActiveSelf());
  EXPECT_EQ(UguiPopupItemInfoBody::CharIconIdOf(*item), 77);
  EXPECT_EQ(body.Buttons().Used(), 1);
  // Options without a fifth value name no image.
  item->strOptions = u"1,2,3,4";
  // The item was changed in place without a new Bind, so Refresh has to read the options again
  // each time.
  widget.Refresh();
  EXPECT_FALSE(body.CharIcon()->Node()->ActiveSelf());
  // Text that is not a number must give NoIcon and must not throw.
  item->strOptions = u"x";
  EXPECT_EQ(UguiPopupItemInfoBody::CharIconIdOf(*item), UguiPopupItemInfoBody::NoIcon);
  // Shorter lines hide the rest; no item hides the buttons.
  popup->lines.erase(popup->lines.begin() + 1, popup->lines.end());
  widget.Refresh();
  // Only one line is left, but the widgets of the earlier nine stay in the pool, so index 3 is
  // still valid and merely hidden.
  EXPECT_FALSE(body.Lines()[3]->Root()->ActiveSelf());
  popup->item.reset();
  widget.Refresh();
  // The button widget also stays in its pool, but it must let go of its button as well as hide.
  EXPECT_EQ(body.Buttons().Widgets()[0]->Target(), nullptr);
  EXPECT_FALSE(body.Buttons().Widgets()[0]->Root()->ActiveSelf());
  widget.Unbind();
  EXPECT_EQ(widget.Target(), nullptr);
}

TEST_F(UguiItemInfoPopupTest, AQuickActionPopupShowsNothingForItsFirstHundredMillisecondsThenItsBarOrBody) {
  int64_t now = 1'000'000;
  // The first function of the clock returns the local variable, so the test moves time on by
  // adding to it. The clock must be in place before MarkOpened, or the opening time would come
  // from another clock.
  Utils::SetClockSource({[&now] { return now; }, [](int64_t) { return int64_t{0}; }});
  ItemQuickActionPopup::MarkOpened();
  auto quick = std::make_shared<ItemQuickActionPopup>();
  quick->SetXY(20, 10);
  quick->barWidth = 160;
  quick->barHeight = 40;
  quick->buttons = {std::make_shared<Button>(100, 8, 50, 24, u"Dùng", nullptr, 1, 7)};
  quick->infoPopup = MakePopup(MakeItem(Equipment, 4));
  UguiItemQuickActionPopupWidget widget(root.get());
  widget.Bind(quick.get());
  // At 99 ms neither bar nor body shows, and no button widget has even been created.
  now += 99;
  widget.Refresh();
  EXPECT_FALSE(widget.Bar()->ActiveSelf());
  EXPECT_FALSE(widget.Info().Root()->ActiveSelf());
  EXPECT_TRUE(widget.BarButtons().Widgets().empty());
  // Exactly 100 ms after opening the popup shows, so the limit itself already counts as open.
  now += 1;
  widget.Refresh();
  EXPECT_TRUE(widget.Bar()->ActiveSelf());
  EXPECT_FALSE(widget.InfoShown());
  EXPECT_EQ(widget.BarName().NameText(), u"Kiếm (+4)");
  EXPECT_EQ(widget.BarButtons().Used(), 1);
  // Expanded: the body where the detail popup stands (40 - 20, 30 - 10).
  quick->isExpanded = true;
  widget.Refresh();
  EXPECT_FALSE(widget.Bar()->ActiveSelf());
  EXPECT_TRUE(widget.InfoShown());
  EXPECT_EQ(PositionOf(ChildNamed(widget.Info().Root(), "content")), std::make_pair(20.f, 20.f));
  // The bar's button has to be unbound once the body takes over, not just hidden along with the
  // bar.
  EXPECT_EQ(widget.BarButtons().Widgets()[0]->Target(), nullptr);
  // A double tap closes the popup on the widget's island turn.
  auto parent = std::make_shared<UiContainer>();
  // The parent link is a plain pointer, so the container must outlive its use. The test's own
  // shared pointer keeps the popup alive after the container has dropped it.
  quick->parent = parent.get();
  parent->controls.push_back(quick);
  parent->popup = quick;
  quick->isDoubleTapped = true;
  // Closing happens here and not in Refresh. It removes the popup from the container's controls,
  // clears the container's popup and unbinds the widget, all in this one call.
  widget.PaintIslands();
  EXPECT_TRUE(parent->controls.empty());
  EXPECT_EQ(parent->popup, nullptr);
  EXPECT_EQ(widget.Target(), nullptr);
  EXPECT_FALSE(widget.Info().Root()->ActiveSelf());
}

// The colours are written as unsigned ARGB and cast to the signed type the game uses, so white
// becomes -1. Levels 2, 3, 5 to 8, 11, 12, 15 and those above 23 are not covered by these cases.
TEST_F(UguiItemInfoPopupTest, LevelColours) {
  const std::vector<std::pair<int32_t, uint32_t>> cases = {
      {0, 0xFFFFFFFF},  {1, 0xFF028E7F},  {4, 0xFFE78D1A},  {9, 0xFFFA07A1},  {10, 0xFFFF0200},
      {13, 0xFF0372EF}, {14, 0xFF5DF830}, {16, 0xFFFFF600}, {17, 0xFFF501FE}, {18, 0xFF860117},
      {19, 0xFF348B79}, {20, 0xFF800080}, {21, 0xFF0000FF}, {22, 0xFF2D2D2D}, {23, 0xFFCC00CC}};
  for (const auto& [level, argb] : cases)
    EXPECT_EQ(ItemInfoPopup::GetLevelColor(level), static_cast<int32_t>(argb)) << level;
}

}  // namespace
}  // namespace Nuvero::Game::Testing::UguiItemInfoPopupTestFile
