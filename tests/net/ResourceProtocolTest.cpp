/*
 * Runs the client's resource download against a test server in the same process and checks the
 * frames it sends back, the files it caches and the loading bar. Each test starts logged in,
 * delivers -112 checks or -111 files and orders, and then reads what the client did. A delivery
 * returns only after the game thread has handled the frame, so the checks need no waits of their
 * own for its effects. Where a frame should cause no answer, a fonts check often follows it, and
 * its answer must be the first one found.
 */
#include <gtest/gtest.h>

#include "NetTestSupport.h"
#include "SessionTestSupport.h"
#include "core/DataWriter.h"
#include "core/TextUtils.h"
#include "data/CacheStore.h"
#include "data/DataCenter.h"
#include "game/GameScreen.h"
#include "game/GameSessionHooks.h"
#include "net/GameService.h"
#include "net/ServerMessageHandler.h"
#include "net/Session.h"
#include "support/CacheFiles.h"
#include "support/LocalHttpServer.h"
#include "testserver/ServerFrames.h"
#include "testserver/TestServer.h"
#include "ui/LoadingProgressBar.h"

namespace Nuvero::Game::Testing {
namespace {

using Tools::TestServer;
using Tools::ServerFrames::Plain;

// The client on a test server, past the handshake, the client information and the login.
class ResourceProtocolTest : public ::testing::Test, public SessionFixture {
 protected:
  // Both the wait in SetUp and the offset in SentAfterLogin rest on this number, so it has to
  // change with the frames a login writes.
  static constexpr size_t LoginFrames = 3;

  void SetUp() override {
    // The resource steps reach the game map through the game's session hooks.
    GameSessionHooks::Install();
    // The fixture's handler records the calls; the real handler behind it does the resource work
    // that the tests look at.
    handler->forward = std::make_shared<ServerMessageHandler>();
    DataCenter::GetInstance().ipServer = "127.0.0.1";
    DataCenter::GetInstance().portServer = server.Port();
    GameService::Login(u"", u"", 81, 131, false);
    ASSERT_TRUE(server.WaitForFrames(LoginFrames));
    ASSERT_TRUE(TickUntil([&] { return handler->Count("ok") == 1; }));
  }
  // The tests change the shared game screen's map and loading bar, which must not carry over into
  // the next test.
  void TearDown() override { GameScreen::ResetForTests(); }

  // Sends the frame, then a -28 marker, and ticks until the marker was handed
  // over: everything the frame caused on the game thread has run.
  void Deliver(const Bytes& frame) {
    // Counted before sending, so that markers of earlier deliveries don't end the wait: a second
    // delivery starts at 1 and waits for 2.
    const int before = handler->Count("-28");
    ASSERT_TRUE(server.Send(frame));
    ASSERT_TRUE(server.Send(Plain(-28, {})));
    ASSERT_TRUE(TickUntil([&] { return handler->Count("-28") == before + 1; }));
  }
  // The frames written after the login, raw.
  std::vector<Bytes> SentAfterLogin(size_t count) {
    // Waits for at least this many frames but returns all that have arrived, so a comparison with
    // a whole list also fails on a surplus frame.
    EXPECT_TRUE(server.WaitForFrames(LoginFrames + count));
    std::vector<Bytes> out;
    auto frames = server.Frames();
    for (size_t i = LoginFrames; i < frames.size(); ++i) out.push_back(frames[i].raw);
    return out;
  }

