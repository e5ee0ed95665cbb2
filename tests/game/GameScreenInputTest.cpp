// The game screen's input: the fire key's double press, taps on the world, the
// joystick, the HUD zoom and the party rule of map 41.
#include <memory>
#include <vector>

#include "GameWorldFixture.h"
#include "data/Party.h"
#include "data/Skill.h"
#include "render/Graphics.h"
#include "screens/SettingsTab.h"
#include "ui/Joystick.h"
#include "ui/JoystickKnob.h"
#include "world/BlockMap.h"
#include "world/Mob.h"
#include "world/MovePoint.h"
#include "world/MoveSmart.h"
#include "world/Npc.h"
#include "world/XYBlockMap.h"

namespace Nuvero::Game::Testing {
namespace {

// Feeds input straight into the game screen as key flags, clicks and joystick holds, then reads
// the outcome from the selected target, the approach flag, the player's jump state and the route
// in MoveSmart. With the camera at (0, 0) and no HUD zoom, a tap's screen coordinates are also its
// world coordinates. Double presses are timed by the fixture's clock, so tests advance it between
// them.
constexpr size_t FireKey = 5;
constexpr int32_t WorldTapAction = 9000;

class GameScreenInputTest : public GameWorldFixture {
 protected:
  void SetUp() override {
    GameWorldFixture::SetUp();
    UseReadyMap();
    // The route is static, so one left by an earlier test would be read as this test's result.
    MoveSmart::Reset();
    auto& data = DataCenter::GetInstance();
    data.cameraX = 0;
    data.cameraY = 0;
    Graphics::hudZoomPercent.reset();
  }
  void TearDown() override {
    Graphics::hudZoomPercent.reset();
    MoveSmart::Reset();
    GameWorldFixture::TearDown();
  }

