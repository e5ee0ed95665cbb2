// The retained HUD kit's texts, rich texts, islands and control items.
#include <algorithm>
#include <stdexcept>
#include <vector>

#include "core/TextUtils.h"
#include "game/PartyList.h"
#include "game/QuestTracker.h"
#include "platform/RetainedBehaviour.h"
#include "render/GameFont.h"
#include "render/IconManager.h"
#include "render/ImmediateDrawTarget.h"
#include "render/RichTextLayout.h"
#include "render/UguiGlyphText.h"
#include "ui/Button.h"
#include "ui/Joystick.h"
#include "ui/OverlayEffect.h"
#include "views/UguiIsland.h"
#include "views/ViewElementSupport.h"
#include "views/hud/UguiHudButtonItem.h"
#include "views/hud/UguiHudColors.h"
#include "views/hud/UguiHudControlItem.h"
#include "views/hud/UguiHudFonts.h"
#include "views/hud/UguiHudIslandItem.h"
#include "views/hud/UguiHudLabel.h"
#include "views/hud/UguiHudRichText.h"
#include "views/hud/UguiHudText.h"

namespace Nuvero::Game::Testing::UguiHudTextsTestFile {
namespace {

// Checks how HUD texts and controls turn into retained nodes, with a fake font face installed for
// each test before the font renderers are built. The rich text tests that expect segments put a
// ready layout in the regular font's cache and then draw the same text, so run widths are chosen
// numbers and not measured ones. The control tests ask for a control's item kind, create items and
// follow them through frames, a change of kind and a paint that throws.
class UguiHudTextsTest : public ElementTest {
 protected:
  UguiHudTextsTest() {
    Graphics::ttfFace = std::make_shared<FakeFace>();
    GameFont::InitRenderers();
  }
  // Icons and font state are static and would otherwise carry over into the next test.
  ~UguiHudTextsTest() override {
    IconManager::clientIcons.clear();
    GameFont::ResetForTests();
    Graphics::ResetFontsForTests();
    UguiHudControlItem::ResetForTests();
  }
  // Both are asked for, since the element's own node and its label's glyphs can be switched off
  // separately.
  static bool TextShown(const UguiHudText& text) {
    return text.Root()->ActiveSelf() && text.Label()->Glyphs()->Enabled();
  }
  // Puts the layout of the given runs in the regular font's cache for the text.
  static void CacheLayout(const std::u16string& text, int32_t color, std::vector<RichTextSegment> runs) {
    auto layout = std::make_shared<RichTextLayout>();
    // Summed before the runs are moved into the layout below, which takes them out of the
    // parameter.
    for (const auto& s : runs) layout->width += s.width;
    layout->segments = std::move(runs);
    // The key joins the font's cache key, the colour in decimal and the text, so colour -1 with
    // "aligned" ends in _-1_aligned. A test must draw with font 0, the same colour and the same
    // text, or the lookup misses these runs.
    GameFont::regular->richTextCache.Set(TextUtils::FromUtf8(Graphics::GetFont(0)->CacheKey) + u"_" +
                                             TextUtils::FromUtf8(std::to_string(color)) + u"_" + text,
                                         layout);
  }
  // width is in screen pixels, four to a legacy pixel: a run of 40 takes up 10 in the coordinates
  // given to Draw.
  static RichTextSegment Run(const std::u16string& text, int32_t color, float width) {
    RichTextSegment s;
    s.text = text;
    s.color = color;
    s.width = width;
    return s;
  }
  static RichTextSegment IconRun(int32_t iconId, float width) {
    RichTextSegment s;
    s.iconId = iconId;
    s.width = width;
    return s;
  }
};

TEST_F(UguiHudTextsTest, FontKeysNameLegacyFontsOrTheScaledTtfFace) {
  EXPECT_EQ(UguiHudFonts::Resolve(1078), Graphics::GetTtfFontScaled(78));
  // Two failed lookups would also compare equal, so the face has to exist.
  EXPECT_NE(UguiHudFonts::Resolve(1078), nullptr);
  EXPECT_EQ(UguiHudFonts::Resolve(1), Graphics::GetFont(1));
  // The key is 1000 plus the number of the scaled face: 78 becomes 1078, which Resolve above turns
  // back into 78.
  EXPECT_EQ(UguiHudFonts::ScaledTtf(78), 1078);
  EXPECT_EQ(UguiHudFonts::Of(*GameFont::large), GameFont::large->fontType);
}

TEST_F(UguiHudTextsTest, ALabelSetTwiceAlikeIsLaidOutOnce) {
  UguiHudText text(root.get(), "name");
  for (int i = 0; i < 2; ++i) {
    text.BeginFrame();
    text.Draw(0, u"Xin chào", 10, 20, 0, -1);
    text.EndFrame();
  }
  EXPECT_EQ(text.Label()->Layouts(), 1);
  EXPECT_TRUE(TextShown(text));
  // Moving y from 20 to 21 is enough to have the label laid out again.
  text.Draw(0, u"Xin chào", 10, 21, 0, -1);
  EXPECT_EQ(text.Label()->Layouts(), 2);
}

TEST_F(UguiHudTextsTest, ALabelSetBeforeTheFontsExistShowsLaidOutRightOnceTheyAre) {
  // Takes away the face the fixture installed, so the first draw finds no font.
  Graphics::ResetFontsForTests();
  UguiHudText early(root.get(), "early");
  early.Draw(0, u"Xin chào", 10, 20, 2, -1);
  EXPECT_FALSE(TextShown(early));
  Graphics::ttfFace = std::make_shared<FakeFace>();
  // The label drawn too early is finished by the late phase, without another Draw.
  Engine::Platform::RetainedBehaviour::RunLatePhase();
  ASSERT_TRUE(TextShown(early));
  UguiHudText late(root.get(), "late");
  // The reference, drawn with the same arguments while the font is present. Its place and size are
  // what the early label must have reached.
  late.Draw(0, u"Xin chào", 10, 20, 2, -1);
  EXPECT_EQ(early.Root()->AnchoredPosition(), late.Root()->AnchoredPosition());
  EXPECT_EQ(early.Root()->SizeDelta(), late.Root()->SizeDelta());
}

TEST_F(UguiHudTextsTest, AWordAnEmoticonAndALinkAreThreeSegments) {
  const std::u16string text = u"word, emoticon, link";
  const int32_t red = static_cast<int32_t>(0xFFFF0000u);
  const int32_t link = UguiHudRichText::UnderlinedLinkColor;
  // The link's colour is the one that earns a run its underline; the red word is coloured too but
  // gets none.
  CacheLayout(text, -1, {Run(u"Đỏ", red, 40), IconRun(752, 24), Run(u"Nhận", link, 48)});
  for (int32_t id = 752; id <= 755; ++id) IconManager::clientIcons[static_cast<int16_t>(id)] = Image(16, 16);
  UguiHudRichText rich(root.get(), "rich");
  // Each icon lasts six ticks and four make a round of 24: tick 6 gives 753, tick 23 gives 755 as
  // 23 / 6 is 3, and tick 24 is back at 752.
  for (const auto& [tick, icon] :
       std::vector<std::pair<int32_t, int32_t>>{{0, 752}, {6, 753}, {23, 755}, {24, 752}}) {
    DataCenter::GetInstance().gameTick = tick;
    rich.BeginFrame();
    rich.Draw(*GameFont::regular, 0, text, 10, 30, 0, -1);
    rich.EndFrame();
    ASSERT_EQ(rich.SegmentCount(), 3u);
    auto& word = rich.SegmentAt(0);
    EXPECT_TRUE(TextShown(word.Label));
    EXPECT_FALSE(word.Icon.Root()->ActiveSelf());
    EXPECT_FALSE(word.Underline.Root()->ActiveSelf());
    auto& emoticon = rich.SegmentAt(1);
    EXPECT_TRUE(Shows(emoticon.Icon.Icon()));
    EXPECT_FALSE(emoticon.Label.Root()->ActiveSelf());
    EXPECT_EQ(emoticon.Icon.Icon()->Node()->Name(), "icon1");
    // The emoticon's frame follows the tick: compare with a sprite of that icon.
    UguiHudSprite expected(root.get(), "expected");
    expected.ClientIcon(icon, 0, 10 + 2 + 10, 30, 6, UguiHudColors::Untinted);
    // The textures alone are compared, so where the expected sprite stands does not matter.
    EXPECT_EQ(emoticon.Icon.Icon()->GetImage()->Sprite()->Texture(),
              expected.Icon()->GetImage()->Sprite()->Texture())
        << tick;
    auto& underlined = rich.SegmentAt(2);
    EXPECT_TRUE(TextShown(underlined.Label));
    ASSERT_TRUE(Shows(underlined.Underline.Icon()));
    // Under the run, 4 legacy pixels below y, as wide as the run.
    const LegacyRect bar = SolidOf(underlined.Underline.Icon());
    // The runs before the link take 40 + 24 = 64 screen pixels, which is 16 legacy ones; its own
    // 48 make the width of 12.
    EXPECT_FLOAT_EQ(bar.x, 10 + 16);
    EXPECT_FLOAT_EQ(bar.y, 34);
    EXPECT_FLOAT_EQ(bar.w, 12);
    EXPECT_FLOAT_EQ(bar.h, 1);
  }
}

TEST_F(UguiHudTextsTest, RightAlignedRichTextEndsAtXAndCentredIsCentredOnX) {
  const std::u16string text = u"aligned";
  CacheLayout(text, -1, {Run(u"abc", -1, 40)});
  // x 20 is 80 screen pixels and the run is 40 wide: alignment 0 starts at 80, 1 at 80 - 40 = 40,
  // and 2 at 80 - 20 = 60.
  for (const auto& [align, left] : std::vector<std::pair<int32_t, float>>{{0, 80}, {1, 40}, {2, 60}}) {
    UguiHudRichText rich(root.get(), "rich");
    rich.Draw(*GameFont::regular, 0, text, 20, 30, align, -1);
    EXPECT_FLOAT_EQ(rich.SegmentAt(0).Label.Root()->AnchoredPosition().x, left) << align;
  }
}

TEST_F(UguiHudTextsTest, RichTextWithoutTextOrFontDrawsNothing) {
  UguiHudRichText rich(root.get(), "rich");
  rich.BeginFrame();
  rich.Draw(*GameFont::regular, 0, u"", 0, 0, 0, -1);
  rich.Draw(*GameFont::regular, 2, u"text", 0, 0, 0, -1);  // no seagull face
  rich.EndFrame();
  // Calling Draw is not enough to count as drawn: neither call made a segment, so the root is
  // hidden after EndFrame.
  EXPECT_FALSE(rich.Root()->ActiveSelf());
  EXPECT_EQ(rich.SegmentCount(), 0u);
}

// An overlay that paints nothing and never finishes; the tests need its presence alone.
class Sparkle : public OverlayEffect {
 public:
  void Update() override {}
  bool IsFinished() const override { return false; }
  void PaintAt(Graphics&, int32_t, int32_t) override {}
};

TEST_F(UguiHudTextsTest, PlainButtonsBecomeWidgetsAndOtherControlsIslands) {
  Button plain(0, 0, 0, 0, u"A", nullptr, 1, 7);
  // Made like plain apart from the caption, so the overlay set next is what turns it into an
  // island.
  Button glowing(0, 0, 0, 0, u"B", nullptr, 1, 7);
  glowing.overlayEffect = std::make_shared<Sparkle>();
  Joystick stick(0, 0, 0, 0, u"", nullptr, 1011, 0, 0);
  QuestTracker tracker(0, 0, 0, 0, nullptr);
  using Kind = UguiHudControlItem::ItemKind;
  EXPECT_EQ(UguiHudControlItem::KindOf(&plain), Kind::Button);
  EXPECT_EQ(UguiHudControlItem::KindOf(&glowing), Kind::Island);
  EXPECT_EQ(UguiHudControlItem::KindOf(&stick), Kind::Island);
  EXPECT_EQ(UguiHudControlItem::KindOf(&tracker), Kind::QuestTracker);
  // A null control is answered with Island and is not an error.
  EXPECT_EQ(UguiHudControlItem::KindOf(nullptr), Kind::Island);
  // An island's node is named after the control's type.
  EXPECT_EQ(UguiHudControlItem::Create(root.get(), stick)->Root()->Name(), "Joystick");
  EXPECT_EQ(UguiHudControlItem::Create(root.get(), tracker)->Kind(), Kind::QuestTracker);
}

// A button of a type of its own is no plain button.
class RoundButton : public Button {
 public:
  using Button::Button;
};

// The kind of each control, asked again and in another order, is the one its type and state
// give: a plain button's follows its overlay each time, the other types' never change.
TEST_F(UguiHudTextsTest, EveryControlKeepsItsKindWhenAskedAgainInAnyOrder) {
  Button plain(0, 0, 0, 0, u"A", nullptr, 1, 7);
  Button glowing(0, 0, 0, 0, u"B", nullptr, 1, 7);
  glowing.overlayEffect = std::make_shared<Sparkle>();
  RoundButton round(0, 0, 0, 0, u"C", nullptr, 1, 7);
  Joystick stick(0, 0, 0, 0, u"", nullptr, 1011, 0, 0);
  QuestTracker tracker(0, 0, 0, 0, nullptr);
  PartyList party(0, 0, 100, 0, nullptr);
  using Kind = UguiHudControlItem::ItemKind;
  struct Case {
    const UiControl* control;
    Kind kind;
  };
  // plain and glowing share a type yet differ in kind, so an answer kept per type alone would
  // fail. round and tracker come up twice to be asked again within one pass.
  std::vector<Case> cases{{&round, Kind::Island},    {&tracker, Kind::QuestTracker}, {&plain, Kind::Button},
                          {&party, Kind::PartyList}, {&stick, Kind::Island},         {&glowing, Kind::Island},
                          {&round, Kind::Island},    {&tracker, Kind::QuestTracker}};
  for (int pass = 0; pass < 2; ++pass) {
    for (size_t i = 0; i < cases.size(); ++i) {
      EXPECT_EQ(UguiHudControlItem::KindOf(cases[i].control), cases[i].kind)
          << "pass " << pass << " case " << i;
    }
    // The second pass asks in the opposite order, so an answer that leaned on which control came
    // before would show.
    std::reverse(cases.begin(), cases.end());
  }
  // The two buttons trade states, and the next answer for each must follow.
  plain.overlayEffect = std::make_shared<Sparkle>();
  glowing.overlayEffect.reset();
  EXPECT_EQ(UguiHudControlItem::KindOf(&plain), Kind::Island);
  EXPECT_EQ(UguiHudControlItem::KindOf(&glowing), Kind::Button);
  // round had no overlay to begin with: it is an island by its type, not by its state.
  round.overlayEffect.reset();
  EXPECT_EQ(UguiHudControlItem::KindOf(&round), Kind::Island);
}

TEST_F(UguiHudTextsTest, AControlWhoseKindChangesGetsANewItemAndTheOldOnesObjectsGo) {
  Button button(4, 6, 0, 0, u"A", nullptr, 1, 7);
  auto item = UguiHudControlItem::Create(root.get(), button);
  ASSERT_EQ(item->Kind(), UguiHudControlItem::ItemKind::Button);
  item->BeginFrame();
  item->Draw(UguiHudClipRect::None);
  item->EndFrame();
  EXPECT_TRUE(item->Root()->ActiveSelf());
  button.overlayEffect = std::make_shared<Sparkle>();
  // The existing item keeps the kind it was made with; comparing the two and replacing the item is
  // left to the caller.
  ASSERT_NE(UguiHudControlItem::KindOf(&button), item->Kind());
  ASSERT_EQ(root->Children().size(), 1u);
  ASSERT_EQ(root->Children()[0].get(), item->Root());
  // Held weakly: a new node may take the freed one's address.
  std::weak_ptr<Engine::Platform::RetainedNode> old = root->Children()[0];
  // item still points at its object here, so it is Destroy itself that must free the node, not the
  // assignment below.
  item->Destroy();
  EXPECT_TRUE(old.expired());
  item = UguiHudControlItem::Create(root.get(), button);
  EXPECT_EQ(item->Kind(), UguiHudControlItem::ItemKind::Island);
  // One child again: the new item's node does not stand beside a leftover.
  ASSERT_EQ(root->Children().size(), 1u);
  EXPECT_EQ(root->Children()[0].get(), item->Root());
}

TEST_F(UguiHudTextsTest, AButtonItemNotDrawnInAFrameIsHidden) {
  Button button(4, 6, 0, 0, u"A", nullptr, 1, 7);
  UguiHudButtonItem item(root.get(), button);
  // A frame with no Draw between its ends hides the item; the next one, with a Draw, brings it
  // back.
  item.BeginFrame();
  item.EndFrame();
  EXPECT_FALSE(item.IsShown());
  EXPECT_FALSE(item.Root()->ActiveSelf());
  item.BeginFrame();
  item.Draw(UguiHudClipRect::At(0, 0, 50, 50));
  item.EndFrame();
  EXPECT_TRUE(item.Root()->ActiveSelf());
  // The clip passed to Draw is applied on the item's own root.
  EXPECT_TRUE(item.Root()->ClipMask());
}

// Throws after it has set a colour and filled a rectangle, so painting breaks off with work
// already sent to the target.
class FailingControl : public UiControl {
 public:
  FailingControl() : UiControl(0, 0, 10, 10, nullptr) {}
  void Paint(Graphics& g) override {
    g.SetColor(0xFF0000);
    g.FillRect(0, 0, 4, 4);
    throw std::runtime_error("paint failed");
  }
};

TEST_F(UguiHudTextsTest, AControlThatThrowsWhilePaintingLeavesItsIslandClosed) {
  FailingControl control;
  UguiHudIslandItem item(root.get(), control);
  EXPECT_EQ(item.Root()->Name(), "FailingControl");
  item.BeginFrame();
  // The exception reaches the caller, so the island's frame has to be closed on the way out of
  // Draw. EndFrame can still be called afterwards.
  EXPECT_THROW(item.Draw(UguiHudClipRect::None), std::runtime_error);
  item.EndFrame();
  EXPECT_FALSE(item.Island().Island().GetGraphics().Target()->IsFrameOpen());
  // The next frame opens it again.
  EXPECT_THROW(item.Draw(UguiHudClipRect::None), std::runtime_error);
  // The second throw shows that Paint was reached again: the first failure does not block later
  // draws, and the frame is closed once more.
  EXPECT_FALSE(item.Island().Island().GetGraphics().Target()->IsFrameOpen());
}

}  // namespace
}  // namespace Nuvero::Game::Testing::UguiHudTextsTestFile
