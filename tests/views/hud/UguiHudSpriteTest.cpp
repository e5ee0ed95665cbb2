// The retained HUD kit's elements: the frame protocol, sprites and their
// placements, clips, tiles, and clicks on a sprite.
#include "platform/RetainedButton.h"
#include "platform/RetainedCanvas.h"
#include "platform/RetainedRenderer.h"
#include "render/EncodedTexture.h"
#include "render/GameImage.h"
#include "render/IconManager.h"
#include "views/UguiBadge.h"
#include "views/UguiIcon.h"
#include "views/ViewElementSupport.h"
#include "views/hud/UguiHudClip.h"
#include "views/hud/UguiHudColors.h"
#include "views/hud/UguiHudSprite.h"
#include "views/hud/UguiHudTiles.h"

namespace Nuvero::Game::Testing {
namespace {

using Engine::Platform::Color;

class UguiHudSpriteTest : public ElementTest {
 protected:
  ~UguiHudSpriteTest() override { IconManager::clientIcons.clear(); }
  // One frame of the protocol around the draw.
  template <typename Draw>
  static void Frame(UguiHudElement& element, Draw draw) {
    element.BeginFrame();
    draw();
    element.EndFrame();
  }
  // The rectangle an icon covers relative to its parent, in screen pixels.
  static LegacyRect PixelsOf(const UguiIcon* icon) {
    const LegacyRect r = SolidOf(icon);
    return {r.x * Z, r.y * Z, r.w * Z, r.h * Z};
  }
  static const Color& White() { return UguiHudColors::Untinted; }
  using Quad = UguiHudTiles::TileList::Quad;
  // The tile stands as the icon's node would: the same place, size, turn, scale and sprite.
  static void ExpectPlacedAs(const Quad& tile, const UguiIcon* icon) {
    EXPECT_EQ(tile.Position, icon->Node()->AnchoredPosition());
    EXPECT_EQ(tile.Size, icon->Node()->SizeDelta());
    EXPECT_EQ(tile.Rotation, icon->Node()->Rotation());
    EXPECT_EQ(tile.Scale, icon->Node()->Scale());
    EXPECT_EQ(tile.Sprite->Texture(), icon->GetImage()->Sprite()->Texture());
  }
  static constexpr int32_t OpaqueRed = static_cast<int32_t>(0xFFFF0000u);
};

TEST_F(UguiHudSpriteTest, AFillAtLegacyPixelsCoversScreenPixelsTimesTheZoom) {
  UguiHudSprite sprite(root.get(), "fill");
  sprite.FillSolid(static_cast<int32_t>(0xFF2060A0u), 10, 5, 8, 8);
  const LegacyRect r = PixelsOf(sprite.Icon());
  EXPECT_FLOAT_EQ(r.x, 40);
  EXPECT_FLOAT_EQ(r.y, 20);
  EXPECT_FLOAT_EQ(r.x + r.w, 48);
  EXPECT_FLOAT_EQ(r.y + r.h, 28);
  EXPECT_TRUE(Shows(sprite.Icon()));
}

TEST_F(UguiHudSpriteTest, EqualArgumentsConfigureOnceAndAgainAfterAFrameHidden) {
  IconManager::clientIcons[900] = Image(24, 16);
  UguiHudSprite sprite(root.get(), "icon");
  const auto draw = [&] { sprite.ClientIcon(900, 0, 10, 20, 20, White()); };
  Frame(sprite, draw);
  EXPECT_EQ(UguiPendingElements::Count(), 1u);
  UguiPendingElements::Flush();
  const auto writes = Node::Writes();
  Frame(sprite, draw);
  EXPECT_EQ(UguiPendingElements::Count(), 0u);
  EXPECT_EQ(Node::Writes(), writes);
  // A frame without it hides it; the same call shows it and configures it again.
  Frame(sprite, [] {});
  EXPECT_FALSE(sprite.Root()->ActiveSelf());
  Frame(sprite, draw);
  EXPECT_TRUE(sprite.Root()->ActiveSelf());
  EXPECT_EQ(UguiPendingElements::Count(), 1u);
  EXPECT_TRUE(Shows(sprite.Icon()));
}

TEST_F(UguiHudSpriteTest, AnIconStillLoadingShowsOnceItArrivesWithTheSameCall) {
  UguiHudSprite sprite(root.get(), "icon");
  const auto draw = [&] { sprite.ClientIcon(901, 0, 10, 20, 20, White()); };
  Frame(sprite, draw);
  EXPECT_FALSE(Shows(sprite.Icon()));
  IconManager::clientIcons[901] = Image(24, 16);
  Frame(sprite, draw);
  EXPECT_TRUE(Shows(sprite.Icon()));
  EXPECT_FLOAT_EQ(SolidOf(sprite.Icon()).w, 6);
}

TEST_F(UguiHudSpriteTest, AColourIconIsATwentyPixelBoxAtItsCornerWhateverTheAnchor) {
  for (const int32_t anchor : {20, 3, 40}) {
    UguiHudSprite sprite(root.get(), "colour");
    sprite.ClientIcon(3, 90, 7, 9, anchor, White());
    const LegacyRect r = SolidOf(sprite.Icon());
    EXPECT_FLOAT_EQ(r.x, 7) << anchor;
    EXPECT_FLOAT_EQ(r.y, 9) << anchor;
    EXPECT_FLOAT_EQ(r.w, 20) << anchor;
    EXPECT_FLOAT_EQ(r.h, 20) << anchor;
    const Color c = sprite.Icon()->GetImage()->GetColor();
    EXPECT_TRUE(UguiMath::SameColor(c, {0xE7 / 255.0f, 0xCB / 255.0f, 0x99 / 255.0f, 1})) << anchor;
  }
}

TEST_F(UguiHudSpriteTest, PanelClipsAreCutToTheScreenAndRemovedWhenInactive) {
  UguiHudClip clip(root.get(), "clip");
  struct Case {
    UguiHudClipRect rect;
    bool clipping;
    float width, height;
  };
  // The screen is 240 x 135 legacy pixels.
  for (const Case& c :
       {Case{UguiHudClipRect::At(10, 5, 500, 30), true, 240, 30},
        Case{UguiHudClipRect::At(10, 5, 50, -8), true, 50, 0}, Case{UguiHudClipRect::None, false, 0, 0}}) {
    clip.ApplyPanelClip(c.rect);
    EXPECT_EQ(clip.Root()->ClipMask(), c.clipping);
    EXPECT_FLOAT_EQ(clip.Root()->SizeDelta().x, c.width * Z);
    EXPECT_FLOAT_EQ(clip.Root()->SizeDelta().y, c.height * Z);
  }
  // The content keeps its place relative to the clip's parent.
  clip.ApplyPanelClip(UguiHudClipRect::At(10, 5, 50, 20));
  EXPECT_FLOAT_EQ(clip.Root()->AnchoredPosition().x + clip.Content()->AnchoredPosition().x, 0);
  EXPECT_FLOAT_EQ(clip.Root()->AnchoredPosition().y + clip.Content()->AnchoredPosition().y, 0);
  const auto writes = Node::Writes();
  clip.ApplyPanelClip(UguiHudClipRect::At(10, 5, 50, 20));
  EXPECT_EQ(Node::Writes(), writes);
}

// Each tile stands where a sprite drawn by pixels at its corner would stand, as an image of the
// run's list: the run adds no node per tile.
TEST_F(UguiHudSpriteTest, TilesOfTwentyPixelsOverFiftyStandAtZeroTwentyAndThirty) {
  IconManager::clientIcons[5] = Image(20, 8);
  UguiHudTiles tiles(root.get(), "edge");
  Frame(tiles, [&] { tiles.Draw(5, 0, 0, 0, 50, 0); });
  ASSERT_EQ(tiles.Drawn(), 3u);
  EXPECT_TRUE(tiles.Root()->Children().empty());
  const int32_t expected[] = {0, 20, 30};
  for (size_t i = 0; i < 3; ++i) {
    const Quad& tile = tiles.Tiles().Quads()[i];
    EXPECT_FLOAT_EQ(tile.Position.x - tile.Size.x / 2, static_cast<float>(expected[i])) << i;
    UguiHudSprite sprite(root.get(), "sprite");
    sprite.Pixels(5, 0, expected[i], 0, White());
    ExpectPlacedAs(tile, sprite.Icon());
  }
  // A shorter run draws one tile fewer.
  Frame(tiles, [&] { tiles.Draw(5, 0, 0, 0, 30, 0); });
  EXPECT_EQ(tiles.Drawn(), 2u);
  EXPECT_EQ(tiles.Tiles().Count(), 2u);
}

// A run drawn again as it was only marks its image used: nothing is written to the layer. After
// each change the tiles are those a fresh run of the same call makes.
TEST_F(UguiHudSpriteTest, ARunDrawnAgainWritesNothingAndFollowsEachChange) {
  IconManager::clientIcons[5] = Image(20, 8);
  struct Call {
    int32_t transform, x, y, width, height;
  };
  Call call{0, 0, 0, 50, 0};
  const auto draw = [&](UguiHudTiles& run) {
    Frame(run, [&] { run.Draw(5, call.transform, call.x, call.y, call.width, call.height); });
  };
  UguiHudTiles tiles(root.get(), "edge");
  draw(tiles);
  UguiPendingElements::Flush();
  const auto writes = Node::Writes();
  draw(tiles);
  EXPECT_EQ(UguiPendingElements::Count(), 0u);
  EXPECT_EQ(Node::Writes(), writes);

  const std::vector<std::pair<std::string, std::function<void()>>> changes = {
      {"moved", [&] { call.x = 7; }},
      {"longer", [&] { call.width = 90; }},
      {"turned", [&] { call.transform = 90; }},
      {"a column",
       [&] {
         call = {270, 3, 4, 0, 44};
       }},
      {"image replaced", [&] { IconManager::clientIcons[5] = Image(20, 8); }},
      {"image replaced by a narrower one", [&] { IconManager::clientIcons[5] = Image(6, 16); }},
      {"a frame without the run", [&] { Frame(tiles, [] {}); }},
      {"a tile hidden by a shorter run in between",
       [&] { Frame(tiles, [&] { tiles.Draw(5, call.transform, call.x, call.y, 0, 10); }); }},
      // The texture's sprite cache dropped when full: the tiles' sprites died.
      {"sprites died",
       [&] {
         auto& texture = *IconManager::clientIcons[5]->source;
         for (size_t i = 0; i < EncodedTexture::SpriteCacheLimit; ++i)
           texture.GetSprite({static_cast<float>(i) / 64, 0, 1, 1});
         ASSERT_FALSE(tiles.Tiles().Quads()[0].Sprite->IsAlive());
       }},
  };
  for (const auto& [name, change] : changes) {
    SCOPED_TRACE(name);
    change();
    draw(tiles);
    UguiHudTiles fresh(root.get(), "fresh");
    draw(fresh);
    ASSERT_EQ(tiles.Drawn(), fresh.Drawn());
    EXPECT_TRUE(tiles.Root()->ActiveSelf());
    for (size_t i = 0; i < fresh.Drawn(); ++i) {
      const Quad& got = tiles.Tiles().Quads()[i];
      const Quad& want = fresh.Tiles().Quads()[i];
      ASSERT_TRUE(got.Sprite && got.Sprite->IsAlive()) << i;
      EXPECT_EQ(got.Position, want.Position) << i;
      EXPECT_EQ(got.Size, want.Size) << i;
      EXPECT_EQ(got.Rotation, want.Rotation) << i;
      EXPECT_EQ(got.Scale, want.Scale) << i;
      EXPECT_EQ(got.Sprite->Texture(), want.Sprite->Texture()) << i;
      EXPECT_TRUE(UguiMath::SameColor(got.Color, White())) << i;
    }
    // The same call once more changes nothing.
    UguiPendingElements::Flush();
    const auto before = Node::Writes();
    draw(tiles);
    EXPECT_EQ(Node::Writes(), before);
  }
}

// A run drawn frame by frame keeps its picture in use, as its tiles' own icons would; a run no
// longer drawn lets it go, and its next draw decodes it again.
TEST_F(UguiHudSpriteTest, ADrawnRunKeepsItsTextureAndDecodesItAgainAfterARelease) {
  double now = 100;
  EncodedTexture::SetClock([&] { return now; });
  IconManager::clientIcons[5] = Image(20, 8);
  const auto texture = IconManager::clientIcons[5]->source;
  UguiHudTiles tiles(root.get(), "edge");
  const auto draw = [&] { Frame(tiles, [&] { tiles.Draw(5, 0, 0, 0, 50, 0); }); };
  for (int frame = 0; frame < 4; ++frame) {
    now += 0.75 * GameImage::IdleTextureLifetimeSeconds;
    draw();
    GameImage::ReleaseIdleTextures();
    EXPECT_TRUE(texture->HasTexture()) << "frame " << frame;
  }
  now += 2 * GameImage::IdleTextureLifetimeSeconds;
  GameImage::ReleaseIdleTextures();
  ASSERT_FALSE(texture->HasTexture());
  draw();
  EXPECT_TRUE(texture->HasTexture());
  EXPECT_TRUE(tiles.Tiles().Quads()[0].Sprite->IsAlive());
}

// An icon's tint is written when it changes or the icon is configured again: after a solid fill
// the icon shows in the tint asked for, not in the fill's colour, even a tint it had before.
TEST_F(UguiHudSpriteTest, AnIconShowsTheTintAskedForAfterEachKindOfChange) {
  IconManager::clientIcons[900] = Image(24, 16);
  UguiHudSprite sprite(root.get(), "icon");
  const Color dim{0.5f, 0.5f, 0.5f, 1};
  const auto icon = [&](int32_t x, const Color& tint) {
    return [&sprite, x, tint] { sprite.ClientIcon(900, 0, x, 20, 20, tint); };
  };
  struct Step {
    const char* what;
    std::function<void()> draw;
    Color shown;
  };
  const std::vector<Step> steps{
      {"untinted", icon(10, White()), White()},
      {"dimmed", icon(10, dim), dim},
      {"dimmed again", icon(10, dim), dim},
      {"moved", icon(12, dim), dim},
      {"a solid fill", [&] { sprite.FillSolid(OpaqueRed, 10, 5, 8, 8); }, {1, 0, 0, 1}},
      {"the icon again, untinted as the fill was", icon(12, White()), White()},
      {"dimmed", icon(12, dim), dim},
      {"hidden a frame", [] {}, dim},
      {"shown again", icon(12, dim), dim},
  };
  for (const auto& [what, draw, shown] : steps) {
    Frame(sprite, draw);
    EXPECT_EQ(sprite.Icon()->GetImage()->GetColor(), shown) << what;
  }
}

TEST_F(UguiHudSpriteTest, AUnitStripOfNoneShowsNothingAndOfOneTheImageAtItsSize) {
  IconManager::clientIcons[707] = Image(12, 8);
  UguiHudSprite strip(root.get(), "strip");
  strip.UnitStrip(707, 8, 4, 0, White());
  EXPECT_FALSE(Shows(strip.Icon()));
  strip.UnitStrip(707, 8, 4, 1, White());
  EXPECT_TRUE(Shows(strip.Icon()));
  const LegacyRect one = PixelsOf(strip.Icon());
  EXPECT_FLOAT_EQ(one.x, 8);
  EXPECT_FLOAT_EQ(one.w, 12);
  EXPECT_FLOAT_EQ(one.h, 8);
  // Three units: copies one legacy pixel apart.
  strip.UnitStrip(707, 8, 4, 3, White());
  EXPECT_FLOAT_EQ(PixelsOf(strip.Icon()).w, 12 + 2 * Z);
}

TEST_F(UguiHudSpriteTest, ALineIsOneLegacyPixelThickAndOpaque) {
  UguiHudSprite line(root.get(), "line");
  line.Line(0x336699, 0, 0, 10, 7);
  const LegacyRect r = SolidOf(line.Icon());
  EXPECT_FLOAT_EQ(r.x, 0);
  EXPECT_FLOAT_EQ(r.y, 0);
  EXPECT_FLOAT_EQ(r.w, 10);
  EXPECT_FLOAT_EQ(r.h, 1);
  EXPECT_FLOAT_EQ(line.Icon()->GetImage()->GetColor().a, 1);
  line.Line(0x336699, 4, 2, 4, 9);
  const LegacyRect v = SolidOf(line.Icon());
  EXPECT_FLOAT_EQ(v.w, 1);
  EXPECT_FLOAT_EQ(v.h, 7);
}

TEST_F(UguiHudSpriteTest, ABadgeFadesWhenUntintedAndKeepsAnyOtherTint) {
  IconManager::clientIcons[UguiBadge::BadgeIconId] = Image(40, 40);
  DataCenter::GetInstance().gameTick = 21;  // pulse 12
  UguiHudSprite badge(root.get(), "badge");
  badge.Badge(10, 10, White());
  EXPECT_FLOAT_EQ(badge.Icon()->GetImage()->GetColor().a, 0.94f);
  const Color pressed{1, 0.5f, 0.25f, 1};
  badge.Badge(10, 10, pressed);
  EXPECT_TRUE(UguiMath::SameColor(badge.Icon()->GetImage()->GetColor(), pressed));
}

TEST_F(UguiHudSpriteTest, AClickOnAButtonSpriteReachesItsLatestListenerInTheFrame) {
  auto& renderer = Engine::Platform::RetainedRenderer::GetInstance();
  renderer.SetTargetSize(960, 540);
  auto* camera = Engine::Platform::RetainedScene::GetInstance().CreateCamera("hud");
  auto* canvas = Engine::Platform::RetainedScene::GetInstance().CreateCanvas("hud", camera, 0);
  canvas->pointerRaycaster = true;
  auto& events = Engine::Platform::RetainedEventSystem::Create("events");
  UguiHudSprite sprite(&canvas->Root(), "button");
  sprite.FillSolid(static_cast<int32_t>(0xFF808080u), 10, 5, 8, 8);
  int first = 0, second = 0;
  sprite.EnableButton([&] { ++first; });
  sprite.EnableButton([&] { ++second; });
  Engine::Platform::RetainedEventSystem::SetPointer({44, 24});
  ASSERT_TRUE(events.PointerPressed());
  events.PointerReleased();
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
  // A release away from the sprite is no click.
  ASSERT_TRUE(events.PointerPressed());
  Engine::Platform::RetainedEventSystem::SetPointer({100, 100});
  events.PointerReleased();
  EXPECT_EQ(second, 1);
  sprite.EnableButton(nullptr);
  Engine::Platform::RetainedEventSystem::SetPointer({44, 24});
  ASSERT_TRUE(events.PointerPressed());
  events.PointerReleased();
  EXPECT_EQ(second, 1);
}

}  // namespace
}  // namespace Nuvero::Game::Testing
