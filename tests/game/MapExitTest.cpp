// Map exits on the game screen: when the player counts as inside, the guards
// against a second transition, and the request for the next map.
#include "GameWorldFixture.h"
#include "world/MovePoint.h"
#include "world/PositionSender.h"
#include "world/WayPoint.h"
#include "world/WorldTestSupport.h"

namespace Nuvero::Game::Testing::MapExitTestFile {
namespace {

constexpr int16_t MapHere = 201;
constexpr int16_t MapNext = 202;

class MapExitTest : public GameWorldFixture {
 protected:
  void SetUp() override {
    GameWorldFixture::SetUp();
    UseTemplate(MapHere, 2000);
    screen->mapID = MapHere;
    screen->maxX = 2000;
    screen->maxY = 800;
    screen->isMapDataLoaded = true;
    // A floor at y 330 across the map.
    screen->obstacleMap = Obstacles({Poly({{0, 330}, {2000, 330}, {2000, 340}, {0, 340}, {0, 330}})});
    // A middle exit (x 800..900, y 300..360) and a left edge one.
    middle = WayPoint::Create(MapHere, MapNext, 800, 300, 900, 360, 0, 0);
    left = WayPoint::Create(MapHere, MapNext + 1, 100, 300, 160, 360, 0, 0);
    screen->vWayPoint = {middle, left};
    // The last map change is long past on both clocks.
    Advance(10000);
  }

  // The raw sync frame [AC][x][y] and then 127 with an empty payload.
  static Bytes MapChangeFrames(int16_t x, int16_t y) {
    return {0xAC,
            static_cast<uint8_t>(x >> 8),
            static_cast<uint8_t>(x & 0xFF),
            static_cast<uint8_t>(y >> 8),
            static_cast<uint8_t>(y & 0xFF),
            0x7F,
            0x00,
            0x00};
  }

