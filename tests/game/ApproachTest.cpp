// The approach toward the selected target: direct when near, by the path follower when far, the
// escape jump after 1.5 s without progress and the placing on the target after 3.2 s.
#include <cstdlib>
#include <string>
#include <vector>

#include "GameWorldFixture.h"
#include "render/Graphics.h"
#include "render/RecordingDrawTarget.h"
#include "screens/SettingsTab.h"
#include "world/ItemMap.h"
#include "world/Mob.h"
#include "world/MovePoint.h"
#include "world/MoveSmart.h"
#include "world/Npc.h"
#include "world/PositionSender.h"
#include "world/WorldTestSupport.h"

namespace Nuvero::Game::Testing {
namespace {

// Each test aims the target, calls MoveTowardTarget itself and moves the clock with Advance.
// StopMove between the calls drops the walk that was just started, which keeps the player in place
// and so plays the part of a stall.
class ApproachTest : public GameWorldFixture {
 protected:
  void SetUp() override {
    GameWorldFixture::SetUp();
    UseReadyMap();
    // The path follower's state is static and outlives a test, so it is reset here and again in
    // TearDown.
    MoveSmart::Reset();
    // A floor at y 400 across the map.
    screen->obstacleMap = Obstacles({Poly({{0, 400}, {2000, 400}, {2000, 410}, {0, 410}, {0, 400}})});
    Player()->SetXY(500, 399);
    Player()->speedMove = 6;
    // The last uploaded position starts equal to the player's own, so a later change of it shows
    // that a placing was sent to the server.
    PositionSender::syncedX = 500;
    PositionSender::syncedY = 399;
    target = std::make_shared<Character>(7000);
    screen->selectedTarget = target;
  }
  void TearDown() override {
    MoveSmart::Reset();
    GameWorldFixture::TearDown();
  }
  void Aim(int32_t x, int32_t y) { target->SetXY(x, y); }

  std::shared_ptr<Character> target;
};

TEST_F(ApproachTest, ANearTargetIsWalkedToDirectlyAndAFarOneByThePathFollower) {
  struct Case {
    int32_t dx, dy;
    // The near zone includes its edges: 160 px across and 40 px up still count as near, while 161
    // or 41 on either axis calls for the path. The case of -161 shows that the side does not
    // matter.
    bool byPath;
  } cases[] = {{0, -40, false}, {160, 0, false}, {0, -41, true}, {161, 0, true}, {-161, 0, true}};
  for (const auto& c : cases) {
    MoveSmart::Reset();
    Player()->StopMove();
    MoveSmart::Reset();
    Player()->SetXY(500, 399);
    Aim(500 + c.dx, 399 + c.dy);
    screen->MoveTowardTarget();
    const auto& point = Player()->pointMove;
    ASSERT_NE(point, nullptr) << c.dx << "," << c.dy;
    EXPECT_EQ(Player()->status, Entity::StatusMoving);
    if (!c.byPath) {
      EXPECT_FALSE(MoveSmart::HasPath()) << c.dx << "," << c.dy;
      EXPECT_EQ(point->cx, 500 + c.dx);
      // A direct walk aims 2 px above the target: for a target 40 px up that is 399 - 40 - 2 =
      // 357.
      EXPECT_EQ(point->cy, 399 + c.dy - 2);
    } else {
      EXPECT_TRUE(MoveSmart::HasPath()) << c.dx << "," << c.dy;
    }
  }
}

TEST_F(ApproachTest, AStallJumpsOnceTowardTheTargetThenPlacesThePlayerOnIt) {
  Aim(900, 399);
  // The first call for a target starts the stall clock at the player's present position.
  screen->MoveTowardTarget();
  Player()->StopMove();
  Advance(1499);
  screen->MoveTowardTarget();
  ASSERT_NE(Player()->pointMove, nullptr);
  EXPECT_EQ(Player()->pointMove->jumpState, 0) << "not yet";
  Player()->StopMove();
  // Completes 1500 ms, the first moment at which the jump is allowed.
  Advance(1);
  screen->MoveTowardTarget();
  const auto jump = Player()->pointMove;
  ASSERT_NE(jump, nullptr);
  // The jump goes 35 px toward the target and 55 px up, from (500, 399) to (535, 344).
  EXPECT_EQ(jump->cx, 535);
  EXPECT_EQ(jump->cy, 399 - 55);
  EXPECT_NE(jump->jumpState, 0);
  EXPECT_TRUE(jump->allowInAutoTrain);
  EXPECT_TRUE(screen->autoMoveTriedJump);
  // The jump is tried once per stall.
  Player()->StopMove();
  // The stall is now 2500 ms old, past the jump's limit, but autoMoveTriedJump is set, so an
  // ordinary walk starts instead.
  Advance(1000);
  screen->MoveTowardTarget();
  ASSERT_NE(Player()->pointMove, nullptr);
  EXPECT_EQ(Player()->pointMove->jumpState, 0);
  Player()->StopMove();
  // Brings the stall to 3200 ms, counted from the first call and not from the jump.
  Advance(700);
  screen->MoveTowardTarget();
  EXPECT_EQ(Player()->cx, 900);
  EXPECT_EQ(Player()->cy, 399) << "snapped to the floor";
  EXPECT_EQ(Player()->status, Entity::StatusStanding);
  EXPECT_EQ(PositionSender::syncedX, 900) << "uploaded";
  // Placing the player ends the stall, and the cleared flag lets the next one try its jump again.
  EXPECT_FALSE(screen->autoMoveTriedJump);
}

TEST_F(ApproachTest, SevenPixelsOfMovementKeepTheStallAndEightRestartIt) {
  for (const int32_t step : {7, 8}) {
    // Forgets the last target. Both rounds aim at the same one, so otherwise the second would
    // carry on the stall of the first.
    screen->autoMoveLastTargetId = -1;
    Player()->StopMove();
    Player()->SetXY(500, 399);
    Aim(900, 399);
    screen->MoveTowardTarget();
    Player()->StopMove();
    Player()->SetXY(500 + step, 399);
    // Exactly the jump's limit: the jump comes only if the stall has been running since the first
    // call. After 7 px it has, while 8 px count as progress and start the time anew.
    Advance(1500);
    screen->MoveTowardTarget();
    EXPECT_EQ(screen->autoMoveTriedJump, step == 7) << step;
  }
}

TEST_F(ApproachTest, PlacingWithoutAMapSizeClampsToTheDefaultBounds) {
  screen->maxX = 0;
  screen->maxY = 0;
  // With no obstacle map there is no floor to snap to, so the y checked below comes from the clamp
  // alone.
  screen->obstacleMap = nullptr;
  Aim(1500, 1200);
  screen->MoveTowardTarget();
  Player()->StopMove();
  // A single long wait goes straight to the placing, without a jump first.
  Advance(3200);
  screen->MoveTowardTarget();
  // The target at (1500, 1200) lies beyond both default limits, so each coordinate is cut to its
  // own.
  EXPECT_EQ(Player()->cx, 975);
  EXPECT_EQ(Player()->cy, 985);
}

TEST_F(ApproachTest, WithSwitchEightThePlayerIsPlacedOnTheTargetAtOnce) {
  // A switch is on when its entry is 0, and entry 108 is switch 8.
  SettingsTab::GetInstance()->autoSettings[108] = 0;
  Aim(1200, 300);
  screen->MoveTowardTarget();
  EXPECT_EQ(Player()->cx, 1200);
  // The target hangs in the air above the floor at 400, and the player is put exactly there,
  // without the snap that follows a stall.
  EXPECT_EQ(Player()->cy, 300);
  EXPECT_EQ(PositionSender::syncedX, 1200);
  EXPECT_EQ(PositionSender::syncedY, 300);
}

}  // namespace
}  // namespace Nuvero::Game::Testing

