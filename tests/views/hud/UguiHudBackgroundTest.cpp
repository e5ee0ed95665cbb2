// The retained HUD background: where the menu background goes, the experience
// bar's segments, the skill slot icons and the portrait with its eye ornament.
#include "views/hud/UguiHudBackground.h"

#include <memory>

#include "data/DataCenter.h"
#include "data/DataIconChar.h"
#include "data/Item.h"
#include "data/StartupState.h"
#include "game/GameScreen.h"
#include "game/HudPanel.h"
#include "game/QuestTracker.h"
#include "render/GameFont.h"
#include "render/Graphics.h"
#include "ui/Button.h"
#include "views/ViewElementSupport.h"
#include "world/Character.h"

namespace Nuvero::Game::Testing {
namespace {

using Placement = UguiHudSprite::Placement;

// Fixture for the tests below. A test edits the shared game state, calls Frame() and reads from
// the sprites what that frame left visible and with which arguments. The background is built by
// its member initializer, so it exists before the constructor body resets the singletons and
// fetches the game screen; it gets the screen anew on each Draw.
class UguiHudBackgroundTest : public ElementTest {
 protected:
  UguiHudBackgroundTest() {
    GameScreen::ResetForTests();
    Character::ResetForTests();
    StartupState::ResetForTests();
    // The quest tracker lays its lines out with the fonts.
    Graphics::ttfFace = std::make_shared<FakeFace>();
    GameFont::InitRenderers();
    game = GameScreen::GetInstance();
  }
  void TearDown() override {
    // The background hangs under the base fixture's root, so it is released before
    // ElementTest::TearDown runs. The held game screen goes before GameScreen is reset, so that
    // this fixture does not keep the old one alive.
    background.reset();
    game.reset();
    GameFont::ResetForTests();
    Graphics::ResetFontsForTests();
    GameScreen::ResetForTests();
    Character::ResetForTests();
    StartupState::ResetForTests();
    ElementTest::TearDown();
  }
  // One whole frame. Sprites that Draw does not place are hidden by EndFrame, so activity may be
  // checked only after all three calls.
  void Frame() {
    background->BeginFrame();
    background->Draw(game.get());
    background->EndFrame();
  }
  // Shown in the last frame with these leading arguments.
  static void ExpectPixels(const UguiHudSprite* sprite, int32_t iconId, int32_t legacyX, int32_t legacyY) {
    // A failed ASSERT leaves this helper but not the calling test, which goes on with its next
    // check. Of the arguments, 0 is the icon, 1 the turn or mirroring, and 2 and 3 the position,
    // in screen pixels: the legacy coordinate times Z.
    ASSERT_TRUE(sprite->IsActive());
    const auto args = sprite->AppliedArguments();
    EXPECT_EQ(sprite->AppliedPlacement(), Placement::Pixels);
    EXPECT_EQ(args[0], iconId);
    EXPECT_EQ(args[2], legacyX * static_cast<int32_t>(Z));
    EXPECT_EQ(args[3], legacyY * static_cast<int32_t>(Z));
  }
  std::shared_ptr<Button> NewButton(int32_t x, int32_t y) {
    return std::make_shared<Button>(x, y, 0, 0, u"", game.get(), 0, 0);
  }

