/*
 * Checks how a text script becomes the bytes a map server sends, and how those bytes reach a
 * client. Most tests parse a short script and compare the frames kept in its events with bytes
 * written out by hand, or expect a runtime_error for a bad line. The zone test passes a parsed
 * script to a MapWorld, which must be entered before it can answer requests. The session test runs
 * the whole path: the client screen queues a request, a real local socket carries it to the test
 * server, and the returned file goes through the cache into the screen. That test changes
 * process-wide singletons, so its fixture resets them around it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "SessionTestSupport.h"
#include "core/DataReader.h"
#include "data/CacheStore.h"
#include "game/GameScreen.h"
#include "mapdata/MapDataWriter.h"
#include "mapdata/SampleMaps.h"
#include "platform/TcpSocket.h"
#include "testserver/MapScript.h"
#include "testserver/MapWorld.h"
#include "testserver/TestServer.h"
#include "world/BlockMap.h"
#include "world/Character.h"
#include "world/XYBlockMap.h"

namespace Nuvero::Game::Testing::MapScriptTestFile {
namespace {

using Engine::Platform::IpAddress;
using Engine::Platform::TcpSocket;
using Tools::MapScript;
using Tools::TestServer;
using Bytes = std::vector<uint8_t>;

// The source directory is fixed at build time, so the tests find the scripts from any working
// directory. The closing slash matters because file names are appended directly.
const std::string ScriptFolder = std::string(NUVERO_SOURCE_DIR) + "/tools/testserver/maps/";

// Reads plain frames from a socket: [cmd][u16 length][payload].
struct PlainFrame {
  // Signed, so the wire byte 0x91 compares as -111.
  int8_t cmd = 0;
  Bytes payload;
};
// Blocks until one whole frame has come. It knows just the two-byte length, so a frame with the
// 0x80 prefix and a four-byte length would be misread.
PlainFrame ReadPlainFrame(TcpSocket& socket) {
  const auto readExactly = [&socket](size_t count) {
    Bytes bytes(count);
    size_t done = 0;
    // TCP may hand over a frame in pieces, so one Read can return less than was asked for. A
    // return of 0 means the peer has closed, and without the throw this loop would never end.
    while (done < count) {
      const size_t n = socket.Read(bytes.data() + done, count - done);
      if (n == 0) throw std::runtime_error("the server closed the connection");
      done += n;
    }
    return bytes;
  };
  const Bytes head = readExactly(3);
  // The cast is required: list initialization refuses the narrowing from uint8_t to int8_t.
  PlainFrame frame{static_cast<int8_t>(head[0]), {}};
  // The shift binds tighter than the bitwise or, so 0x01 0x2C gives 256 + 44 = 300.
  frame.payload = readExactly(static_cast<size_t>(head[1]) << 8 | head[2]);
  return frame;
}

TEST(MapScriptTest, TheRepositoryScriptsNameTheSampleWorldsMaps) {
  const MapScript village = MapScript::Load(ScriptFolder + "village.txt");
  EXPECT_EQ(village.mapId, 0);
  EXPECT_EQ(village.spawnX, 300);
  EXPECT_EQ(village.spawnY, 380);
  // The file is compared with a fresh write of the sample, so changing the sample or the writer
  // changes both sides alike; a mismatch means the script names another map.
  EXPECT_EQ(village.mapFile, Tools::MapDataWriter::Write(Tools::SampleMaps::Village()));
  const MapScript forest = MapScript::Load(ScriptFolder + "forest.txt");
  EXPECT_EQ(forest.mapId, 1);
  EXPECT_EQ(forest.mapFile, Tools::MapDataWriter::Write(Tools::SampleMaps::Generated(2000)));
}

TEST(MapScriptTest, OpenFunctionEventsAreWrittenFromTheirLayouts) {
  const auto script = Tools::MapScript::Parse(
      "map 3\nsample minimal\n"
      "at 1 openfunc 86 0 0 0 0 12\n"
      "at 2 prompt 835 2 ab\n"
      "at 3 staying 9 ab\n"
      "at 4 question 7 ab\n"
      "at 5 openfunc -53\n"
      "on 122/88 openfunc 88\n",
      {});
  // Events keep the order of their script lines, which is what the indexes below rely on.
  ASSERT_EQ(script.worldEvents.size(), 6u);
  // [122][u16 length][s8 id][payload]; "ab" is the charset string 02 2A 3C.
  EXPECT_EQ(script.worldEvents[0].frame, (Bytes{122, 0, 6, 86, 0, 0, 0, 0, 12}));
  // The frame does not follow the order of the script line: the text comes first, then 835 as 0x03
  // 0x43, then the 2. The staying and question events also move their number behind the text.
  EXPECT_EQ(script.worldEvents[1].frame, (Bytes{122, 0, 7, 41, 2, 0x2A, 0x3C, 0x03, 0x43, 2}));
  EXPECT_EQ(script.worldEvents[2].frame, (Bytes{122, 0, 6, 73, 2, 0x2A, 0x3C, 0, 9}));
  EXPECT_EQ(script.worldEvents[3].frame, (Bytes{122, 0, 6, 42, 2, 0x2A, 0x3C, 0, 7}));
  EXPECT_EQ(script.worldEvents[4].frame, (Bytes{122, 0, 1, static_cast<uint8_t>(-53)}));
  // An answer to the request of one function only.
  EXPECT_EQ(script.worldEvents[5].answersCommand, 122);
  // "122/88" splits into the command and the first payload byte a request must carry.
  EXPECT_EQ(script.worldEvents[5].answersSub, std::optional<int8_t>(88));
  // An event timed with "at" answers no request, so it has no sub-command either.
  EXPECT_EQ(script.worldEvents[2].answersSub, std::nullopt);
}

TEST(MapScriptTest, MalformedScriptsAreRefusedWithTheirLine) {
  struct Case {
    const char* text;
    const char* error;
  };
  for (const Case c : {Case{"zone 1\nsample minimal\n", "no map"}, Case{"map 3\n", "no map file"},
                       Case{"map 3\nspawn 10\nsample minimal", "line 2"}, Case{"map 99999\n", "line 1"},
                       Case{"map 1\nfile missing.bin\n", "line 2"}, Case{"map 1\nsample castle\n", "line 2"},
                       Case{"map 1\nteleport 3\n", "line 2"}}) {
    SCOPED_TRACE(c.text);
    try {
      MapScript::Parse(c.text, ScriptFolder);
      // ADD_FAILURE does not stop the test, so one script wrongly accepted does not hide the
      // results of the cases after it.
      ADD_FAILURE() << "accepted";
    } catch (const std::runtime_error& error) {
      EXPECT_NE(std::string(error.what()).find(c.error), std::string::npos) << error.what();
    }
  }
  // The comment and the blank line are skipped, and the map line need not be the first.
  const MapScript script = MapScript::Parse("# a comment\n\nmap 4\nzone 2\nspawn 5 6\nsample minimal\n", ".");
  EXPECT_EQ(script.zoneId, 2);
  EXPECT_EQ(script.mapFile.size(), 26u);
}

TEST(MapScriptTest, TheMapFramesCarryTheFileThenTheBuildOrder) {
  MapScript script;
  // 258 is 0x0102, so its two bytes differ and a swapped byte order would show up.
  script.mapId = 258;
  script.mapFile = {9, 8, 7};
  const auto frames = script.MapFrames();
  ASSERT_EQ(frames.size(), 2u);
  EXPECT_EQ(frames[0], (Bytes{0x91, 0x00, 0x06, 0x03, 0x01, 0x02, 9, 8, 7}));
  EXPECT_EQ(frames[1], (Bytes{0x91, 0x00, 0x01, 0x04}));
  // With the step byte and the two id bytes the payload is 70003 bytes, or 0x00011173. That is
  // above the 65535 a two-byte length can hold, so the frame changes to the 0x80 prefix, the
  // command and a four-byte length.
  script.mapFile.assign(70000, 1);
  const auto large = script.MapFrames();
  EXPECT_EQ(Bytes(large[0].begin(), large[0].begin() + 7), (Bytes{0x80, 0x91, 0x00, 0x01, 0x11, 0x73, 0x03}));
}

TEST(MapScriptTest, ZonesAreListedAndAZoneChangeJoinsThatZoneWhereThePlayerStands) {
  auto script = MapScript::Parse("map 3\nzone 1\nspawn 40 50\nzones 5 21 0\nsample minimal\n", {});
  EXPECT_EQ(script.zonePlayers, (std::vector<uint8_t>{5, 21, 0}));
  EXPECT_FALSE(script.smallPicture.empty());
  // [-6][u16 length][n][current][population][m] m x ([zone][players])
  EXPECT_EQ(script.ZoneListFrame(1), (Bytes{0xFA, 0x00, 0x0A, 3, 1, 26, 3, 0, 5, 1, 21, 2, 0}));
  // Each count is sent as one unsigned byte, so 300 and -1 cannot be written, and an empty list is
  // refused too.
  for (const char* bad : {"zones\n", "zones 300\n", "zones -1\n"}) {
    EXPECT_THROW(MapScript::Parse(std::string("map 3\nsample minimal\n") + bad, {}), std::runtime_error)
        << bad;
  }

  Tools::MapWorld world({script});
  // Entering puts the player in zone 1 at the spawn point; the requests below are answered from
  // that place.
  ASSERT_EQ(world.Enter(0).size(), 2u);
  Tools::ClientFrame list;
  list.cmd = -6;
  EXPECT_EQ(world.Answer(list), (std::vector<Bytes>{script.ZoneListFrame(1)}));
  // A zone the map lacks is not answered; zone 2 is the map's file and the join there.
  Tools::ClientFrame change;
  change.cmd = -7;
  // Zones count from 0, so with three listed the last is 2 and 3 is the first that does not exist.
  change.payload = {3};
  EXPECT_TRUE(world.Answer(change).empty());
  change.payload = {2};
  const auto frames = world.Answer(change);
  ASSERT_EQ(frames.size(), 2u);
  // The player has not moved since entering, so the place where they stand is still the spawn
  // point, (40, 50).
  EXPECT_EQ(frames[1], script.JoinMapFrame(40, 50, 2));
  // The zone is the first short of the join payload, right after the three header bytes.
  EXPECT_EQ(Bytes(frames[1].begin() + 3, frames[1].begin() + 5), (Bytes{0x00, 0x02}));
  EXPECT_EQ(world.PlaceOf(0)->zone, 2);
  // The same request now reports zone 2 as current, which shows that the change was kept and not
  // merely answered.
  EXPECT_EQ(world.Answer(list), (std::vector<Bytes>{script.ZoneListFrame(2)}));
}

// The client without a map file asks for it again; the server's answer is the
// script's file, which then loads without another request.
class MapRequestTest : public ::testing::Test, public SessionFixture {
 protected:
  // The screen is a singleton, so state left by an earlier test has to go before this one builds
  // its map.
  void SetUp() override {
    GameScreen::ResetForTests();
    // Map downloads find nothing, without leaving the machine.
    DataCenter::GetInstance().dataUrl = "http://127.0.0.1:1/";
  }
  void TearDown() override {
    // The test moves the shared character to the spawn point, and later tests in the same process
    // would otherwise start from there.
    Character::GetInstance()->SetXY(0, 0);
    GameScreen::ResetForTests();
  }
};

TEST_F(MapRequestTest, TheServerAnswersStepFourWithTheScriptsMap) {
  const MapScript script = MapScript::Load(ScriptFolder + "village.txt");
  TestServer server;
  // The answers are registered before any client connects, so the first request already finds
  // them.
  script.AnswerMapRequests(server);

  // This connection opens no socket. It only queues what the client sends, and the test carries
  // those bytes to the real server by hand.
  auto connection = std::make_shared<ServerConnection>("memory", 0);
  ASSERT_TRUE(connection->TryMarkEstablished());
  Session::GetInstance().InstallConnectionForTests(connection);
  // The position, the map id and the installed connection are all set before CreateMap, which
  // builds the map and sends its request through the current session.
  Character::GetInstance()->SetXY(script.spawnX, script.spawnY);
  const auto screen = GameScreen::GetInstance();
  screen->mapID = script.mapId;
  // No file for this map is stored yet, so this call builds a fallback ground of one platform and
  // queues the request for the file.
  screen->CreateMap();
  Bytes request;
  Bytes frame;
  // The whole queue is drained, so an extra or repeated request would make the comparison below
  // fail.
  while (connection->TryDequeueOutgoingFrame(frame))
    request.insert(request.end(), frame.begin(), frame.end());
  ASSERT_EQ(request, (Bytes{0x91, 0x00, 0x01, 0x04}));
  EXPECT_EQ(screen->platformSegments.size(), 1u);

  // What the client sent goes to the server as it is.
  auto socket = TcpSocket::Connect({*IpAddress::Parse("127.0.0.1"), server.Port()}, 5000);
  // If the server never answers, the read gives up after ten seconds and the test does not hang.
  socket->SetReadTimeout(10000);
  socket->Write(request.data(), request.size());
  // The order is part of the check: the file must arrive before the frame that tells the client to
  // build the map from it.
  const PlainFrame file = ReadPlainFrame(*socket);
  const PlainFrame build = ReadPlainFrame(*socket);
  EXPECT_EQ(file.cmd, -111);
  ASSERT_GE(file.payload.size(), 3u);
  EXPECT_EQ(file.payload[0], 3);
  EXPECT_EQ(file.payload[1] << 8 | file.payload[2], script.mapId);
  EXPECT_EQ(build.cmd, -111);
  EXPECT_EQ(build.payload, Bytes{4});

  // The map file stored as the resource-load step stores it replaces the fallback.
  CacheStore::Write("arr_map_" + std::to_string(script.mapId),
                    Bytes(file.payload.begin() + 3, file.payload.end()));
  // This time the file is found in the cache, so the real map replaces the fallback: three
  // platforms where there was one.
  screen->CreateMap();
  EXPECT_EQ(screen->maxX, 2000);
  EXPECT_EQ(screen->obstacleMap->blocks->size(), 7u);
  EXPECT_EQ(screen->platformSegments.size(), 3u);
  // The village's five objects and the 32 pictures it is painted with.
  EXPECT_EQ(screen->mapObjects.size(), 37u);
  // A map loaded from the cache asks the server for nothing.
  EXPECT_FALSE(connection->TryDequeueOutgoingFrame(frame));
}

}  // namespace
}  // namespace Nuvero::Game::Testing::MapScriptTestFile

namespace Nuvero::Game::Testing::MapScriptTestFile {
namespace {

TEST(MapScriptTest, NoticeEventsCarryTheRestOfTheLineAsText) {
  const auto script = Tools::MapScript::Parse(
      "map 3\nsample minimal\n"
      "at 5 toast Bạn nhận được 1.500 Bạc\n"
      "at 6 topnotice Máy chủ bảo trì\n"
      "at 7 worldchat 1 Lan xin chào\n"
      "at 8 mobchat 5 Gừ gừ\n"
      "at 9 npcchat 0 Chào bạn nhỏ\n",
      {});
  ASSERT_EQ(script.worldEvents.size(), 5u);
  // Decodes the text that starts at a given offset. The offset is 3 right after the header, and 5
  // when a short id comes before the text.
  const auto text = [](const Bytes& frame, size_t at) {
    Game::DataReader reader(
        std::vector<uint8_t>(frame.begin() + static_cast<std::ptrdiff_t>(at), frame.end()));
    return reader.ReadUTF();
  };
  // [-106][u16 length][text]
  const Bytes& toast = script.worldEvents[0].frame;
  EXPECT_EQ(toast[0], static_cast<uint8_t>(-106));
  // The length field counts the payload alone, without the command byte and its own two bytes.
  EXPECT_EQ(toast.size() - 3, static_cast<size_t>(toast[1] << 8 | toast[2]));
  EXPECT_EQ(text(toast, 3), u"Bạn nhận được 1.500 Bạc");
  EXPECT_EQ(script.worldEvents[1].frame[0], static_cast<uint8_t>(-108));
  EXPECT_EQ(text(script.worldEvents[1].frame, 3), u"Máy chủ bảo trì");
  // [22][u16 length][s8 1][sender][text][s64 0][s32 0][s16 -1]
  const Bytes& chat = script.worldEvents[2].frame;
  EXPECT_EQ(chat[0], 22);
  EXPECT_EQ(chat[3], 1);
  // The fixed tail is 8 + 4 + 2 = 14 bytes. Comparing from the end avoids working out how long the
  // sender and the text are.
  EXPECT_EQ(Bytes(chat.end() - 14, chat.end()), (Bytes{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0xFF}));
  // [-12][u16 length][s16 5][text] and [-48][u16 length][s16 0][text]
  const Bytes& mob = script.worldEvents[3].frame;
  // The high length byte is written as 0, which holds while the payload stays below 256 bytes.
  EXPECT_EQ(Bytes(mob.begin(), mob.begin() + 5),
            (Bytes{static_cast<uint8_t>(-12), 0, static_cast<uint8_t>(mob.size() - 3), 0, 5}));
  EXPECT_EQ(text(mob, 5), u"Gừ gừ");
  const Bytes& npc = script.worldEvents[4].frame;
  EXPECT_EQ(Bytes(npc.begin(), npc.begin() + 5),
            (Bytes{static_cast<uint8_t>(-48), 0, static_cast<uint8_t>(npc.size() - 3), 0, 0}));
  EXPECT_EQ(text(npc, 5), u"Chào bạn nhỏ");
}

TEST(MapScriptTest, WorldEventsAreWrittenFromTheirLayouts) {
  const auto script = Tools::MapScript::Parse(
      "map 3\nsample minimal\n"
      "at 10 damage 7 700 1\n"
      "at 20 hp 0\n"
      "on 59 pickup 9 1002 4 25 3\n"
      "at 30 join 2001 Lan 900 400\n",
      {});
  ASSERT_EQ(script.worldEvents.size(), 4u);
  // [52][u16 7][s16 7][s32 700][bool 1]
  EXPECT_EQ(script.worldEvents[0].tick, 10);
  // 700 is 0x02BC, and the payload is 2 + 4 + 1 = 7 bytes.
  EXPECT_EQ(script.worldEvents[0].frame, (Bytes{52, 0, 7, 0, 7, 0, 0, 2, 0xBC, 1}));
  // [66][u16 length][s32 0][s16 0][s16 0][empty killer text]
  const Bytes& death = script.worldEvents[1].frame;
  // Stops the test before the iterator range below could run past a shorter frame.
  ASSERT_GT(death.size(), 11u);
  EXPECT_EQ(Bytes(death.begin(), death.begin() + 11),
            (Bytes{66, 0, static_cast<uint8_t>(death.size() - 3), 0, 0, 0, 0, 0, 0, 0, 0}));
  // [59][u16 23][s16 9][s32 1002][s16 4][bool 0][s64 0][s32 25][s16 3]
  EXPECT_EQ(script.worldEvents[2].tick, -1);
  EXPECT_EQ(script.worldEvents[2].answersCommand, 59);
  EXPECT_EQ(script.worldEvents[2].frame,
            (Bytes{59, 0, 23, 0, 9, 0, 0, 0x03, 0xEA, 0, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 25, 0, 3}));
  EXPECT_EQ(script.worldEvents[3].frame[0], static_cast<uint8_t>(-102));

  // Covers missing text, an id or a time that is not a number, an unknown event, a missing
  // argument and a flag other than 0 or 1.
  for (const char* bad : {"at 5 toast", "at 5 worldchat 1 Lan", "at 5 mobchat 5", "at 5 npcchat x hi",
                          "at x die 1", "at 5 explode 1", "on 3 damage 7", "at 5 damage 7 1 2"}) {
    SCOPED_TRACE(bad);
    EXPECT_THROW(Tools::MapScript::Parse(std::string("map 3\nsample minimal\n") + bad + "\n", {}),
                 std::runtime_error);
  }
}

TEST(MapScriptTest, ItemAndMoneyEventsAreWrittenFromTheirLayouts) {
  struct Case {
    const char* event;
    Bytes frame;
  };
  // [cmd][u16 length][payload]; an item record: s16 template, bool lock, s64 expiry, then s32
  // amount (or s8 element, s8 level and the empty text 00 00 00 for a worn item), s16 cell.
  const Bytes potion{0, 1, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 8, 0, 4};
  // The script writes an item as template/amount/cell with an optional expiry. "1/2/5/0" gives the
  // expiry as 0, while the potion's "1/8/4" leaves it out and gets -1, eight bytes of 0xFF.
  const Bytes expired{0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 5};
  // The "w" in place of an amount marks a worn item, so one byte each for element and level and
  // the empty text replace the four-byte amount. The record is 18 bytes where a stacked item takes
  // 17.
  const Bytes sword{0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 0, 0, 3};
  // Takes the head by value, so the shared item records are never changed and calls can be nested.
  const auto with = [](Bytes head, const Bytes& tail) {
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
  };
  // Lengths include the whole item records: bagitems holds a two-byte count and two records of 17,
  // so 36. Some events change shape with their arguments: "exp 5" sends 8 bytes and "exp 5 40"
  // sends 12, and "used" ends with a four-byte amount, a one-byte size or nothing.
  const std::vector<Case> cases{
      {"bagitems 1/8/4 1/2/5/0", with(with({120, 0, 36, 0, 2}, potion), expired)},
      {"bagitem 0/w/3", with({109, 0, 18}, sword)},
      {"bagslots", {static_cast<uint8_t>(-29), 0, 2, 0, 0}},
      {"bagremove 2 7", {10, 0, 5, 2, 0, 2, 0, 7}},
      {"split 1 6 7 3", {118, 0, 12, 0, 1, 0, 0, 0, 6, 0, 7, 0, 0, 0, 3}},
      {"sorted 1", {117, 0, 1, 1}},
      {"used 5 1 amount 0", {116, 0, 7, 0, 5, 1, 0, 0, 0, 0}},
      {"used 3 0 size 54", {116, 0, 5, 0, 3, 0, 0, 54}},
      {"used 12 1", {116, 0, 3, 0, 12, 1}},
      {"tobackup 20", {36, 0, 2, 0, 20}},
      {"unequip 44 21", {113, 0, 3, 44, 0, 21}},
      {"petunequip 1 22", {static_cast<uint8_t>(-116), 0, 3, 1, 0, 22}},
      {"frombackup 1 23", {37, 0, 3, 1, 0, 23}},
      {"equipsets", {35, 0, 2, 0, 0}},
      {"unexpand 2 30", {112, 0, 3, 2, 0, 30}},
      {"tochest 9 4", {115, 0, 4, 0, 9, 0, 4}},
      {"fromchest 5 30", {114, 0, 4, 0, 5, 0, 30}},
      {"baginfo 1000 1/8/4",
       with(with({static_cast<uint8_t>(-95), 0, 33, 0, 0, 0, 0, 0, 0, 3, 0xE8, 0, 1}, potion),
            {0, 0, 0, 0, 0, 0})},
      {"money 60 150 90", {static_cast<uint8_t>(-26), 0, 12, 0, 0, 0, 60, 0, 0, 0, 150, 0, 0, 0, 90}},
      {"moneylocked 1 2 3", {static_cast<uint8_t>(-27), 0, 12, 0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0, 3}},
      {"vangkhoa 3500 1", {93, 0, 9, 0, 0, 0, 0, 0, 0, 0x0D, 0xAC, 1}},
      {"bac 7", {90, 0, 9, 0, 0, 0, 0, 0, 0, 0, 7, 0}},
      {"expgain 321", {static_cast<uint8_t>(-81), 0, 4, 0, 0, 1, 0x41}},
      {"exp 5 40", {94, 0, 12, 0, 0, 0, 0, 0, 0, 0, 5, 0, 0, 0, 40}},
      {"exp 5", {94, 0, 8, 0, 0, 0, 0, 0, 0, 0, 5}},
      {"hoatluc 1400", {static_cast<uint8_t>(-23), 0, 4, 0, 0, 0x05, 0x78}},
      // "ab" is the charset string 02 2A 3C.
      {"itemoptions 10 ab", {static_cast<uint8_t>(-25), 0, 5, 0, 10, 2, 0x2A, 0x3C}},
  };
  for (const auto& c : cases) {
    // Names the script line in a failure, since every case fails at the same place in the source.
    SCOPED_TRACE(c.event);
    const auto script =
        Tools::MapScript::Parse(std::string("map 3\nsample minimal\nat 1 ") + c.event + "\n", {});
    ASSERT_EQ(script.worldEvents.size(), 1u);
    EXPECT_EQ(script.worldEvents[0].frame, c.frame);
  }
  // An item without its cell, an unknown word, a split with three of its four numbers and a
  // template that is not a number.
  for (const char* bad :
       {"at 5 bagitem 1/8", "at 5 used 1 0 weight 3", "at 5 split 1 2 3", "at 5 bagitems x/1/2"}) {
    SCOPED_TRACE(bad);
    EXPECT_THROW(Tools::MapScript::Parse(std::string("map 3\nsample minimal\n") + bad + "\n", {}),
                 std::runtime_error);
  }
}

TEST(MapScriptTest, ChatAndVoiceEventsAreWrittenFromTheirLayouts) {
  // "ab" is the charset string 02 2A 3C.
  const std::vector<std::pair<std::string, Bytes>> cases = {
      {"chat nearby ab ab", {21, 0, 6, 2, 0x2A, 0x3C, 2, 0x2A, 0x3C}},
      {"chat clan ab ab", {25, 0, 6, 2, 0x2A, 0x3C, 2, 0x2A, 0x3C}},
      {"chat system ab ab", {27, 0, 6, 2, 0x2A, 0x3C, 2, 0x2A, 0x3C}},
      {"chat cross ab ab", {static_cast<uint8_t>(-59), 0, 6, 2, 0x2A, 0x3C, 2, 0x2A, 0x3C}},
      {"privatechat ab ab ab", {28, 0, 9, 2, 0x2A, 0x3C, 2, 0x2A, 0x3C, 2, 0x2A, 0x3C}},
      // [-123][length][sub -33][int entity][bool to the clan][key]
      {"voice 7 1 ab",
       {static_cast<uint8_t>(-123), 0, 9, static_cast<uint8_t>(-33), 0, 0, 0, 7, 1, 2, 0x2A, 0x3C}},
  };
  for (const auto& [event, frame] : cases) {
    SCOPED_TRACE(event);
    const auto script =
        Tools::MapScript::Parse(std::string("map 3\nsample minimal\nat 1 ") + event + "\n", {});
    ASSERT_EQ(script.worldEvents.size(), 1u);
    EXPECT_EQ(script.worldEvents[0].frame, frame);
  }
  // An unknown channel, too few texts, an entity that is not a number, a flag of 2 and a missing
  // key must all be refused.
  for (const char* bad : {"at 5 chat shout ab x", "at 5 chat clan ab", "at 5 privatechat ab",
                          "at 5 voice x 1 ab", "at 5 voice 7 2 ab", "at 5 voice 7 1"}) {
    SCOPED_TRACE(bad);
    EXPECT_THROW(Tools::MapScript::Parse(std::string("map 3\nsample minimal\n") + bad + "\n", {}),
                 std::runtime_error);
  }
}

}  // namespace
}  // namespace Nuvero::Game::Testing::MapScriptTestFile
