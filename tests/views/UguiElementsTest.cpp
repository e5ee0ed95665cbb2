// The element kit: groups, icons and their placement, fills, frames, the
// pending queue, labels, badges and islands.
#include <functional>
#include <utility>
#include <vector>

#include "render/EncodedTexture.h"
#include "render/GameImage.h"
#include "render/Graphics.h"
#include "render/IconManager.h"
#include "render/UguiGlyphText.h"
#include "render/UguiStroke.h"
#include "views/UguiBadge.h"
#include "views/UguiClientIconSource.h"
#include "views/UguiDraw.h"
#include "views/UguiIcon.h"
#include "views/UguiIsland.h"
#include "views/UguiLabel.h"
#include "views/UguiLayout.h"
#include "views/ViewTestSupport.h"

namespace Nuvero::Game::Testing {
namespace {

using Engine::Platform::RetainedNode;
using Engine::Platform::Vector2;

// Elements are built under a detached parent node and checked by their node properties. Legacy
// coordinates are multiplied by the zoom of 4 and y is negated, because node positions grow
// upwards. Many tests also compare the node write count to show that an unchanged element costs
// nothing.
class UguiElementsTest : public ViewTest {
 protected:
  UguiElementsTest() : parent(RetainedNode::Create("parent", nullptr)) {}
  ~UguiElementsTest() override {
    // The icon map and the fonts are static, so images put in by one test would otherwise be found
    // by the next.
    IconManager::clientIcons.clear();
    Graphics::ResetFontsForTests();
  }
  static void ExpectNear(Vector2 actual, Vector2 expected) {
    EXPECT_FLOAT_EQ(actual.x, expected.x);
    EXPECT_FLOAT_EQ(actual.y, expected.y);
  }
  std::shared_ptr<RetainedNode> parent;
};

TEST_F(UguiElementsTest, AGroupLiesAtItsLegacyPositionTimesTheZoomWithYDownwards) {
  auto* group = UguiDraw::Group(parent.get(), "g", 3, 5);
  // 3 * 4 = 12 to the right and 5 * 4 = 20 downwards. The group has no size, and its pivot is the
  // top left corner.
  ExpectNear(group->AnchoredPosition(), {12, -20});
  ExpectNear(group->SizeDelta(), {0, 0});
  ExpectNear(group->Pivot(), {0, 1});
  EXPECT_EQ(group->Layer(), 5);
  const auto writes = RetainedNode::Writes();
  // Moving to the present position must not write, since views may repeat such calls every frame.
  UguiDraw::MoveGroup(group, 3, 5);
  EXPECT_EQ(RetainedNode::Writes(), writes);
  UguiDraw::MoveGroup(group, 4, 5);
  ExpectNear(group->AnchoredPosition(), {16, -20});
  auto* clip = UguiDraw::ClipGroup(parent.get(), "c", 1, 2, 10, 20);
  // Unlike a plain group, a clip group has a size, 10 * 4 by 20 * 4, because its mask needs an
  // area.
  ExpectNear(clip->SizeDelta(), {40, 80});
  EXPECT_TRUE(clip->ClipMask());
}

TEST_F(UguiElementsTest, AColourIconIsASquareOfTwentyLegacyPixelsAtItsTopLeft) {
  // Asked for centring, the colour box still starts at (x, y).
  UguiIcon* icon = UguiDraw::ClientIcon(parent.get(), "i", 3, 0, 10, 20, UguiDraw::AnchorCenter);
  auto* node = icon->Node();
  ExpectNear(node->SizeDelta(), {80, 80});
  // The node is placed by its centre, so half of the 80 pixel side is added to the zoomed corner:
  // 10 * 4 + 40 = 80 and 20 * 4 + 40 = 120 downwards.
  ExpectNear(node->AnchoredPosition(), {40 + 40, -(80 + 40)});
  EXPECT_TRUE(icon->GetImage()->Enabled());
  // An enabled image without a sprite draws as a plain coloured box.
  EXPECT_EQ(icon->GetImage()->Sprite(), nullptr);
}

TEST_F(UguiElementsTest, FillsAndSolidIcons) {
  struct Case {
    int32_t argb;
    bool rgb;
    float alpha;
    bool shown;
  };
  const Case cases[] = {
      {0x00112233, true, 1, true},                         // FillRgb forces the alpha byte
      {static_cast<int32_t>(0x80112233u), true, 1, true},  // whatever its own top byte
      {0x00112233, false, 0, false},                       // alpha 0 hides a plain fill
      {static_cast<int32_t>(0x01112233u), false, 1.0f / 255, true},
  };
  for (const auto& c : cases) {
    // FillRgb takes colours without an alpha byte and makes them opaque; Fill uses the top byte as
    // it stands, so the same 0x00112233 shows in one and is hidden in the other.
    UguiIcon* icon = c.rgb ? UguiDraw::FillRgb(parent.get(), "f", c.argb, 1, 2, 3, 4)
                           : UguiDraw::Fill(parent.get(), "f", c.argb, 1, 2, 3, 4);
    const auto color = icon->GetImage()->GetColor();
    EXPECT_FLOAT_EQ(color.a, c.alpha) << std::hex << c.argb;
    EXPECT_FLOAT_EQ(color.r, 0x11 / 255.0f);
    // Only an alpha of exactly 0 hides the fill; 1 of 255 still counts as shown.
    EXPECT_EQ(icon->GetImage()->Enabled(), c.shown) << std::hex << c.argb;
    // Position and size are set even for the hidden fill. The centre lies at 1 * 4 + 12 / 2 = 10
    // and 2 * 4 + 16 / 2 = 16 downwards.
    ExpectNear(icon->Node()->AnchoredPosition(), {4 + 6, -(8 + 8)});
    ExpectNear(icon->Node()->SizeDelta(), {12, 16});
  }
  EXPECT_EQ(UguiDraw::OpaqueRgb(0x123456), static_cast<int32_t>(0xFF123456u));
}

TEST_F(UguiElementsTest, AFramePutsItsFillThreePixelsInsideEachEdge) {
  // Colour icons throughout (no picture is asked for); the fill's solid box shows
  // where it lies.
  auto* frame = UguiDraw::Frame(parent.get(), "frame", 10, 10, 50, 40, 3, 4, 24);
  ASSERT_EQ(frame->Children().size(), 9u);
  // The fill comes first among the siblings, so the edges and corners are drawn over it.
  auto* fill = frame->Children()[0].get();
  EXPECT_EQ(fill->Name(), "fill");
  // Three pixels go on both sides: 50 - 6 = 44 and 40 - 6 = 34, each times 4.
  ExpectNear(fill->SizeDelta(), {44 * 4, 34 * 4});
  // The position is relative to the frame: the inset of 3 * 4 plus half the fill's size, 88 and
  // 68.
  ExpectNear(fill->AnchoredPosition(), {3 * 4 + 88, -(3 * 4 + 68)});
  const char* names[] = {"fill",           "edgeTop",          "edgeBottom",
                         "edgeLeft",       "edgeRight",        "cornerTopLeft",
                         "cornerTopRight", "cornerBottomLeft", "cornerBottomRight"};
  for (size_t i = 0; i < 9; ++i) EXPECT_EQ(frame->Children()[i]->Name(), names[i]);
}

TEST_F(UguiElementsTest, ARegionOfZeroSizeShowsTheWholeIconExceptForIcons101And102) {
  const int32_t ids[] = {500, 101, 102};
  for (int32_t id : ids) {
    IconManager::clientIcons[static_cast<int16_t>(id)] = Image(48, 32);
    // All three ids get the same picture and the same empty region, so any difference comes from
    // the id alone.
    UguiIcon* icon = UguiDraw::ClientIconRegion(parent.get(), "r", id, 0, 0, 0, 40, 40, 0, 0, 0, 0,
                                                UguiDraw::AnchorTopLeft);
    if (id == 500) {
      ASSERT_TRUE(icon->GetImage()->Enabled());
      ASSERT_NE(icon->GetImage()->Sprite(), nullptr);
      const auto r = icon->GetImage()->Sprite()->Rect();
      // The sprite covers the full 48x32 picture, while the node keeps the 40x40 asked for, so the
      // picture is stretched.
      EXPECT_FLOAT_EQ(r.width, 48);
      EXPECT_FLOAT_EQ(r.height, 32);
      ExpectNear(icon->Node()->SizeDelta(), {40, 40});
    } else {
      // The empty region is used unchanged: nothing to show.
      EXPECT_FALSE(icon->GetImage()->Enabled()) << id;
    }
  }
}

TEST_F(UguiElementsTest, AnIconOfOnePixelIsHiddenAndRetried) {
  std::shared_ptr<GameImage> current = Image(1, 1);
  // The source captures current by reference, so the assignment below changes what the icon gets
  // when it asks again.
  UguiIcon* icon = UguiDraw::Image(
      parent.get(), "img", [&current] { return current; }, 0, 0, UguiDraw::AnchorTopLeft);
  // A picture of 1x1 is not shown, but the icon keeps asking for it at each refresh, which lets a
  // later picture appear without a new Configure.
  EXPECT_FALSE(icon->GetImage()->Enabled());
  current = Image(8, 8);
  icon->Refresh();
  EXPECT_TRUE(icon->GetImage()->Enabled());
  ExpectNear(icon->Node()->SizeDelta(), {8, 8});
  // Unchanged: the next refresh writes nothing.
  const auto writes = RetainedNode::Writes();
  icon->Refresh();
  EXPECT_EQ(RetainedNode::Writes(), writes);
}

TEST_F(UguiElementsTest, MirroringFollowsTheSignOfTheSizeAndTheFlip) {
  UguiIcon* icon = UguiDraw::NewIcon(parent.get(), "m");
  struct Case {
    float width;
    bool flipX;
    float scaleX;
  };
  // A negative width and flipX each turn the picture round, so together they cancel: -10 with the
  // flip gives scale 1, either one alone gives -1.
  const Case cases[] = {{-10, true, 1}, {10, true, -1}, {-10, false, -1}, {10, false, 1}};
  for (const auto& c : cases) {
    icon->Apply(SpritePlacement(nullptr, {5, 6}, {c.width, 4}, 90, c.flipX, false));
    EXPECT_FLOAT_EQ(icon->Node()->Scale().x, c.scaleX) << c.width << c.flipX;
    // The size is stored without its sign, which lives in the scale. Position and rotation change
    // direction with the y axis: 6 becomes -6 and 90 becomes -90.
    ExpectNear(icon->Node()->AnchoredPosition(), {5, -6});
    ExpectNear(icon->Node()->SizeDelta(), {10, 4});
    EXPECT_FLOAT_EQ(icon->Node()->Rotation(), -90);
  }
}

// An icon asks every frame whether the layout moved on: a new version, told by
// the whole layout or, once it has one, by the version's own source, places it
// again; the same one places nothing.
TEST_F(UguiElementsTest, AnIconIsPlacedAgainWhenTheLayoutVersionChanges) {
  // Static because the lambdas below are stored in static members of UguiLayout and can outlive
  // this function. They keep their values between runs, hence the reset on the next line.
  static int32_t told = 0, own = 0;
  told = own = 0;
  const auto image = Image(8, 8);
  int placed = 0;
  UguiIcon* icon = UguiDraw::NewIcon(parent.get(), "laid");
  icon->Configure([&image] { return image; },
                  [&placed](const std::shared_ptr<GameImage>& img, int32_t zoom, SpritePlacement& p) {
                    ++placed;
                    return Graphics::TryPlaceRegion(img, 0, 0, img->width, img->height, 0, 0, 0, 8, 8,
                                                    UguiDraw::AnchorTopLeft, zoom, false, false, p);
                  });
  // Configure places the icon at once, before any refresh.
  ASSERT_EQ(placed, 1);
  UguiLayout::source = [] {
    UguiLayout layout;
    layout.layoutVersion = told;
    return layout;
  };
  struct Case {
    const char* change;
    std::function<void()> apply;
    int placements;
  };
  // The cases build on one another and must stay in this order: told is 1 and own is 5 when the
  // fourth one changes told. From then on the version's own source alone decides, so the new
  // layout version goes unnoticed.
  const Case cases[] = {
      {"nothing", [] {}, 0},
      {"the layout's version", [] { told = 1; }, 1},
      {"the version's own source",
       [] {
         UguiLayout::versionSource = [] { return own; };
         own = 5;
       },
       1},
      {"the layout's version, once the version has its own source", [] { told = 2; }, 0},
      {"the own source's version", [] { own = 6; }, 1},
  };
  for (const auto& c : cases) {
    c.apply();
    const int before = placed;
    icon->Refresh();
    // The second refresh sees the version just recorded, so a change counts once and not twice.
    icon->Refresh();
    EXPECT_EQ(placed - before, c.placements) << c.change;
    EXPECT_TRUE(icon->GetImage()->Enabled()) << c.change;
  }
}

// Queues another element while it is being applied itself, which changes the queue in the middle
// of a flush.
class RequeueingElement : public IUguiPendingElement {
 public:
  void ApplyPending() override {
    ++applied;
    // Limited to the first application, so that an element applied again cannot keep the queue
    // from running empty.
    if (other != nullptr && applied == 1) UguiPendingElements::Enqueue(other);
  }
  int applied = 0;
  IUguiPendingElement* other = nullptr;
};

TEST_F(UguiElementsTest, AnElementQueuedDuringAFlushIsAppliedInIt) {
  RequeueingElement first, second;
  first.other = &second;
  UguiPendingElements::Enqueue(&first);
  {
    RequeueingElement destroyed;
    // The queue holds plain pointers, so an element that dies while queued has to leave the queue;
    // the flush below would otherwise call a destroyed object.
    UguiPendingElements::Enqueue(&destroyed);
  }
  UguiPendingElements::Flush();
  EXPECT_EQ(first.applied, 1);
  // The second element was not queued when the flush began, but it must not wait for the next one.
  EXPECT_EQ(second.applied, 1);
  EXPECT_EQ(UguiPendingElements::Count(), 0u);
}

// Adds a face with an outline, so that labels get a stroke as well as glyphs.
class UguiLabelTest : public UguiElementsTest {
 protected:
  UguiLabelTest() {
    auto face = std::make_shared<FakeFace>();
    face->OutlineWidth = 2;
    Graphics::ttfFace = face;
  }
};

TEST_F(UguiLabelTest, ALabelSetToItsOwnTextIsNotQueued) {
  UguiLabel* label = UguiDraw::PlainText(parent.get(), "l", u"", 0, 0, 0, -1);
  // Clears whatever creating the label queued, so the checks below see only the setters.
  UguiPendingElements::Flush();
  label->SetText(u"");
  EXPECT_FALSE(label->IsQueued());
  label->SetText(u"Xin chào");
  EXPECT_TRUE(label->IsQueued());
  UguiPendingElements::Flush();
  EXPECT_FALSE(label->IsQueued());
  label->SetText(u"Xin chào");
  // Colour and position are the ones given at creation; each setter compares before it queues.
  label->SetColor(-1);
  label->SetPosition(0, 0);
  EXPECT_FALSE(label->IsQueued());
  EXPECT_EQ(UguiPendingElements::Count(), 0u);
}

TEST_F(UguiLabelTest, AnEmptyLabelIsHiddenWithItsOutline) {
  UguiLabel* label = UguiDraw::PlainText(parent.get(), "l", u"Chữ", 2, 3, 0, -1);
  ASSERT_TRUE(label->Glyphs()->Enabled());
  EXPECT_TRUE(label->Stroke()->Enabled());  // the fake face has an alpha mask
  EXPECT_EQ(label->Glyphs()->RunText(), u"Chữ");
  label->SetText(u"");
  // Setters only queue the label. The glyphs change in the flush, so every check comes after one.
  UguiPendingElements::Flush();
  EXPECT_FALSE(label->Glyphs()->Enabled());
  EXPECT_FALSE(label->Stroke()->Enabled());
  // Spaces and line breaks alone count as empty.
  label->SetText(u"  \n ");
  UguiPendingElements::Flush();
  EXPECT_FALSE(label->Glyphs()->Enabled());
  label->SetText(u"Lại");
  label->SetAlpha(0.5f);
  UguiPendingElements::Flush();
  EXPECT_TRUE(label->Glyphs()->Enabled());
  EXPECT_FLOAT_EQ(label->Glyphs()->GetColor().a, 0.5f);
  // The stroke keeps its alpha as a byte: half of 255 is 127.5, and the tolerance of 1 allows
  // either rounding.
  EXPECT_NEAR(label->Stroke()->strokeColor.a, 128, 1);
}

TEST_F(UguiElementsTest, TheBadgePulsesOverOneHundredFortyTicks) {
  // The pulse moves in steps of 7 ticks, 4 per step, up to 40 at tick 70 and down again. Tick 77
  // is step 11, so (20 - 11) * 4 = 36; tick 139 is still in step 19, so 4 and not 0. At 140 the
  // cycle starts over.
  const int32_t pulses[][2] = {{0, 0}, {7, 4}, {70, 40}, {77, 36}, {139, 4}, {140, 0}, {280, 0}};
  for (const auto& p : pulses) EXPECT_EQ(UguiBadge::PulseAt(p[0]), p[1]) << p[0];
  IconManager::clientIcons[713] = Image(40, 40);
  // Tick 70 is the peak of the pulse. It is set before the badge is created, because creation
  // already places the badge for the current tick.
  DataCenter::GetInstance().gameTick = 70;
  UguiBadge* badge = UguiDraw::Badge(parent.get(), "b", 10, 10);
  auto* node = badge->Node();
  auto* image = dynamic_cast<Engine::Platform::RetainedImage*>(node->Graphic());
  ASSERT_NE(image, nullptr);
  EXPECT_TRUE(image->Enabled());
  ExpectNear(node->SizeDelta(), {24, 24});  // 60 % of 40
  // At the peak of 40 the size loses 40 percent and the alpha half as much, 20 percent.
  EXPECT_FLOAT_EQ(image->GetColor().a, 0.8f);
  DataCenter::GetInstance().gameTick = 140;
  // At tick 140 the pulse is back at 0, so the badge returns to its full 40 pixels and is opaque.
  badge->Refresh();
  ExpectNear(node->SizeDelta(), {40, 40});
  EXPECT_FLOAT_EQ(image->GetColor().a, 1.0f);
  ExpectNear(node->AnchoredPosition(), {56, -56});
}

TEST_F(UguiElementsTest, AWindowIslandStaysAtTheSurfaceOrigin) {
  auto* a = UguiDraw::Element(parent.get(), "a", UguiDraw::TopLeft);
  a->SetAnchoredPosition({10, 20});
  auto* b = UguiDraw::Element(a, "b", UguiDraw::TopLeft);
  b->SetAnchoredPosition({5, 5});
  UguiWindowIsland island(parent.get(), b, "w");
  island.AlignToSurface();
  // The island hangs below b, so it cancels the offsets of b and a together: -(10 + 5) and -(20 +
  // 5).
  ExpectNear(island.Root()->AnchoredPosition(), {-15, -25});
  const auto writes = RetainedNode::Writes();
  island.AlignToSurface();
  EXPECT_EQ(RetainedNode::Writes(), writes);
  // Begin returns the graphics that paint into the island until End; the painted rectangle becomes
  // a node under its root.
  Graphics& g = island.Begin();
  g.SetColor(0xFF0000);
  g.FillRect(0, 0, 4, 4);
  island.End();
  EXPECT_FALSE(island.Root()->Children().empty());
}

// Whatever its source was, an icon shows the image of the source it has now: a client icon's
// (read in the icon map, so a replaced entry shows), another's, and a client icon's again.
TEST_F(UguiElementsTest, AnIconShowsTheImageOfEachNewSource) {
  IconManager::clientIcons[600] = Image(16, 16);
  IconManager::clientIcons[601] = Image(24, 12);
  const auto other = Image(8, 30);
  UguiIcon* icon = UguiDraw::ClientIcon(parent.get(), "sourced", 600, 0, 0, 0, UguiDraw::AnchorTopLeft);
  struct Step {
    const char* what;
    std::function<void()> change;
    Vector2 size;
  };
  // The steps run on one icon and build on one another. While the icon has its own source, the new
  // 4x4 entry for 601 must not show, so the size stays at 8x30.
  const std::vector<Step> steps{
      {"client icon", [] {}, {16, 16}},
      {"another client icon", [&] { icon->SetSource(UguiClientIconSource{601}); }, {24, 12}},
      {"its entry replaced", [] { IconManager::clientIcons[601] = Image(20, 10); }, {20, 10}},
      {"a source of its own", [&] { icon->SetSource([other] { return other; }); }, {8, 30}},
      {"the map changed meanwhile", [] { IconManager::clientIcons[601] = Image(4, 4); }, {8, 30}},
      {"a client icon again", [&] { icon->SetSource(UguiClientIconSource{600}); }, {16, 16}},
  };
  for (const Step& step : steps) {
    step.change();
    // No step calls Refresh; the late phase alone has to pick up both a new source and a replaced
    // map entry.
    Engine::Platform::RetainedBehaviour::RunLatePhase();
    SCOPED_TRACE(step.what);
    ExpectNear(icon->Node()->SizeDelta(), step.size);
    EXPECT_TRUE(icon->GetImage()->Enabled());
  }
}

TEST_F(UguiElementsTest, ElementsApplyTheirChangesInTheLatePhase) {
  IconManager::clientIcons[600] = Image(16, 16);
  UguiIcon* icon = UguiDraw::ClientIcon(parent.get(), "late", 600, 0, 0, 0, UguiDraw::AnchorTopLeft);
  // Configured again at x 5, which takes effect at once; the SetSource after it is what leaves the
  // icon queued.
  UguiDraw::SetClientIcon(icon, 600, 0, 5, 0, UguiDraw::AnchorTopLeft);
  icon->SetSource([] { return IconManager::GetClientIcon(600); });
  EXPECT_EQ(UguiPendingElements::Count(), 1u);
  UguiDraw::SetClientIcon(icon, 600, 0, 10, 0, UguiDraw::AnchorTopLeft);
  // Configure places at once; the late phase finds nothing to do.
  const float x = icon->Node()->AnchoredPosition().x;
  Engine::Platform::RetainedBehaviour::RunLatePhase();
  EXPECT_FLOAT_EQ(icon->Node()->AnchoredPosition().x, x);
  // The position comes from the second call: 10 * 4 = 40 plus half of the 16 pixel picture.
  EXPECT_FLOAT_EQ(x, 40 + 8);
}

// An icon refreshed frame by frame keeps its picture in use; left unrefreshed until the picture is
// released, its next refresh decodes it again.
TEST_F(UguiElementsTest, ARefreshedIconKeepsItsTextureAndDecodesItAgainAfterARelease) {
  double now = 100;
  // Time is driven by the test, so texture lifetimes pass without waiting.
  EncodedTexture::SetClock([&] { return now; });
  IconManager::clientIcons[600] = Image(16, 16);
  UguiIcon* icon = UguiDraw::ClientIcon(parent.get(), "kept", 600, 0, 0, 0, UguiDraw::AnchorTopLeft);
  const auto texture = IconManager::clientIcons[600]->source;
  ASSERT_TRUE(texture->HasTexture());
  for (int frame = 0; frame < 4; ++frame) {
    // One step is shorter than the lifetime but two are longer, 1.5 lifetimes. From the second
    // frame on the texture survives only because the refresh marks it as used before the release
    // runs.
    now += 0.75 * GameImage::IdleTextureLifetimeSeconds;
    icon->Refresh();
    GameImage::ReleaseIdleTextures();
    EXPECT_TRUE(texture->HasTexture()) << "frame " << frame;
  }
  // Two lifetimes pass without a refresh, so the release now drops the texture although the icon
  // still exists.
  now += 2 * GameImage::IdleTextureLifetimeSeconds;
  GameImage::ReleaseIdleTextures();
  ASSERT_FALSE(texture->HasTexture());
  icon->Refresh();
  EXPECT_TRUE(texture->HasTexture());
}

// A picture whose sprites die while its icon is left unchanged (its texture released after a while
// unseen, or the texture's sprite cache dropped when full) shows again at the icon's next refresh,
// in the same place; once shown, further refreshes write nothing.
TEST_F(UguiElementsTest, AnIconWhoseSpriteDiedShowsItsPictureAgain) {
  double now = 100;
  EncodedTexture::SetClock([&] { return now; });
  const std::vector<std::pair<const char*, std::function<void(EncodedTexture&)>>> deaths{
      {"released unseen",
       [&](EncodedTexture&) {
         now += 2 * GameImage::IdleTextureLifetimeSeconds;
         GameImage::ReleaseIdleTextures();
       }},
      {"sprite cache dropped",
       [](EncodedTexture& texture) {
         // Asks for as many different regions as the cache can hold, on top of the one the icon
         // uses. The fractional x keeps each region distinct, so the cache overflows and is
         // dropped.
         for (size_t i = 0; i < EncodedTexture::SpriteCacheLimit; ++i)
           texture.GetSprite({static_cast<float>(i) / 64, 0, 1, 1});
       }},
  };
  for (const auto& [why, kill] : deaths) {
    // A new image for each round, so that the second death does not start from a texture already
    // released.
    IconManager::clientIcons[600] = Image(16, 16);
    UguiIcon* icon = UguiDraw::ClientIcon(parent.get(), why, 600, 0, 3, 4, UguiDraw::AnchorTopLeft);
    // A copy of the pointer, which keeps the sprite object around so that IsAlive can still be
    // asked after its death.
    const auto shown = icon->GetImage()->Sprite();
    ASSERT_TRUE(shown && shown->IsAlive()) << why;
    const Vector2 position = icon->Node()->AnchoredPosition();
    kill(*IconManager::clientIcons[600]->source);
    ASSERT_FALSE(shown->IsAlive()) << why;
    // The source still returns the same image, so the icon has to notice the dead sprite itself
    // and not rely on a changed picture.
    icon->Refresh();
    const auto& again = icon->GetImage()->Sprite();
    ASSERT_TRUE(again && again->IsAlive()) << why;
    EXPECT_TRUE(icon->GetImage()->Enabled()) << why;
    ExpectNear(icon->Node()->AnchoredPosition(), position);
    ExpectNear(icon->Node()->SizeDelta(), {16, 16});
    // Recovery happens once: with a live sprite the next refresh is again free of writes.
    const auto writes = RetainedNode::Writes();
    icon->Refresh();
    EXPECT_EQ(RetainedNode::Writes(), writes) << why;
  }
}

// A client icon reads its entry of the icon map at every refresh: whatever the entry becomes, the
// next refresh shows what a new icon of the same id shows.
TEST_F(UguiElementsTest, AClientIconFollowsItsEntryInTheIconMap) {
  IconManager::clientIcons[600] = Image(16, 16);
  UguiIcon* icon = UguiDraw::ClientIcon(parent.get(), "followed", 600, 0, 3, 4, UguiDraw::AnchorTopLeft);
  // The changes build on one another. The first swaps in a picture of equal size, so only the
  // texture comparison can tell whether the icon followed. Removing the entry and setting it to
  // the empty image are separate cases, and from both the icon has to come back.
  const std::vector<std::pair<const char*, std::function<void()>>> changes{
      {"replaced", [] { IconManager::clientIcons[600] = Image(16, 16); }},
      {"replaced by a larger one", [] { IconManager::clientIcons[600] = Image(24, 8); }},
      {"removed", [] { IconManager::clientIcons.erase(600); }},
      {"back", [] { IconManager::clientIcons[600] = Image(12, 12); }},
      {"emptied", [] { IconManager::clientIcons[600] = IconManager::emptyImage; }},
      {"back again", [] { IconManager::clientIcons[600] = Image(16, 16); }},
  };
  for (const auto& [change, apply] : changes) {
    apply();
    icon->Refresh();
    // Built after the change, so it shows what the entry means now; the old icon is compared with
    // it instead of with fixed numbers.
    const UguiIcon* fresh = UguiDraw::ClientIcon(parent.get(), change, 600, 0, 3, 4, UguiDraw::AnchorTopLeft);
    EXPECT_EQ(icon->GetImage()->Enabled(), fresh->GetImage()->Enabled()) << change;
    // A hidden icon may have no sprite, so the comparison ends with the enabled state.
    if (!fresh->GetImage()->Enabled()) continue;
    EXPECT_EQ(icon->GetImage()->Sprite()->Texture(), fresh->GetImage()->Sprite()->Texture()) << change;
    ExpectNear(icon->Node()->AnchoredPosition(), fresh->Node()->AnchoredPosition());
    ExpectNear(icon->Node()->SizeDelta(), fresh->Node()->SizeDelta());
  }
}

}  // namespace
}  // namespace Nuvero::Game::Testing
