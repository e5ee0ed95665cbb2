// Joining a map (-103): the lists, the exits from game data, the player kept
// clear of edge exits, the trailing fields and the forced end of a loading screen.
#include <string>

#include "GameWorldFixture.h"
#include "data/Caption.h"
#include "testserver/ServerRecords.h"
#include "ui/ScreenNotices.h"
#include "world/ItemMap.h"
#include "world/Mob.h"
#include "world/Npc.h"
#include "world/PositionSender.h"
#include "world/WayPoint.h"
#include "world/XYBlockMap.h"

namespace Nuvero::Game::Testing::JoinMapTestFile {
namespace {

using Tools::ServerRecords::GroundItem;
using Tools::ServerRecords::Monster;

// Map 44 is the one most tests join; 45 is the far end of its exit.
constexpr int16_t MapHere = 44;
constexpr int16_t MapThere = 45;

// Builds join messages by hand and feeds them to the screen. A message is a head, then the item,
// player, monster and NPC lists, then the trailing fields, and it may stop early: tests rely on
// Head alone, on Whole, and on bytes cut in the middle.
class JoinMapTest : public GameWorldFixture {
 protected:
  void SetUp() override {
    GameWorldFixture::SetUp();
    UseTemplate(MapHere, 1000);
    // One exit at the left edge of map 44 to map 45, one in the middle of map 45 back.
    DataCenter::GetInstance().dataWayPoint = {
        {MapHere, 100, 300, 160, 360, MapThere, 900, 200, 960, 260, -1, -1, -1, -1},
        {7, 100, 300, 160, 360, 8, 100, 300, 160, 360, -1, -1, -1, -1},
    };
  }

