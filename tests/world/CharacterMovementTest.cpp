/*
 * Drives characters through a small fake world and checks position, queue and status after single
 * steps. MoveRight or a hand-set pointMove only gives a target; StepMovement then changes cx and
 * cy. Targets waiting in vPointMove follow once pointMove is reached, while moves given to
 * QueueMove are held in queuedMoves before they get there.
 */
#include <gtest/gtest.h>

#include "WorldTestSupport.h"
#include "core/Utils.h"
#include "world/Character.h"
#include "world/MovePoint.h"

namespace Nuvero::Game::Testing {
namespace {

// The own character and the clock are shared by the whole process, so TearDown resets both and no
// test inherits a position or a fixed time.
class CharacterMovementTest : public ::testing::Test {
 protected:
  void SetUp() override {
    me = Character::GetInstance();
    me->SetXY(100, 300);
    me->speedMove = 4;
  }
  void TearDown() override {
    Character::ResetForTests();
    Utils::SetClockSource({});
  }
  FakeWorld world{1000, 600};
  std::shared_ptr<Character> me;
};

TEST_F(CharacterMovementTest, HoldingRightTurnsFirstThenStepsBySpeed) {
  ASSERT_EQ(me->facing, Character::FacingLeft);
  EXPECT_TRUE(me->MoveRight());
  EXPECT_EQ(me->facing, Character::FacingRight);
  EXPECT_EQ(me->pointMove, nullptr);
  for (const int16_t x : {104, 108, 112}) {
    EXPECT_TRUE(me->MoveRight());
    me->StepMovement();
    EXPECT_EQ(me->cx, x);
  }
  EXPECT_TRUE(world.manualMoving);
  EXPECT_GT(world.navigationClears, 0);
}

// The way is 30 right and 10 up; 6 and 2 are a fifth of each, so both axes finish together.
TEST_F(CharacterMovementTest, DiagonalStepsArriveTogether) {
  me->pointMove = std::make_shared<MovePoint>(130, 290, 6);
  me->StepMovement();
  EXPECT_EQ(me->cx, 106);
  EXPECT_EQ(me->cy, 298);
}

TEST_F(CharacterMovementTest, QueuedTargetsSpeedTheStepUp) {
  me->pointMove = std::make_shared<MovePoint>(200, 300, 4);
  for (int i = 0; i < 3; ++i) me->vPointMove.push_back(std::make_shared<MovePoint>(300, 300, 4));
  me->StepMovement();
  EXPECT_EQ(me->cx, 107);
}

TEST_F(CharacterMovementTest, ArrivalTakesTheNextQueuedTarget) {
  me->pointMove = std::make_shared<MovePoint>(102, 300, 4);
  const auto next = std::make_shared<MovePoint>(150, 300, 4);
  me->vPointMove.push_back(next);
  // Only 2 are left with a step of 4, so x has to stop at 102 instead of overshooting to 104.
  me->StepMovement();
  EXPECT_EQ(me->cx, 102);
  EXPECT_EQ(me->pointMove, next);
  EXPECT_TRUE(me->vPointMove.empty());
}

TEST_F(CharacterMovementTest, OtherPlayersWalkAfterABurstOrASecondOfQuiet) {
  Utils::SetClockSource({[] { return int64_t{50000}; }, [](int64_t) { return int64_t{0}; }});
  Character burst(5);
  // Five moves stay held back; the sixth releases all six at once.
  for (int i = 0; i < 5; ++i) burst.QueueMove(static_cast<int16_t>(110 + i), 300, false);
  EXPECT_TRUE(burst.vPointMove.empty());
  burst.QueueMove(120, 300, false);
  EXPECT_EQ(burst.vPointMove.size(), 6u);
  EXPECT_EQ(burst.status, Entity::StatusMoving);

  Character quiet(6);
  quiet.QueueMove(110, 300, false);
  quiet.QueueMove(120, 300, false);
  // The last move came at 50000, so 51000 is exactly one second of quiet and still too early.
  quiet.FlushStaleQueuedMoves(51000);
  EXPECT_TRUE(quiet.vPointMove.empty());
  quiet.FlushStaleQueuedMoves(51001);
  EXPECT_EQ(quiet.vPointMove.size(), 2u);
  EXPECT_TRUE(quiet.queuedMoves.empty());
}

TEST_F(CharacterMovementTest, AJumpStepKeepsXInsideTheMap) {
  // x goes straight to the target but stays 16 from either edge of the 1000-wide map; y moves by
  // 1.
  for (const auto& [targetX, x] : std::vector<std::pair<int16_t, int16_t>>{{5, 16}, {995, 984}, {500, 500}}) {
    me->SetXY(100, 300);
    auto target = std::make_shared<MovePoint>(targetX, 400, 4);
    target->jumpState = 3;
    me->pointMove = target;
    me->StepMovement();
    EXPECT_EQ(me->cx, x) << targetX;
    EXPECT_EQ(me->cy, 301);
  }
}

TEST_F(CharacterMovementTest, MovingUpStartsAJumpOnlyFromTheGround) {
  EXPECT_TRUE(me->MoveUp());
  EXPECT_EQ(me->status, Entity::StatusAirborne);
  EXPECT_EQ(me->jumpPhase, 1);
  EXPECT_FALSE(me->MoveUp());
}

TEST_F(CharacterMovementTest, NoWalkablePointWhenEverythingIsBlocked) {
  FakeWorld blocked(1000, 600);
  blocked.obstacles = Obstacles(
      {Poly({{-10000, -10000}, {10000, -10000}, {10000, 10000}, {-10000, 10000}, {-10000, -10000}})});
  const auto point = XYEntity::Create(500, 300);
  EXPECT_EQ(me->FindWalkablePointNear(point, 10), nullptr);
  EXPECT_EQ(point->cx, 500);
  EXPECT_EQ(point->cy, 300);

  FakeWorld open(1000, 600);
  open.obstacles = Obstacles({Poly({{400, 200}, {600, 200}, {600, 400}, {400, 400}, {400, 200}})});
  const auto inside = XYEntity::Create(500, 300);
  // A found point is the same object moved in place, here to one above the top edge at 200. When
  // nothing is found the object stays untouched.
  ASSERT_EQ(me->FindWalkablePointNear(inside, 10), inside);
  EXPECT_EQ(inside->cx, 500);
  EXPECT_EQ(inside->cy, 199);
}

}  // namespace
}  // namespace Nuvero::Game::Testing
