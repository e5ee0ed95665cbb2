/*
 * Feeds messages to the handlers that GeneralMessages registers and checks what they leave on the
 * game screen, in the walk path, in the cache and in the clock offset. Messages take one of two
 * routes, built by hand and dispatched directly, or sent by a local test server and passed on by
 * the session's handler; both end in the same CommandTable. The table, the screens and the clock
 * offset are shared by the whole process, so SetUp starts from an emptied table and TearDown puts
 * these back before the next test.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "../net/NetTestSupport.h"
#include "../net/SessionTestSupport.h"
#include "core/DataWriter.h"
#include "core/Message.h"
#include "core/UrlOpener.h"
#include "core/Utils.h"
#include "data/CacheStore.h"
#include "data/DataCenter.h"
#include "game/GameScreen.h"
#include "game/GeneralMessages.h"
#include "net/CommandTable.h"
#include "net/GameService.h"
#include "net/Session.h"
#include "screens/RestartScreen.h"
#include "support/CacheFiles.h"
#include "testserver/ServerFrames.h"
#include "testserver/TestServer.h"
#include "world/Character.h"
#include "world/MoveSmart.h"

namespace Nuvero::Game::Testing {
namespace {

using Tools::TestServer;
using Tools::ServerFrames::Plain;

// A -123 message as the dispatcher hands it over: `msg.cmd` the sub-command, the reader after it.
std::shared_ptr<Message> SubMessage(int8_t sub, const Bytes& rest) {
  // The cast keeps the bit pattern of the negative number, so sub-command -27 travels as the byte
  // 0xE5 in front of the body.
  Bytes payload{static_cast<uint8_t>(sub)};
  payload.insert(payload.end(), rest.begin(), rest.end());
  return std::make_shared<Message>(GeneralMessages::Family, payload);
}

class GeneralMessagesTest : public ::testing::Test, public SessionFixture {
 protected:
  void SetUp() override {
    // Emptying the table first means that the rows found later come from this one Register call;
    // the row list test depends on that.
    CommandTable::ResetForTests();
    GeneralMessages::Register(CommandTable::GetInstance());
    // Frames that arrive over a connection run through the same rows as the hand-built messages.
    handler->onMessage = [](Message& msg) { CommandTable::GetInstance().Dispatch(msg); };
  }
  void TearDown() override {
    CommandTable::ResetForTests();
    GameScreen::ResetForTests();
    // The cache wipe leaves a RestartScreen here and the clock message leaves an offset in
    // timeAdd; either would otherwise reach the next test.
    DataCenter::GetInstance().currentScreen.reset();
    Utils::timeAdd.store(0);
  }
  void Dispatch(int8_t sub, const Bytes& rest) {
    auto msg = SubMessage(sub, rest);
    // True says that a row took the message, not that its body was complete: the tests with
    // truncated bodies pass through here as well.
    EXPECT_TRUE(CommandTable::GetInstance().Dispatch(*msg));
  }
  // On the test server, logged in, until the frame and a -28 marker after it were handed over.
  void DeliverFromServer(TestServer& server, const Bytes& frame) {
    ASSERT_TRUE(LogInOn(server));
    ASSERT_TRUE(server.Send(frame));
    // The marker follows the tested frame on the same connection, so once it has been counted the
    // frame before it has been handled too. A failing ASSERT leaves only this helper, and the
    // calling test goes on to its own checks.
    ASSERT_TRUE(server.Send(Plain(-28, {})));
    ASSERT_TRUE(TickUntil([&] { return handler->Count("-28") == 1; }));
  }
};

TEST_F(GeneralMessagesTest, TheWalkOrderRoutesThePlayerToItsPoint) {
  Character::GetInstance()->SetXY(100, 200);
  Dispatch(-27, {0x01, 0x2C});  // y missing: nothing happens
  EXPECT_FALSE(MoveSmart::HasPath());
  // Two big-endian shorts: 0x012C is x = 300 and 0x00C8 is y = 200.
  Dispatch(-27, {0x01, 0x2C, 0x00, 0xC8});
  const auto& path = MoveSmart::GetPath();
  // The path begins where the player stands, at x = 100, and ends at the ordered point.
  ASSERT_EQ(path.size(), 2u);
  EXPECT_EQ(path[0]->cx, 100);
  EXPECT_EQ(path[1]->cx, 300);
  EXPECT_EQ(path[1]->cy, 200);
}

TEST_F(GeneralMessagesTest, EveryListedSubCommandHasARowAndNoOtherDoes) {
  // -125, -120, -75, -73, -72 and -58 are the character sheet's: the items area registers them;
  // -56 is the shops', and -33 (voice messages), -32 (party leader values) and -123 (reminders)
  // the social area's; -57 (reward events) and -55 (event information) the events area's; -69
  // (unlocked gem kinds), -39 and -38 (option refining), -16 (enchanting) and -13 to -10 (combine
  // and exchange previews and results) the crafting area's.
  const std::vector<int> rows = {-127, -126, -124, -122, -121, -119, -113, -112, -111, -109, -107,
                                 -105, -104, -85,  -80,  -79,  -78,  -77,  -70,  -67,  -61,  -60,
                                 -59,  -51,  -44,  -43,  -42,  -37,  -36,  -35,  -34,  -31,  -30,
                                 -29,  -27,  -25,  -24};
  // The counter is an int because an int8_t could never pass 127 and the loop would not end.
  for (int sub = -128; sub <= 127; ++sub) {
    const bool listed = std::find(rows.begin(), rows.end(), sub) != rows.end();
    EXPECT_EQ(CommandTable::GetInstance().IsRegistered(GeneralMessages::Family, static_cast<int8_t>(sub)),
              listed)
        << sub;
  }
}

TEST_F(GeneralMessagesTest, CacheWipeFromTheServerKeepsThePreservedRecordsAndRestarts) {
  TestServer server;
  const std::vector<std::string> kept = {"arr_acc", "arr_config", "arr_screen", "arr_server", "arr_binary"};
  const std::vector<std::string> wiped = {"arr_keys", "arr_map_7", "font_1", "tree_3"};
  // Both groups are written first, so a record missing afterwards was deleted by the wipe and one
  // still there was spared by it.
  for (const auto& key : kept) CacheStore::Write(key, Bytes{1});
  for (const auto& key : wiped) CacheStore::Write(key, Bytes{1});
  // 0x86 is sub-command -122 as an unsigned byte, sent without a body.
  DeliverFromServer(server, Plain(-123, {0x86}));
  for (const auto& key : kept) EXPECT_TRUE(Tests::StoredCacheFile(key).has_value()) << key;
  for (const auto& key : wiped) EXPECT_FALSE(Tests::StoredCacheFile(key).has_value()) << key;
  EXPECT_TRUE(std::dynamic_pointer_cast<RestartScreen>(DataCenter::GetInstance().currentScreen));
}

TEST_F(GeneralMessagesTest, ClockSyncFromTheServerSetsTheTimeOffset) {
  TestServer server;
  DataWriter payload;
  payload.WriteByte(-78);
  // The stamp lies one second ahead of the device. If the handler runs 40 ms later, the offset
  // comes out as 960.
  payload.WriteLong(Utils::DeviceTime() + 1000);
  DeliverFromServer(server, Plain(-123, payload.ToByteArray()));
  // The local clock has only moved on since the server's stamp was made.
  const int64_t offset = Utils::timeAdd.load();
  EXPECT_LE(offset, 1000);
  // The lower bound leaves a minute for login and delivery on a slow machine.
  EXPECT_GT(offset, 1000 - 60000);
}

TEST_F(GeneralMessagesTest, ActivityTimeFieldsAreEachOptional) {
  auto& game = *GameScreen::GetInstance();
  // 77 is a marker value: it must survive a message that ends before this field.
  game.timeHoatDong = 77;
  {
    LogCapture log;
    // Only the eight bytes of the start time, 0x03E8 = 1000. The next field finds no bytes left,
    // which is logged, and keeps its value.
    Dispatch(-80, {0, 0, 0, 0, 0, 0, 0x03, 0xE8});
    EXPECT_EQ(game.timeStartHoatDong, 1000);
    EXPECT_EQ(game.timeHoatDong, 77);
    EXPECT_EQ(
        log.CountContaining("[Nuvero-Handler] Gói tin cmd=-80 thiếu byte đọc timeHoatDong (cần 4, có 0)."),
        1);
  }
  // The full form: an eight-byte 5, a four-byte 9 and one flag byte.
  Dispatch(-80, {0, 0, 0, 0, 0, 0, 0, 5, 0, 0, 0, 9, 1});
  EXPECT_EQ(game.timeStartHoatDong, 5);
  EXPECT_EQ(game.timeHoatDong, 9);
  EXPECT_TRUE(game.isHoatDongTime);
}

TEST_F(GeneralMessagesTest, ChatColourWithTwoBytesConsumesOneAndChangesNothing) {
  auto& game = *GameScreen::GetInstance();
  game.chatTextColor = 0xFF00;
  game.chatColorPrefix = u"c1";
  game.timeChatColor = 42;
  // The end time takes four bytes, so two are too few. One byte is still consumed, and the three
  // fields set above keep their values.
  auto msg = SubMessage(-35, {1, 2});
  // Dispatched without the helper because the message itself is examined afterwards.
  CommandTable::GetInstance().Dispatch(*msg);
  EXPECT_EQ(msg->Available(), 1);
  EXPECT_EQ(game.timeChatColor, 42);
  EXPECT_EQ(game.chatTextColor, 0xFF00);

  // An end in the past drops the colour.
  Dispatch(-35, {0, 0, 0, 1});
  EXPECT_EQ(game.timeChatColor, 1);
  EXPECT_EQ(game.chatTextColor, -1);
  EXPECT_TRUE(game.chatColorPrefix.empty());
}

TEST_F(GeneralMessagesTest, SmallValuesLandOnTheGameScreen) {
  auto& game = *GameScreen::GetInstance();
  Dispatch(-107, {2});
  Dispatch(-79, {1});
  // This body holds two fields, the count 4 and then the done flag 1.
  Dispatch(-31, {4, 1});
  Dispatch(-25, {30});
  EXPECT_EQ(game.battlefieldSide, 2);
  EXPECT_TRUE(game.isTimeHoatDong);
  EXPECT_EQ(game.numTaskDoneKTNG, 4);
  EXPECT_TRUE(game.doneTaskKTNG);
  EXPECT_EQ(game.maxUpgradeGridItems, 30);
}

TEST_F(GeneralMessagesTest, ShortMessageIsLoggedAndDropped) {
  LogCapture log;
  const int64_t before = Utils::timeAdd.load();
  // Two bytes where the clock message reads an eight-byte long, so the offset must stay as it was.
  Dispatch(-78, {0, 1});
  EXPECT_EQ(log.CountContaining("tại OnSubCmdMessage cmd=-78"), 1);
  EXPECT_EQ(Utils::timeAdd.load(), before);
}

TEST_F(GeneralMessagesTest, OnlyWebAddressesFromTheServerOpen) {
  std::vector<std::string> opened;
  // The replacement records the addresses instead of starting a browser.
  UrlOpener::SetBrowserForTests([&opened](const std::string& url) { opened.push_back(url); });
  for (const std::u16string url : {u"javascript:alert(1)", u"file:///etc/passwd", u"https://example.org/a"}) {
    DataWriter payload;
    payload.WriteUTF(url);
    Dispatch(-121, payload.ToByteArray());
  }
  // Runs the work posted to the main thread while the recorder is still installed; an address
  // opened after the next line would miss the list.
  Engine::Platform::MainThread::ExecutePending();
  UrlOpener::SetBrowserForTests(nullptr);
  EXPECT_EQ(opened, (std::vector<std::string>{"https://example.org/a"}));
}

TEST_F(GeneralMessagesTest, PasswordChangedWithoutPasswordWindowSavesNothingAndIsLogged) {
  LogCapture log;
  // No password window has been set up here, so the handler's log line is the visible result.
  Dispatch(-124, {});
  EXPECT_EQ(log.CountContaining("cons: -124"), 1);
}

}  // namespace
}  // namespace Nuvero::Game::Testing