  std::shared_ptr<GameScreen> game;
  std::unique_ptr<UguiHudBackground> background = std::make_unique<UguiHudBackground>(root.get());
};

TEST_F(UguiHudBackgroundTest, TheMenuBackgroundFollowsTheMenuButtonOrTheQuestTracker) {
  StartupState::GetInstance().safeAreaInsetX = 12;
  Frame();
  EXPECT_FALSE(background->MenuBackground()->IsActive());  // no tracker, no background

  game->questTracker = std::make_shared<QuestTracker>(0, 100, 0, 0, game.get());
  Frame();
  // With no menu button the x is the safe area inset of 12, not the tracker's own x of 0, and the
  // y lies 46 below the tracker's 100.
  ExpectPixels(background->MenuBackground(), UguiHudBackground::MenuIconId, 12, 146);

  // The tracker is still set, but an existing menu button decides the position.
  game->menuButton = NewButton(30, 150);
  Frame();
  ExpectPixels(background->MenuBackground(), UguiHudBackground::MenuIconId, 30, 150);

  // A hidden button hides the background too; there is no falling back to the tracker's position.
  game->menuButton->isHidden = true;
  Frame();
  EXPECT_FALSE(background->MenuBackground()->IsActive());

  game->menuButton->isHidden = false;
  // The tracker is a condition as well as a position: without it a visible button gets no
  // background either.
  game->questTracker.reset();
  Frame();
  EXPECT_FALSE(background->MenuBackground()->IsActive());
}

TEST_F(UguiHudBackgroundTest, TheExperienceBarSplitsTheScreenWidthIntoTenWithTheRemainderLast) {
  // 507 / 10 gives segments of 50 and a remainder of 7, so the last one is 57 wide; 500 divides
  // evenly and all ten are 50.
  const struct {
    int32_t width;
    int32_t lastWidth;
  } cases[] = {{500, 50}, {507, 57}};
  for (const auto& c : cases) {
    game->width = c.width;
    game->height = 300;
    Frame();
    const auto& segments = background->Segments();
    for (size_t i = 0; i < segments.size(); ++i) {
      // n is this segment's width and a its left edge. For the last segment of 507, n = 57 and a =
      // 450: the shadow argument is 55 * 4 = 220, the right cap stands at 450 + 55 = 505 and the
      // middle gets 53. The caps' y of 296 is 4 above the height of 300.
      const int32_t n = i + 1 == segments.size() ? c.lastWidth : 50;
      const int32_t a = static_cast<int32_t>(i) * 50;
      const auto& s = segments[i];
      // The shadow spans n - 2, the right cap stands 2 before the segment's end.
      EXPECT_EQ(s.Shadow->AppliedArguments()[3], (n - 2) * 4) << c.width << " " << i;
      ExpectPixels(s.CapLeft, UguiHudBackground::ExpBarCapIconId, a, 296);
      ExpectPixels(s.CapRight, UguiHudBackground::ExpBarCapIconId, a + n - 2, 296);
      EXPECT_EQ(s.CapRight->AppliedArguments()[1], UguiHudBackground::Mirrored);
      ASSERT_TRUE(s.Middle->IsActive());
      // The caps take 2 at either end, which leaves n - 4. Unlike the shadow's width, this
      // argument is not multiplied by 4.
      EXPECT_EQ(s.Middle->AppliedArguments()[3], n - 4) << c.width << " " << i;
    }
  }
}

TEST_F(UguiHudBackgroundTest, ANarrowSegmentHasCapsAndShadowButNoMiddle) {
  for (const int32_t width : {40, 45, 50}) {
    game->width = width;  // segments of 4 (the last 4, 9 or 14)
    game->height = 300;
    Frame();
    const auto& s = background->Segments()[0];
    EXPECT_TRUE(s.Shadow->IsActive());
    EXPECT_TRUE(s.CapLeft->IsActive());
    EXPECT_TRUE(s.CapRight->IsActive());
    // Segment 0 is a tenth of the width, rounded down. For 40 and 45 that is 4, and 4 - 4 leaves
    // nothing for a middle; for 50 it is 5, which leaves 1.
    EXPECT_EQ(s.Middle->IsActive(), width == 50) << width;
  }
}

TEST_F(UguiHudBackgroundTest, SkillSlotsDrawTheEmptySlotUnderEachSkillIcon) {
  game->skillButtonPanel =
      std::make_shared<HudPanel>(game.get(), HudPanel::AnchorTopLeft, HudPanel::PanelTypeNone);
  for (int32_t i = 0; i < 3; ++i) game->skillButtonPanel->skillSlots.push_back(NewButton(10, 20));
  // The slots become 460, null, 1234 and 0. The null one must be skipped without taking a sprite.
  game->skillButtonPanel->skillSlots.insert(game->skillButtonPanel->skillSlots.begin() + 1, nullptr);
  game->skillButtonPanel->skillSlots[0]->style = 460;
  game->skillButtonPanel->skillSlots[2]->style = 1234;
  game->skillButtonPanel->skillSlots[3]->style = 0;
  Frame();
  ASSERT_GE(background->SkillIconCount(), 4u);
  // Slot 460 needs one sprite, being the empty slot picture itself; 1234 needs two, the empty slot
  // and then its icon above it; style 0 needs the empty slot alone. That makes four sprites from
  // three buttons.
  const int32_t expected[] = {460, 460, 1234, 460};
  for (size_t i = 0; i < 4; ++i) ExpectPixels(background->SkillIconAt(i), expected[i], 10, 20);

  // Fewer slots: the sprites beyond them disappear at the frame's end; the pool stays.
  game->skillButtonPanel->skillSlots.resize(1);
  Frame();
  EXPECT_TRUE(background->SkillIconAt(0)->IsActive());
  for (size_t i = 1; i < 4; ++i) EXPECT_FALSE(background->SkillIconAt(i)->IsActive()) << i;
  EXPECT_EQ(background->SkillIconCount(), 4u);
}

TEST_F(UguiHudBackgroundTest, APortraitIsShownOnlyForALookInTheAvatarTable) {
  auto& data = DataCenter::GetInstance();
  for (int8_t id = 0; id < 3; ++id) {
    data.avatarIcons.push_back(std::make_shared<DataIconChar>(id));
    data.avatarIcons.back()->idIcon = static_cast<int16_t>(300 + id);
  }
  // A null entry inside the table must count as no portrait, just as an index outside it does.
  data.avatarIcons[1].reset();
  const struct {
    int8_t look;
    bool shown;
  } cases[] = {{2, true}, {-1, false}, {3, false}, {1, false}, {0, true}};
  // Look 2 shows icon 302; -1 and 3 lie outside the three entries and 1 is the emptied one. The
  // closing case 0 proves that a hidden portrait comes back. The frame around it stays visible
  // throughout.
  for (const auto& c : cases) {
    Character::GetInstance()->idChar = c.look;
    Frame();
    EXPECT_TRUE(background->AvatarFrame()->IsActive());
    EXPECT_EQ(background->Avatar()->IsActive(), c.shown) << static_cast<int>(c.look);
    if (c.shown) ExpectPixels(background->Avatar(), 300 + c.look, 3, 7);
  }
}

TEST_F(UguiHudBackgroundTest, TheEyeOrnamentStepsThroughItsFramesByTheTick) {
  auto& data = DataCenter::GetInstance();
  data.avatarIcons.push_back(std::make_shared<DataIconChar>(0));
  auto player = Character::GetInstance();
  player->idChar = 0;
  // Slot 17 is read below, so the worn items need at least 18 entries.
  player->arrItemBody.resize(20);
  player->frameMatStart = 10;
  player->frameMatEnd = 13;
  player->tickMat = 5;
  player->dxMat = 2;
  player->dyMat = -1;
  Frame();
  EXPECT_FALSE(background->AvatarEye()->IsActive());  // nothing worn in slot 17
  player->arrItemBody[17] = std::make_shared<Item>(1);
  const int32_t expected[] = {10, 10, 10, 10, 10, 11, 11, 11, 11, 11, 12,
                              12, 12, 12, 12, 13, 13, 13, 13, 13, 10};
  // Frames 10 to 13, both ends included, last five ticks each, so the cycle is 20 ticks long. Tick
  // 11 gives 10 + 11 / 5 = 12, and tick 20 starts again at 10.
  for (int32_t tick = 0; tick < 21; ++tick) {
    data.gameTick = tick;
    Frame();
    ExpectPixels(background->AvatarEye(), expected[tick], 12, 14);
  }
  // The item is still worn and the start frame is still 10; the end of -1 alone hides the
  // ornament.
  player->frameMatEnd = -1;
  Frame();
  EXPECT_FALSE(background->AvatarEye()->IsActive());
}

}  // namespace
}  // namespace Nuvero::Game::Testing