  TestServer server;
};

TEST_F(ResourceProtocolTest, FontCheckWithoutStoreFlagRequestsAllThenReportsStepFive) {
  // A sizes record follows, but with the flag off nothing of it is read.
  Deliver(Plain(-112, {5, 0, 1, 0, 0, 0, 9}));
  // 0x90 and 0x91 are -112 and -111 as unsigned bytes; a two-byte length and the payload follow.
  EXPECT_EQ(SentAfterLogin(2),
            (std::vector<Bytes>{B({0x90, 0x00, 0x01, 0x0D}), B({0x91, 0x00, 0x01, 0x05})}));
}

TEST_F(ResourceProtocolTest, EveryKindAsksForAllItsFilesAndItsLoadStep) {
  for (int sub = 5; sub <= 9; ++sub) Deliver(Plain(-112, B({sub})));
  std::vector<Bytes> expected;
  // Each request code is the check's sub-command plus 8, so 7 gives 15. Only the fonts report step
  // 5, the other kinds step 6.
  const int requestAll[] = {13, 14, 15, 16, 17};
  for (int i = 0; i < 5; ++i) {
    expected.push_back(B({0x90, 0x00, 0x01, requestAll[i]}));
    expected.push_back(B({0x91, 0x00, 0x01, i == 0 ? 5 : 6}));
  }
  EXPECT_EQ(SentAfterLogin(10), expected);
}

TEST_F(ResourceProtocolTest, UnknownCheckSubCommandSendsNothing) {
  // 4 and 10 lie just outside the known range of 5 to 9.
  Deliver(Plain(-112, {4}));
  Deliver(Plain(-112, {10}));
  Deliver(Plain(-112, {5}));
  // Only the fonts check answered.
  EXPECT_EQ(SentAfterLogin(2).front(), B({0x90, 0x00, 0x01, 0x0D}));
}

TEST_F(ResourceProtocolTest, StoredFontsRequestOnlyMissingOrResizedFilesThenTheLoadStep) {
  // With the flag on, the client reads the sizes and compares them with its cache instead of
  // asking for everything.
  DataCenter::GetInstance().downloadFontData = true;
  CacheStore::Write("font_1", Bytes{1, 2, 3});
  CacheStore::Write("font_2", Bytes{1, 2});
  // Three fonts of 5, 3 and 3 bytes: the first is missing, the third has another size.
  Deliver(Plain(-112, {5, 0, 3, 0, 0, 0, 5, 0, 0, 0, 3, 0, 0, 0, 3}));
  // A single file is asked for by its kind, 0 for fonts, and a two-byte index. Font 1 has the
  // announced 3 bytes and is left out; the load step comes after the last request.
  EXPECT_EQ(SentAfterLogin(3),
            (std::vector<Bytes>{B({0x90, 0x00, 0x03, 0x00, 0x00, 0x00}),
                                B({0x90, 0x00, 0x03, 0x00, 0x00, 0x02}), B({0x91, 0x00, 0x01, 0x05})}));
}

TEST_F(ResourceProtocolTest, TreeCheckRequestsByTreeIdNotByPosition) {
  DataCenter::GetInstance().downloadTreeData = true;
  CacheStore::Write("tree_40", Bytes{7});
  // Trees 300 (2 bytes) and 40 (1 byte, cached).
  Deliver(Plain(-112, {9, 0, 2, 0x01, 0x2C, 0, 0, 0, 2, 0, 40, 0, 0, 0, 1}));
  // 0x012C is 300. Tree records carry an id before the size, and a request by position would end
  // in 0 here.
  EXPECT_EQ(SentAfterLogin(2),
            (std::vector<Bytes>{B({0x90, 0x00, 0x03, 0x04, 0x01, 0x2C}), B({0x91, 0x00, 0x01, 0x06})}));
}

TEST_F(ResourceProtocolTest, SizesCountBeyondThePayloadIsSkippedAndTheSessionGoesOn) {
  DataCenter::GetInstance().downloadClientData = true;
  // The count 0x7FFF announces 32767 sizes, but only the four bytes of one follow.
  Deliver(Plain(-112, {7, 0x7F, 0xFF, 0, 0, 0, 1}));
  Deliver(Plain(-112, {5}));
  EXPECT_EQ(SentAfterLogin(2).front(), B({0x90, 0x00, 0x01, 0x0D}));
  EXPECT_TRUE(Session::GetInstance().IsConnected());
}

TEST_F(ResourceProtocolTest, MapFileIsStoredUnderItsIdAndRemembered) {
  // The two bytes after the sub-command are the map's id, and the rest of the payload is the file.
  Deliver(Plain(-111, {3, 0, 12, 'm', 'a', 'p'}));
  EXPECT_EQ(Tests::StoredCacheFile("arr_map_12"), (Bytes{'m', 'a', 'p'}));
  EXPECT_EQ(Session::GetInstance().lastReceivedArrMapId, 12);

  // An empty file is remembered but not stored.
  Deliver(Plain(-111, {3, 0, 13}));
  EXPECT_EQ(Session::GetInstance().lastReceivedArrMapId, 13);
  EXPECT_FALSE(Tests::StoredCacheFile("arr_map_13").has_value());
}

TEST_F(ResourceProtocolTest, BuildOrderBuildsOnlyTheMapLastReceived) {
  auto game = GameScreen::GetInstance();
  DataCenter::GetInstance().currentScreen = game;
  game->mapID = 13;
  Deliver(Plain(-111, {3, 0, 12, 1}));
  // The map on screen is 13 while the file received was for 12, so this order must build nothing;
  // the one after the change to 12 does.
  Deliver(Plain(-111, {4}));
  game->mapID = 12;
  Deliver(Plain(-111, {4}));
  // One build: the map reports step 4 once; the order itself sends nothing.
  EXPECT_EQ(SentAfterLogin(1), (std::vector<Bytes>{B({0x91, 0x00, 0x01, 0x04})}));
  // The data center is shared by the tests and would otherwise keep this screen as the current
  // one.
  DataCenter::GetInstance().currentScreen.reset();
}

TEST_F(ResourceProtocolTest, BuildOrderBeforeAnyMapFileBuildsTheCurrentMap) {
  DataCenter::GetInstance().currentScreen = GameScreen::GetInstance();
  // No map file came first, so there is no received id that the current map would have to match.
  Deliver(Plain(-111, {4}));
  EXPECT_EQ(SentAfterLogin(1), (std::vector<Bytes>{B({0x91, 0x00, 0x01, 0x04})}));
  DataCenter::GetInstance().currentScreen.reset();
}

TEST_F(ResourceProtocolTest, BuildOrderOutsideTheGameScreenBuildsNothing) {
  // The current screen was not set to the game screen, so the order has no map to build.
  Deliver(Plain(-111, {4}));
  Deliver(Plain(-112, {5}));
  EXPECT_EQ(SentAfterLogin(2).front(), B({0x90, 0x00, 0x01, 0x0D}));
}

TEST_F(ResourceProtocolTest, TreeAddressThatIsNotWebIsNeitherFetchedNorStoredAndDispatchResumes) {
  auto game = GameScreen::GetInstance();
  game->loadingBar = std::make_shared<LoadingProgressBar>(game.get());
  const int before = game->loadingBar->progress;
  // Tree 5 at "file:///etc/passwd".
  DataWriter payload;
  payload.WriteByte(1);
  payload.WriteShort(5);
  payload.WriteUTF(u"file:///etc/passwd");
  // The marker behind this frame is handled only if dispatch goes on, so a pause left standing
  // would already fail here.
  Deliver(Plain(-111, payload.ToByteArray()));
  EXPECT_FALSE(Tests::StoredCacheFile("tree_5").has_value());
  EXPECT_FALSE(Session::GetInstance().IsDispatchPaused());
  // The refused file still counts as a step, so the loading bar does not stand still.
  EXPECT_GT(game->loadingBar->progress, before);
}

TEST_F(ResourceProtocolTest, TreePictureIsStoredBeforeTheNextMessageIsHandled) {
  Tests::LocalHttpServer site;
  site.server().Get("/tree/5.png", [](const httplib::Request&, httplib::Response& response) {
    response.set_content("PNGDATA", "image/png");
  });
  site.Start();
  DataWriter payload;
  payload.WriteByte(1);
  payload.WriteShort(5);
  payload.WriteUTF(TextUtils::FromUtf8(site.Url("/tree/5.png")));
  std::optional<Bytes> storedWhenNextArrived;
  // The cache is read at the moment the marker is handled, not at the end of the test. A download
  // still running then would leave the value empty and fail the comparison.
  handler->onMessage = [&](Message& msg) {
    if (msg.cmd == -28) storedWhenNextArrived = Tests::StoredCacheFile("tree_5");
  };
  Deliver(Plain(-111, payload.ToByteArray()));
  EXPECT_EQ(storedWhenNextArrived, (Bytes{'P', 'N', 'G', 'D', 'A', 'T', 'A'}));
}

TEST_F(ResourceProtocolTest, UnknownLoadSubCommandOnlyAdvancesTheLoadingBar) {
  auto game = GameScreen::GetInstance();
  game->loadingBar = std::make_shared<LoadingProgressBar>(game.get());
  const int before = game->loadingBar->progress;
  // Sub-command 2 stores and sends nothing, yet it moves the bar; the fonts check afterwards shows
  // that no frame was written for it.
  Deliver(Plain(-111, {2}));
  EXPECT_GT(game->loadingBar->progress, before);
  Deliver(Plain(-112, {5}));
  EXPECT_EQ(SentAfterLogin(2).front(), B({0x90, 0x00, 0x01, 0x0D}));
}

}  // namespace
}  // namespace Nuvero::Game::Testing