namespace Nuvero::Game::Testing {
namespace {

// Paints only the auto-play lines, outside a full frame of the screen, so that each logged line
// stands for one guide line.
class GuideLinesTest : public GameWorldFixture {
 protected:
  // The guide lines alone on a recording surface: one draw-call line each.
  std::vector<std::string> Lines() {
    DataCenter::GetInstance().widthScreen = 1280;
    DataCenter::GetInstance().heightScreen = 720;
    RecordingDrawTarget target{true};
    Graphics g(&target);
    g.BeginFrame({1280, 720}, {0, 0}, {1, 1});
    g.ResetClip();
    screen->PaintAutoPlayLines(g);
    // The log is copied before EndFrame, so it holds what was recorded up to this point.
    auto log = target.Log();
    g.EndFrame();
    return log;
  }
};

TEST_F(GuideLinesTest, SwitchesThreeFourAndFiveDrawPlayersItemsAndNpcsButNeverMonsters) {
  Player()->SetXY(20, 60);
  auto other = std::make_shared<Character>(2001);
  other->SetXY(60, 60);
  auto dead = std::make_shared<Character>(2002);
  dead->SetXY(60, 40);
  // A dead player is in the list but must get no line, which the count of three below also checks.
  dead->status = Entity::StatusDead;
  screen->vChar = {other, dead};
  auto npc = std::make_shared<Npc>();
  npc->SetXY(80, 60);
  screen->vNpc = {npc};
  auto ground = std::make_shared<ItemMap>();
  ground->SetXY(40, 60);
  screen->vItemMap = {ground};
  auto mob = std::make_shared<Mob>();
  mob->SetXY(30, 60);
  screen->vMob = {mob};
  EXPECT_TRUE(Lines().empty()) << "every switch off";
  auto& block = SettingsTab::GetInstance()->autoSettings;
  // 0 switches on the lines for players, items and NPCs.
  block[103] = block[104] = block[105] = 0;
  const auto lines = Lines();
  // Five entities are on the map; the dead player and the monster are the two left out.
  ASSERT_EQ(lines.size(), 3u);
  // Players in blue, NPCs in red, ground items in black, in the order of their lists.
  EXPECT_NE(lines[0].find("0.00 0.00 1.00 1.00"), std::string::npos) << lines[0];
  EXPECT_NE(lines[1].find("1.00 0.00 0.00 1.00"), std::string::npos) << lines[1];
  EXPECT_NE(lines[2].find("0.00 0.00 0.00 1.00"), std::string::npos) << lines[2];
  // Any one switch works alone: with the items off, the lines to the player and the NPC remain.
  block[104] = 255;
  EXPECT_EQ(Lines().size(), 2u);
}

}  // namespace
}  // namespace Nuvero::Game::Testing