  // A whole message: one item, no players, `mobs` monsters, one NPC, then the trailing fields.
  static DataWriter Whole(int16_t map, int16_t x, int mobs) {
    // The head takes zone, map, x and y, so this message is for zone 3. The writer is returned
    // instead of its bytes so that a test can append the trailing fields.
    DataWriter body = Head(3, map, x, 300);
    body.WriteShort(1);
    Tools::ServerRecords::WriteGroundItem(body, GroundItem{5, PlainItem, 420, 300, 77, 1});
    // The player count is a single byte, while the other three lists are counted with a short.
    body.WriteByte(0);
    body.WriteShort(mobs);
    for (int i = 0; i < mobs; ++i) {
      Tools::ServerRecords::WriteMonster(body, Monster{static_cast<int16_t>(i), 0, 500, 300, 50, u"Sói"});
    }
    // The NPC list takes 9 bytes: a count of 2, one byte, and three shorts. The test that cuts a
    // message relies on this size.
    body.WriteShort(1);
    body.WriteByte(0);
    body.WriteShort(0);
    body.WriteShort(600);
    body.WriteShort(300);
    return body;
  }
};

TEST_F(JoinMapTest, OnlyTheHeadGivesEmptyListsAndTheExitsOfGameData) {
  Player()->typePK = 3;
  screen->timeHoatDong = 1234;
  screen->isTimeHoatDong = true;
  // A leftover monster, so that the empty list below proves the join clears the old one. The
  // values set above it must survive instead, because this message has no trailing fields.
  screen->vMob.push_back(std::make_shared<Mob>());
  Join(Head(2, MapHere, 400, 300).ToByteArray());

  EXPECT_EQ(screen->mapID, MapHere);
  EXPECT_EQ(screen->zoneID, 2);
  EXPECT_EQ(Player()->cx, 400);
  EXPECT_EQ(Player()->cy, 300);
  // The joined position also becomes the last synced one.
  EXPECT_EQ(PositionSender::syncedX, 400);
  EXPECT_TRUE(screen->vMob.empty());
  EXPECT_TRUE(screen->vNpc.empty());
  EXPECT_TRUE(screen->vChar.empty());
  EXPECT_TRUE(screen->vItemMap.empty());
  ASSERT_EQ(screen->vWayPoint.size(), 1u);
  EXPECT_EQ(screen->vWayPoint[0]->mapNext, MapThere);
  // The row says 100 to 160, but an exit at the left edge is turned into the band from 0 to 50.
  EXPECT_EQ(screen->vWayPoint[0]->right, 50);
  // Unchanged trailing fields.
  EXPECT_EQ(Player()->typePK, 3);
  EXPECT_EQ(screen->timeHoatDong, 1234);
  EXPECT_TRUE(screen->isTimeHoatDong);
  EXPECT_TRUE(Logged(
      "OnReceiveJoinMap OK: map=44, zone=2, items=0, chars=0, mobs=0, npcs=0, waypoints=1, remBytes=0"));
  EXPECT_TRUE(screen->IsMapReady());
  EXPECT_EQ(Player()->facing, Character::FacingRight);
}

// The same row is read backwards: joining 45 takes the second rectangle, 900 to 960, as the exit
// and 44 as its destination. On a 2000 px map this is no edge exit, so left stays 900.
TEST_F(JoinMapTest, TheOtherSideOfALinkGivesTheWayBack) {
  UseTemplate(MapThere, 2000);
  Join(Head(0, MapThere, 400, 300).ToByteArray());
  ASSERT_EQ(screen->vWayPoint.size(), 1u);
  EXPECT_EQ(screen->vWayPoint[0]->mapHere, MapThere);
  EXPECT_EQ(screen->vWayPoint[0]->mapNext, MapHere);
  EXPECT_EQ(screen->vWayPoint[0]->left, 900);
}

TEST_F(JoinMapTest, AWholeMessageFillsTheListsAndTheTrailingFields) {
  DataWriter body = Whole(MapHere, 400, 2);
  // In order: the PK type, the start time as a long, the duration as an int, and two flags that
  // land in two separate fields with similar names.
  body.WriteByte(2);
  body.WriteLong(987654321);
  body.WriteInt(600);
  body.WriteBoolean(true);
  body.WriteBoolean(true);
  Join(body.ToByteArray());
  ASSERT_EQ(screen->vItemMap.size(), 1u);
  EXPECT_EQ(screen->vItemMap[0]->idChar, 77);
  EXPECT_EQ(screen->vItemMap[0]->idEntity, 5);
  EXPECT_EQ(screen->vItemMap[0]->targetX, 420);
  EXPECT_EQ(screen->vMob.size(), 2u);
  ASSERT_EQ(screen->vNpc.size(), 1u);
  EXPECT_EQ(screen->vNpc[0]->idEntity, 0);
  EXPECT_EQ(Player()->typePK, 2);
  EXPECT_EQ(screen->timeStartHoatDong, 987654321);
  EXPECT_EQ(screen->timeHoatDong, 600);
  EXPECT_TRUE(screen->isHoatDongTime);
  EXPECT_TRUE(screen->isTimeHoatDong);
}

// The first two monsters are complete and stay. The index in the log counts from 0, so "2/3" is
// the third monster.
TEST_F(JoinMapTest, ACutInsideTheMonstersKeepsTheOnesBeforeAndReadsNoNpcs) {
  Bytes whole = Whole(MapHere, 400, 3).ToByteArray();
  // Without the NPC list (9 bytes) and the last 10 bytes of the third monster.
  Bytes cut(whole.begin(), whole.end() - 9 - 10);
  Join(cut);
  EXPECT_EQ(screen->vMob.size(), 2u);
  EXPECT_TRUE(screen->vNpc.empty());
  EXPECT_TRUE(Logged("[Nuvero-Map] Lỗi đọc Mob 2/3:"));
  EXPECT_TRUE(screen->IsMapReady());
}

TEST_F(JoinMapTest, APlayerNextToALeftEdgeExitIsMovedClear) {
  Join(Head(0, MapHere, 40, 300).ToByteArray());
  // The player at 40 stands in the band 0 to 50 and is put 60 px beyond it, at 110.
  EXPECT_EQ(Player()->cx, 110);
  // The synced x follows the correction, not the x of the message.
  EXPECT_EQ(PositionSender::syncedX, 110);
  // Next to a right edge exit of a 2000 px map.
  UseTemplate(MapThere, 2000);
  // Replaces the rows because map 45's exit from SetUp lies in the middle, not at an edge.
  DataCenter::GetInstance().dataWayPoint = {
      {MapThere, 1900, 300, 1950, 360, MapHere, -1, -1, -1, -1, -1, -1, -1, -1}};
  Join(Head(0, MapThere, 1990, 300).ToByteArray());
  // The mirror image of the left side: 110 px from the map's edge, 2000 - 110 = 1890.
  EXPECT_EQ(Player()->cx, 1890);
}

TEST_F(JoinMapTest, OnlyTheClanBattleMapsKeepTheScoreText) {
  screen->tiSoGiaToc = u"3 - 2";
  // Map 42 has to come first, since the join of 44 empties the text that the first check needs.
  Join(Head(0, 42, 400, 300).ToByteArray());
  EXPECT_EQ(screen->tiSoGiaToc, u"3 - 2");
  Join(Head(0, 44, 400, 300).ToByteArray());
  EXPECT_TRUE(screen->tiSoGiaToc.empty());
}

TEST_F(JoinMapTest, AMessageCutInsideItsHeadStillEndsTheLoading) {
  GameScreen::isWaitingForMap = true;
  // Three bytes end before the head does. The read error is logged and the waiting flag still
  // drops, otherwise the player would stay on the loading screen.
  Join({0x00, 0x01, 0x00});
  EXPECT_TRUE(Logged("[Nuvero-Map] Lỗi xử lý OnReceiveJoinMap:"));
  EXPECT_FALSE(GameScreen::isWaitingForMap);
  EXPECT_TRUE(screen->IsMapReady());
}

// IsMapReady is more than a query: the first call that returns true after a join queues the
// banner, and later calls do not. While it returns false the banner stays pending.
TEST_F(JoinMapTest, TheJoinedMapsNameShowsOnceTheMapIsReady) {
  auto& banner = MapNameBanner::GetInstance();
  banner.Clear();
  UseTemplate(MapHere, 1000, u"Làng Lá");
  Join(Head(2, MapHere, 400, 300).ToByteArray());
  EXPECT_TRUE(screen->IsMapReady());
  ASSERT_EQ(banner.queue.size(), 1u);
  // The text is the template's name, a line break, and the zone prefix with the zone number of the
  // head.
  EXPECT_EQ(banner.queue[0]->text, u"Làng Lá\n" + Localization::Caption::zonePrefix + u"2");
  // Once per join.
  banner.Clear();
  EXPECT_TRUE(screen->IsMapReady());
  EXPECT_TRUE(banner.queue.empty());

  // Not while the map is still awaited.
  UseTemplate(MapThere, 1000, u"Rừng");
  Join(Head(0, MapThere, 400, 300).ToByteArray());
  // Raised after the join, which has already ended its own waiting.
  GameScreen::isWaitingForMap = true;
  EXPECT_FALSE(screen->IsMapReady());
  EXPECT_TRUE(banner.queue.empty());
  GameScreen::isWaitingForMap = false;
  EXPECT_TRUE(screen->IsMapReady());
  ASSERT_EQ(banner.queue.size(), 1u);
  EXPECT_EQ(banner.queue[0]->text, u"Rừng\n" + Localization::Caption::zonePrefix + u"0");

  // A map without template shows none.
  banner.Clear();
  Join(Head(1, 99, 400, 300).ToByteArray());
  EXPECT_TRUE(screen->IsMapReady());
  EXPECT_TRUE(banner.queue.empty());
  // The pending mark is dropped even though no name was found, so no banner can turn up late.
  EXPECT_FALSE(screen->pendingMapNameBanner);
  // The banner queue is a singleton and would carry over into the next test.
  banner.Clear();
}

// Checks both sides of the limit: at 2999 ms the screen still waits, at exactly 3000 ms it gives
// up.
TEST_F(JoinMapTest, ALoadingScreenWithoutJoinEndsAfter3000MsOnTheFallbackMap) {
  // The fallback map takes its width from this map's template, so the id has to be set although no
  // join arrives.
  screen->mapID = MapHere;
  GameScreen::isWaitingForMap = true;
  // Together with the waiting flag this puts the screen in its loading state; the timeout has to
  // resolve both for IsMapReady to turn true.
  screen->isMapDataLoaded = false;
  screen->ForceExitLoadingIfTimedOut();
  Advance(2999);
  screen->ForceExitLoadingIfTimedOut();
  EXPECT_TRUE(GameScreen::isWaitingForMap);
  Advance(1);
  screen->ForceExitLoadingIfTimedOut();
  EXPECT_TRUE(Logged("[Nuvero-Map] Quá 3000ms ở màn hình Loading (mapID=44)"));
  EXPECT_FALSE(GameScreen::isWaitingForMap);
  EXPECT_TRUE(screen->IsMapReady());
  // The fallback map: the template's width, the border blocks and one floor.
  EXPECT_EQ(screen->maxX, 1000);
  ASSERT_NE(screen->obstacleMap, nullptr);
  EXPECT_EQ(screen->platformSegments.size(), 1u);
}

}  // namespace
}  // namespace Nuvero::Game::Testing::JoinMapTestFile