  // The flag is down for a single UpdateKey and then cleared, so each call counts as a new press
  // and not as a key held down.
  void PressFire() {
    screen->keyState.pressed[FireKey] = true;
    screen->UpdateKey();
    screen->keyState.pressed[FireKey] = false;
  }
  void TapWorld(int32_t x, int32_t y) {
    TouchRegion region;
    region.actionId = WorldTapAction;
    screen->OnClick(region, x, y);
  }
  static std::shared_ptr<Mob> MobAt(int16_t id, int32_t x, int32_t y) {
    auto mob = std::make_shared<Mob>();
    mob->idEntity = id;
    mob->hp = mob->hpFull = 10;
    mob->width = mob->height = 40;
    mob->PlaceAt(x, y);
    return mob;
  }
  // A floor block whose top is at y 400 under the whole map.
  void PlaceFloor() {
    screen->obstacleMap = std::make_shared<XYBlockMap>(std::make_shared<XYBlockMap::BlockArray>(
        XYBlockMap::BlockArray{GameScreen::CreateBlockMap(0, 400, 2000, 450)}));
  }
  // The height at which the route ends, or -1 without a route, which matches none of the heights
  // the tests expect.
  int32_t WalkTargetY() const {
    const auto& path = MoveSmart::GetPath();
    return path.empty() ? -1 : path.back()->cy;
  }
};

TEST_F(GameScreenInputTest, HudZoomIsUndoneOnScreenLengths) {
  EXPECT_EQ(GameScreen::ScreenToWorld(100), 100);
  Graphics::hudZoomPercent = 80;
  // 100 x 100 / 80 = 125. A zoom of zero counts as no zoom, so there is no division by zero.
  EXPECT_EQ(GameScreen::ScreenToWorld(100), 125);
  Graphics::hudZoomPercent = 0;
  EXPECT_EQ(GameScreen::ScreenToWorld(100), 100);
}

TEST_F(GameScreenInputTest, TwoFirePressesWithin199MsStartTrainingAndClearTheTarget) {
  auto mob = MobAt(1, 520, 400);
  // 150 ms apart: attack, then training with the target cleared.
  screen->selectedTarget = mob;
  PressFire();
  // Either outcome will do for the first press: on the way to the monster, or still aiming at it.
  EXPECT_TRUE(screen->isApproachingTarget || screen->selectedTarget == mob);
  EXPECT_FALSE(SettingsTab::GetInstance()->autoTrain);
  Advance(150);
  PressFire();
  EXPECT_TRUE(SettingsTab::GetInstance()->autoTrain);
  EXPECT_TRUE(SettingsTab::autoStartedByHold);
  EXPECT_EQ(screen->selectedTarget, nullptr);

  // 250 ms apart: two attacks, training stays off (the monster out of reach keeps the approach).
  mob->PlaceAt(600, 400);
  // A full second ends the earlier pair, so the next press counts as a first one.
  Advance(1000);
  SettingsTab::GetInstance()->SetAutoTrain(false);
  for (int press = 0; press < 2; ++press) {
    // Set anew for each press, so that the flag checked below comes from this press alone.
    screen->selectedTarget = mob;
    screen->isApproachingTarget = false;
    PressFire();
    EXPECT_FALSE(SettingsTab::GetInstance()->autoTrain) << "press " << press;
    EXPECT_FALSE(SettingsTab::autoStartedByHold);
    EXPECT_EQ(screen->selectedTarget, mob);
    EXPECT_TRUE(screen->isApproachingTarget) << "press " << press;
    // 250 ms is past the 199 ms limit, so the second press does not pair with the first.
    Advance(250);
  }
}

TEST_F(GameScreenInputTest, ATapNearAPlatformWalksOntoItAndAFarTapToThePoint) {
  PlaceFloor();
  const auto ground = screen->obstacleMap->FindGroundBelow(700, 370);
  ASSERT_NE(ground, nullptr);
  // Makes sure that the ground found is the floor near y 400 and not the tapped height 370;
  // otherwise the check on the route would prove little.
  ASSERT_GT(ground->cy, 395);
  // The route ends standing on the ground (a pixel above its edge at most).
  TapWorld(700, 370);
  EXPECT_NEAR(WalkTargetY(), ground->cy, 1);
  EXPECT_EQ(screen->pickupCooldown, 1000);
  MoveSmart::Reset();
  // Route and movement are both cleared, so the second result cannot be left over from the first.
  // That tap is 60 pixels above the floor instead of 30, and the route ends at the tapped height.
  Player()->StopMove();
  TapWorld(700, 340);
  EXPECT_NEAR(WalkTargetY(), 340, 1);
}

TEST_F(GameScreenInputTest, ATapWhereAMonsterOverlapsALaterDrawnNpcSelectsTheNpc) {
  auto mob = MobAt(1, 700, 400);
  auto npc = std::make_shared<Npc>(0, 0, 700, 400);
  npc->width = npc->height = 40;
  npc->idEntity = 0;
  // Both have the same place and size, so only the order of the list decides: the later entry is
  // drawn on top and wins the tap.
  screen->drawList = {mob, npc};
  TapWorld(700, 390);
  EXPECT_EQ(screen->selectedTarget, npc);
  EXPECT_TRUE(screen->isApproachingTarget);
  // The other way round the monster is on top.
  screen->drawList = {npc, mob};
  screen->selectedTarget.reset();
  TapWorld(700, 390);
  EXPECT_EQ(screen->selectedTarget, mob);
}

TEST_F(GameScreenInputTest, OnMap41ATapOnAPartyMemberClearsTheTarget) {
  UseTemplate(41, 2000);
  screen->mapID = 41;
  auto other = std::make_shared<Character>(2001);
  other->name = u"Hinata";
  other->hp = other->hpFull = 100;
  other->width = 30;
  other->height = 60;
  other->SetXY(700, 400);
  screen->vChar = {other};
  screen->drawList = {other};
  screen->party = std::make_shared<Party>();
  auto member = std::make_shared<MemberInfo>();
  // Only the name is filled in, so the party member is matched to the character by name.
  member->name = u"Hinata";
  screen->party->members = {member};
  // A target is set beforehand, so that null afterwards means it was cleared and not that the tap
  // did nothing.
  screen->selectedTarget = MobAt(1, 520, 400);
  TapWorld(700, 380);
  EXPECT_EQ(screen->selectedTarget, nullptr);
  // Not in the party: it becomes the target.
  screen->party->members.clear();
  TapWorld(700, 380);
  EXPECT_EQ(screen->selectedTarget, other);
}

TEST_F(GameScreenInputTest, TheJoystickAt100DegreesJumpsAndClimbsDuringTheClimbingPhase) {
  screen->joystick = std::make_shared<Joystick>(0, 0, 60, 60, u"", screen.get(), 1011, 0, 0);
  screen->joystick->knob->angle = 100;
  ASSERT_EQ(Player()->jumpPhase, 0);
  // 1011 is the action id given to the joystick above. From phase 0 the hold starts a jump.
  screen->OnActionHold(1011, {});
  EXPECT_EQ(Player()->jumpPhase, 1);
  EXPECT_EQ(Player()->status, Entity::StatusAirborne);
  Player()->jumpPhase = 2;
  Player()->speedMove = 8;
  // Cleared so that a point found afterwards must come from this hold. It lies one step of
  // speedMove, 8 pixels, higher, as y grows downwards.
  Player()->pointMove.reset();
  screen->OnActionHold(1011, {});
  ASSERT_NE(Player()->pointMove, nullptr);
  EXPECT_EQ(Player()->pointMove->cy, Player()->cy - 8);
}

}  // namespace
}  // namespace Nuvero::Game::Testing