  std::shared_ptr<WayPoint> middle;
  std::shared_ptr<WayPoint> left;
};

TEST_F(MapExitTest, TheZoneReachesAboveItsTopAsFarAsTheExitsY) {
  // The middle exit: zone y 300..360, cy 330.
  EXPECT_TRUE(GameScreen::IsInsideWayPoint(middle.get(), 850, 265));
  EXPECT_FALSE(GameScreen::IsInsideWayPoint(middle.get(), 850, 264));
  EXPECT_TRUE(GameScreen::IsInsideWayPoint(middle.get(), 850, 395));
  EXPECT_FALSE(GameScreen::IsInsideWayPoint(middle.get(), 799, 330));
  EXPECT_FALSE(GameScreen::IsInsideWayPoint(nullptr, 850, 330));
  // A tall zone: 40 px above the top but within 65 px of cy counts; 70 px from cy outside the band does not.
  WayPoint tall;
  tall.left = 0;
  tall.right = 100;
  tall.top = 200;
  tall.bottom = 400;
  tall.cy = 150;
  EXPECT_TRUE(GameScreen::IsInsideWayPoint(&tall, 50, 160));
  EXPECT_FALSE(GameScreen::IsInsideWayPoint(&tall, 50, 80));
}

TEST_F(MapExitTest, StandingInAnExitSendsTheSyncPointAndAsksForTheNextMap) {
  Player()->SetXY(830, 320);
  Player()->pointMove = std::make_shared<MovePoint>(int16_t{900}, int16_t{320}, 4);
  screen->TriggerWayPointTransition(middle);
  EXPECT_EQ(TakeQueued(), MapChangeFrames(830, 320));
  EXPECT_TRUE(GameScreen::isWaitingForMap);
  EXPECT_TRUE(GameScreen::isWaitingChangeMap);
  EXPECT_EQ(Player()->pointMove, nullptr);
  EXPECT_EQ(PositionSender::syncedX, 830);
  EXPECT_EQ(GameScreen::lastTimeChangeMap, now.load());

  // A second transition a second later does not start; after 1.5 s on both clocks it does.
  Advance(1000);
  screen->TriggerWayPointTransition(middle);
  EXPECT_TRUE(TakeQueued().empty());
  Advance(500);
  screen->TriggerWayPointTransition(middle);
  EXPECT_EQ(TakeQueued(), MapChangeFrames(830, 320));
}

TEST_F(MapExitTest, BothClocksGuardTheTransition) {
  Player()->SetXY(830, 320);
  // The host clock says the last request was just now, the UTC clock says long ago.
  screen->lastRequestChangeMapTime = seconds.load() - 1.0f;
  screen->TriggerWayPointTransition(middle);
  EXPECT_TRUE(TakeQueued().empty());
  GameScreen::lastTimeChangeMap = now.load() - 1000;
  screen->lastRequestChangeMapTime = 0;
  screen->TriggerWayPointTransition(middle);
  EXPECT_TRUE(TakeQueued().empty());
}

TEST_F(MapExitTest, OutsideTheExitThePlayerWalksToItsSyncPoint) {
  Player()->SetXY(1200, 330);
  screen->TriggerWayPointTransition(middle);
  EXPECT_TRUE(TakeQueued().empty());
  EXPECT_FALSE(GameScreen::isWaitingForMap);
  EXPECT_EQ(screen->tapMoveStartX, 1200);
  EXPECT_EQ(screen->lastTapMoveTime, now.load());
}

TEST_F(MapExitTest, WithoutExitsTheyAreBuiltFromGameDataAndTheNearestIsWalkedTo) {
  screen->vWayPoint.clear();
  DataCenter::GetInstance().dataWayPoint = {
      {MapHere, 800, 300, 900, 360, MapNext, -1, -1, -1, -1, -1, -1, -1, -1},
      {MapNext + 5, 1, 1, 1, 1, MapHere, 1500, 300, 1600, 360, -1, -1, -1, -1},
      {MapNext, 1, 1, 1, 1, MapNext + 1, 1, 1, 1, 1, -1, -1, -1, -1},
  };
  Player()->SetXY(1300, 330);
  screen->EnterWayPoint(0, 0);
  ASSERT_EQ(screen->vWayPoint.size(), 2u);
  EXPECT_EQ(screen->vWayPoint[1]->mapNext, MapNext + 5);
  EXPECT_TRUE(TakeQueued().empty());
  EXPECT_EQ(screen->tapMoveStartX, 1300);
}

TEST_F(MapExitTest, AMapChangeAwayFromEveryExitReportsTheNearestSyncPoint) {
  Player()->SetXY(300, 500);
  screen->RequestMapChange();
  // The left edge band 0..50 is nearer: its sync x for x 300 is the band's 25, its y the zone's 330.
  EXPECT_EQ(TakeQueued(), MapChangeFrames(25, 330));
  EXPECT_EQ(Player()->cx, 25);
  EXPECT_TRUE(GameScreen::isWaitingForMap);
}

TEST_F(MapExitTest, TheTickTakesTheExitOnlyOnceTheArrivalGuardHasPassed) {
  // Standing on the floor.
  Player()->SetXY(850, 329);
  PositionSender::syncedX = 850;
  PositionSender::syncedY = 329;
  screen->lastPlayTimeRequestSecond = static_cast<int32_t>(now.load() / 1000);
  screen->OnMapLoadComplete();
  for (int tick = 0; tick < 89; ++tick) {
    Advance(16);
    screen->Update();
    ASSERT_TRUE(TakeQueued().empty()) << "tick " << tick;
  }
  Advance(100);
  screen->Update();
  EXPECT_EQ(TakeQueued(), MapChangeFrames(850, 329));
}

TEST_F(MapExitTest, WalkingIntoAnExitStartsTheTransition) {
  Player()->SetXY(790, 330);
  Player()->speedMove = 20;
  EXPECT_FALSE(Player()->MoveTo(810, 330, Character::FacingRight));
  EXPECT_EQ(TakeQueued(), MapChangeFrames(810, 330));
  // While an activity runs exits are closed.
  screen->isTimeHoatDong = true;
  Advance(5000);
  GameScreen::isWaitingForMap = false;
  EXPECT_FALSE(screen->TryTakeWayPoint(*Player(), 850, 330));
}

}  // namespace
}  // namespace Nuvero::Game::Testing::MapExitTestFile
