/*
 * Runs the client's session against a test server on loopback and checks the bytes it sends, the
 * notices its handler gets and the ways a connection ends. A login sends three frames in a fixed
 * order: handshake, client information, login request. Network work goes on beside the test, so a
 * test waits for frames on the server's side and ticks the session until the handler has recorded
 * a call. Session and DataCenter are single shared objects, so the values a test sets there act on
 * whatever it runs next.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "NetTestSupport.h"
#include "SessionTestSupport.h"
#include "core/GamePaths.h"
#include "data/CacheStore.h"
#include "data/DataCenter.h"
#include "net/GameService.h"
#include "net/ServerConnection.h"
#include "net/Session.h"
#include "support/ManualClock.h"
#include "testserver/ServerFrames.h"
#include "testserver/TestServer.h"

namespace Nuvero::Game::Testing {
namespace {

using Tools::ClientFrameKind;
using Tools::TestServer;

class ConnectionTest : public ::testing::Test, public SessionFixture {
 protected:
  // The login call takes no address: host and port travel through the shared DataCenter, so they
  // must be set before it.
  void UseServer(int port) {
    DataCenter::GetInstance().ipServer = "127.0.0.1";
    DataCenter::GetInstance().portServer = port;
  }
  // Logs in with an empty user name and password on a new connection.
  void LoginOn(int port) {
    UseServer(port);
    GameService::Login(u"", u"", 81, 131, false);
  }
};

TEST_F(ConnectionTest, HandshakeThenClientInformationThenTheRequestQueuedWhileConnecting) {
  TestServer server;
  LoginOn(server.Port());
  // On loopback the connection may already stand by now.
  EXPECT_TRUE(Session::GetInstance().IsConnecting() || Session::GetInstance().IsConnected());
  ASSERT_TRUE(server.WaitForFrames(3));
  auto frames = server.Frames();

  EXPECT_EQ(frames[0].kind, ClientFrameKind::Plain);
  EXPECT_EQ(frames[0].cmd, -127);
  // The handshake ends with the device identifier: a 32-bit length and, on the
  // phone build, the storage folder path alone.
  const std::string path = ClientTypeSendTask::HideHomeFolder(
      Engine::Platform::GamePaths::ExternalStoragePath(), std::getenv("HOME") ? std::getenv("HOME") : "");
  const auto& handshake = frames[0].payload;
  // Without this check a short payload would put the start of the tail below before the payload
  // itself.
  ASSERT_GE(handshake.size(), path.size() + 4);
  std::vector<uint8_t> tail(handshake.end() - static_cast<std::ptrdiff_t>(path.size() + 4), handshake.end());
  // The upper two length bytes are written as zero, which holds for paths shorter than 65536
  // bytes.
  std::vector<uint8_t> expected{0, 0, static_cast<uint8_t>(path.size() >> 8),
                                static_cast<uint8_t>(path.size())};
  expected.insert(expected.end(), path.begin(), path.end());
  EXPECT_EQ(tail, expected);
  // The phone build must not create the install id that the desktop build keeps under this key.
  EXPECT_FALSE(CacheStore::ReadUTF("arr_binary").has_value());

  EXPECT_EQ(frames[1].cmd, -113);
  // Three header bytes and 30 of payload.
  EXPECT_EQ(frames[1].raw.size(), 33u);
  EXPECT_EQ(frames[1].payload.size(), 30u);

  EXPECT_EQ(frames[2].cmd, -123);
  EXPECT_EQ(frames[2].Sub(), -127);
  for (const auto& frame : frames) EXPECT_EQ(frame.connection, 0);

  ASSERT_TRUE(TickUntil([&] { return handler->Count("ok") == 1; }));
  EXPECT_TRUE(Session::GetInstance().IsConnected());
}

TEST(DeviceIdentifier, TheHomeFolderIsWrittenAsATilde) {
  struct Case {
    const char* path;
    const char* home;
    const char* sent;
  };
  // The folder is replaced just as a whole path part: /home/anna begins with the letters of
  // /home/ann and stays as it is. A slash at the end of the home folder makes no difference, and
  // an empty home or "/" replaces nothing.
  for (const Case& c :
       {Case{"/home/ann/.local/share/nuvero/", "/home/ann", "~/.local/share/nuvero/"},
        Case{"/home/ann/x/", "/home/ann/", "~/x/"}, Case{"/home/anna/x/", "/home/ann", "/home/anna/x/"},
        Case{"/tmp/nuvero/", "/home/ann", "/tmp/nuvero/"}, Case{"/tmp/x/", "", "/tmp/x/"},
        Case{"/tmp/x/", "/", "/tmp/x/"}}) {
    EXPECT_EQ(ClientTypeSendTask::HideHomeFolder(c.path, c.home), c.sent) << c.path << " " << c.home;
  }
}

TEST_F(ConnectionTest, TheDesktopIdentifierAddsTheInstallFolderAndAKeptInstallId) {
  Engine::Platform::GamePaths::SetPlatform(Engine::Platform::GamePaths::Platform::Desktop);
  const std::u16string first = ClientTypeSendTask::DeviceIdentifier();
  const std::u16string second = ClientTypeSendTask::DeviceIdentifier();
  // The platform is a global setting, put back before the first assertion that could leave the
  // test early.
  Engine::Platform::GamePaths::SetPlatform(Engine::Platform::GamePaths::Platform::Android);
  std::optional<std::u16string> id = CacheStore::ReadUTF("arr_binary");
  ASSERT_TRUE(id.has_value());
  ASSERT_EQ(id->size(), 15u);
  EXPECT_TRUE(first.ends_with(u"C:\\Nuvero\\" + *id));
  // The second call must find the stored id again and not make a new one.
  EXPECT_EQ(second, first);
  // The folder's 10 characters and the id's 15 make 25, and find gives the first match, so no
  // other "C:" stands earlier in the text.
  EXPECT_EQ(first.find(u"C:"), first.size() - 25);
}

TEST_F(ConnectionTest, LoginRequestBytesForAnEmptyUserNameAndPassword) {
  TestServer server;
  LoginOn(server.Port());
  ASSERT_TRUE(server.WaitForFrames(3));
  // -123 with 16 payload bytes: sub-command -127, two empty texts (00 00 00
  // each), version 81, version 131, not a re-login.
  const std::vector<uint8_t> expected{0x85, 0x00, 0x10, 0x81, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
                                      0x00, 0x00, 0x00, 0x51, 0x00, 0x00, 0x00, 0x83, 0x00};
  EXPECT_EQ(server.Frames()[2].raw, expected) << Tools::ToHex(server.Frames()[2].raw);
}

TEST_F(ConnectionTest, ClientInformationFieldsInOrder) {
  DataCenter& data = DataCenter::GetInstance();
  data.treoChoIndex = 1;
  data.typeOS = 2;
  data.widthScreen = 960;
  data.heightScreen = 540;
  data.typeArr = 3;
  data.dataVersion1 = 11;
  data.dataVersion2 = 12;
  data.dataVersion3 = 13;
  data.dataVersion4 = 14;
  TestServer server;
  LoginOn(server.Port());
  ASSERT_TRUE(server.WaitForFrames(2));
  // After the three header bytes come 1 and 2, then 03 C0 for 960 and 02 1C for 540. The last data
  // versions are not in numeric order: 11, 12, 14, 13. The four differ, so a swapped pair shows up
  // here.
  const std::vector<uint8_t> expected{0x8F, 0x00, 0x1E, 0x01, 0x02, 0x03, 0xC0, 0x02, 0x1C, 0x04, 0x02,
                                      0x00, 0x51, 0x00, 0x83, 0x03, 0x00, 0x00, 0x00, 0x0B, 0x00, 0x00,
                                      0x00, 0x0C, 0x00, 0x00, 0x00, 0x0E, 0x00, 0x00, 0x00, 0x0D, 0x02};
  EXPECT_EQ(server.Frames()[1].raw, expected) << Tools::ToHex(server.Frames()[1].raw);
}

TEST_F(ConnectionTest, ServerMessagesReachTheHandlerAfterTheConnectNotice) {
  TestServer server;
  // The server sends -28 as soon as the login request, -123 with sub-command -127, arrives. The
  // handler must still hear "ok" first.
  server.AddRule({-123, -127, Tools::ServerFrames::Plain(-28, {1, 2})});
  LoginOn(server.Port());
  ASSERT_TRUE(TickUntil([&] { return handler->calls.size() >= 2; }));
  EXPECT_EQ(handler->calls, (std::vector<std::string>{"ok", "-28"}));
}

TEST_F(ConnectionTest, AKickClosesTheConnectionAndReachesTheHandlerOnce) {
  TestServer server;
  LoginOn(server.Port());
  ASSERT_TRUE(server.WaitForFrames(3));
  ASSERT_TRUE(TickUntil([&] { return handler->Count("ok") == 1; }));

  ASSERT_TRUE(server.Send(Tools::ServerFrames::Kick()));
  ASSERT_TRUE(TickUntil([&] { return handler->Count("lost") == 1; }));
  EXPECT_FALSE(Session::GetInstance().IsConnected());
  EXPECT_TRUE(server.WaitForClientClosed(0));
  // Further ticks would bring out a second "lost", or any message still waiting.
  for (int tick = 0; tick < 10; ++tick) Session::DispatchPendingMessages();
  EXPECT_EQ(handler->calls, (std::vector<std::string>{"ok", "lost"}));
}

TEST_F(ConnectionTest, AWrongPortGivesOnlyOnConnectionFail) {
  // The probe is gone at the end of the inner scope, which leaves a port number where no server
  // should be listening.
  int closedPort;
  {
    TestServer probe;
    closedPort = probe.Port();
  }
  LoginOn(closedPort);
  ASSERT_TRUE(TickUntil([&] { return !handler->calls.empty(); }));
  // The extra ticks show that neither "ok" nor "lost" follows the failure.
  for (int tick = 0; tick < 10; ++tick) Session::DispatchPendingMessages();
  EXPECT_EQ(handler->calls, (std::vector<std::string>{"fail"}));
}

TEST_F(ConnectionTest, ARequestWhileNotConnectedSendsNothing) {
  EXPECT_NO_THROW(GameService::Logout());
  EXPECT_FALSE(Session::GetInstance().IsConnected());
  EXPECT_EQ(Session::GetInstance().CurrentConnection(), nullptr);
}

TEST_F(ConnectionTest, RequestBuildersWriteTheirLayouts) {
  TestServer server;
  LoginOn(server.Port());
  ASSERT_TRUE(TickUntil([&] { return handler->Count("ok") == 1; }));
  GameService::Logout();
  GameService::SelectCharacter(3);
  GameService::OpenFeatureFromIcon(7);
  const uint8_t raw[] = {1, 2};
  GameService::SendRaw(5, u"", raw);
  // Three frames of the login and the four requests above, so those start at index 3.
  ASSERT_TRUE(server.WaitForFrames(7));
  auto frames = server.Frames();
  EXPECT_EQ(frames[3].raw, (std::vector<uint8_t>{0x85, 0x00, 0x01, 0x82}));
  EXPECT_EQ(frames[4].raw, (std::vector<uint8_t>{0x86, 0x00, 0x02, 0x81, 0x03}));
  EXPECT_EQ(frames[5].raw, (std::vector<uint8_t>{0x7A, 0x00, 0x06, 0x07, 0x00, 0x00, 0x00, 0x00, 0x00}));
  EXPECT_EQ(frames[6].raw, (std::vector<uint8_t>{0x05, 0x00, 0x02, 0x01, 0x02}));
}

TEST_F(ConnectionTest, CloseWhileTheHandlerKeepsTheConnectionOnlyWarnsUnlessLoggingOut) {
  TestServer server;
  LoginOn(server.Port());
  ASSERT_TRUE(TickUntil([&] { return handler->Count("ok") == 1; }));
  // With keepOpen set, Close leaves the connection standing and the handler hears nothing. The
  // logging-out flag overrides that, so the calls at the end hold a single "lost".
  handler->keepOpen = true;
  Session::GetInstance().Close();
  EXPECT_TRUE(Session::GetInstance().IsConnected());

  DataCenter::GetInstance().isLoggingOut = true;
  Session::GetInstance().Close();
  EXPECT_FALSE(Session::GetInstance().IsConnected());
  EXPECT_EQ(handler->calls, (std::vector<std::string>{"ok", "lost"}));
}

// Bytes that announce a frame longer than what follows: the rest never comes, the server's later
// frames would be read as its payload.
TEST_F(ConnectionTest, AFrameIncompleteForThirtySecondsEndsTheConnectionAsLost) {
  // The clock is moved by hand, so the stall limit passes without real waiting.
  Tests::ManualClock clock;
  LogCapture log;
  TestServer server;
  ASSERT_TRUE(LogInOn(server));
  auto connection = Session::GetInstance().CurrentConnection();
  // 0x7FF0 announces 32752 payload bytes, but the 64 sent here hold 61 of them. The -28 frame sent
  // next is swallowed as payload too, which is why it is missing from the calls at the end.
  Bytes junk = B({0x05, 0x7F, 0xF0});
  for (int i = 0; junk.size() < 64; ++i) junk.push_back(static_cast<uint8_t>(i * 37));
  ASSERT_TRUE(server.Send(junk));
  ASSERT_TRUE(server.Send(Tools::ServerFrames::Plain(-28, {1, 2})));
  // The frame must have begun before the clock moves: a start time taken after the advance would
  // make the stall look shorter than it is.
  ASSERT_TRUE(TickUntil([&] { return connection->FrameStartedAt() != ServerConnection::NoFrameInProgress; }));
  // One millisecond under the limit the connection still stands; the next one reaches the limit
  // exactly, and that is enough to end it.
  clock.Advance(std::chrono::milliseconds(Session::FrameStallMillis - 1));
  for (int tick = 0; tick < 3; ++tick) Session::DispatchPendingMessages();
  EXPECT_TRUE(Session::GetInstance().IsConnected());
  clock.Advance(std::chrono::milliseconds(1));
  Session::DispatchPendingMessages();
  EXPECT_FALSE(Session::GetInstance().IsConnected());
  EXPECT_TRUE(server.WaitForClientClosed(0));
  for (int tick = 0; tick < 10; ++tick) Session::DispatchPendingMessages();
  EXPECT_EQ(handler->calls, (std::vector<std::string>{"ok", "lost"}));
  EXPECT_EQ(log.CountContaining("Frame chưa nhận đủ"), 1);
}

// A frame whose announced length passes the cap is not read at all: the connection ends at once.
TEST_F(ConnectionTest, AFrameLongerThanTheCapEndsTheConnectionAsLost) {
  // The last four bytes of each head are the length: 2147483647, then 33554433, which is one more
  // than 32 MiB, then a value that is -16 when read as signed.
  for (const Bytes& head : {B({0x80, 0x05, 0x7F, 0xFF, 0xFF, 0xFF}), B({0xB0, 0x05, 0x02, 0x00, 0x00, 0x01}),
                            B({0x80, 0x05, 0xFF, 0xFF, 0xFF, 0xF0})}) {
    // The round before ended its connection, so each one starts from a fresh session. The handler
    // is new as well, so its list of calls starts empty.
    Session::ResetForTests();
    handler = std::make_shared<RecordingHandler>();
    Session::GetInstance().handler = handler;
    LogCapture log;
    TestServer server;
    ASSERT_TRUE(LogInOn(server));
    ASSERT_TRUE(server.Send(head));
    // No payload follows and no clock is moved, so the length alone must end the connection.
    ASSERT_TRUE(TickUntil([&] { return handler->Count("lost") == 1; }));
    EXPECT_EQ(handler->calls, (std::vector<std::string>{"ok", "lost"}));
    EXPECT_EQ(log.CountContaining("không đọc. Đóng kết nối."), 1);
  }
}

}  // namespace
}  // namespace Nuvero::Game::Testing
