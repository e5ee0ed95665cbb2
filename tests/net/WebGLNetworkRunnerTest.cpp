/*
 * Drives the browser network path from end to end through Session, with sockets held in memory and
 * a clock that stands still unless a test moves it. A test connects, feeds bytes or a new state
 * into its MemoryByteSockets entry, then resumes the routines; the runner cuts the bytes into
 * frames, and the result shows in the handler's list of calls, the bytes sent and the captured
 * log. The frame-cutting tests skip Session and call the runner on a bare socket. The last test
 * puts the real sockets and clock back and talks to a local server.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "SessionTestSupport.h"
#include "core/Errors.h"
#include "core/Routine.h"
#include "core/WebGLBridge.h"
#include "net/GameService.h"
#include "net/WebGLNetworkRunner.h"
#include "platform/ByteSockets.h"
#include "platform/Log.h"
#include "platform/MemoryByteSockets.h"
#include "testserver/ClientFrameSplitter.h"
#include "testserver/ServerFrames.h"
#include "testserver/TestServer.h"

namespace Nuvero::Game::Testing {
namespace {

using Engine::Platform::ByteSockets;
using Engine::Platform::Log;
using Engine::Platform::LogLevel;
using Engine::Platform::MemoryByteSockets;
using Engine::Platform::WebGLBridge;
namespace ServerFrames = Tools::ServerFrames;

// The browser path switched on, with sockets in memory and a clock the test moves.
class WebGLRunnerTest : public ::testing::Test, public SessionFixture {
 protected:
  // The global hooks must be in place before a test body runs, since Connect makes its socket at
  // once. The clock and sink lambdas point to this fixture.
  void SetUp() override {
    WebGLBridge::IsWebGLRuntime = true;
    ByteSockets::SetCurrent(sockets);
    RoutineScheduler::SetClockForTests([this] { return now; });
    // The line arrives as a view, so a copy is kept. The old sink is remembered because TearDown
    // must put it back before the fixture that the lambda points to is gone.
    previousSink = Log::SetSink([this](LogLevel, std::string_view line) { log.emplace_back(line); });
  }
  // The runner and the bridge are reset while the in-memory sockets are still installed; the
  // sockets go last.
  void TearDown() override {
    Log::SetSink(previousSink);
    WebGLNetworkRunner::ResetForTests();
    WebGLBridge::ResetForTests();
    ByteSockets::SetCurrent(nullptr);
  }
  WebGLNetworkRunner& Runner() { return WebGLNetworkRunner::EnsureCreated(); }
  // One rendered frame and one game tick.
  void Frame() {
    // The routines run before the dispatch, so a message they leave pending still reaches the
    // handler within the same frame.
    RoutineScheduler::ResumeAll();
    Session::DispatchPendingMessages();
  }
  // Connects and opens the socket; returns its id once the greeting went out.
  int32_t ConnectOpen() {
    Session::GetInstance().Connect("127.0.0.1", 2907);
    // Connect has made its socket by the time it returns, so the last id belongs to this
    // connection. The socket must be open before the frame below, in which the runner sends its
    // greeting.
    const int32_t id = sockets->LastId();
    sockets->SetState(id, ByteSockets::Open);
    Frame();
    return id;
  }
  bool Logged(const std::string& part) const {
    for (const auto& line : log)
      if (line.find(part) != std::string::npos) return true;
    return false;
  }

  std::shared_ptr<MemoryByteSockets> sockets = std::make_shared<MemoryByteSockets>();
  // Seconds, as the scheduler's clock reads them.
  double now = 0;
  std::vector<std::string> log;
  Log::Sink previousSink;
};

TEST_F(WebGLRunnerTest, NextFrameSizeFromTheWaitingHeader) {
  struct Case {
    std::vector<uint8_t> waiting;
    bool known;
    int32_t size;
  };
  // Each row is the bytes waiting, whether they settle the size, and the size of the whole frame
  // with its header. A plain header is a command and a two-byte length: 05 01 00 gives 256 + 3 =
  // 259. After 80 or B0 come one more byte and a four-byte length: 00 00 01 00 gives 256 + 6 =
  // 262. After 7B the second byte chooses between 3 and 9 bytes, but the answer waits for the
  // third. AA and AC have fixed sizes, known from the command alone.
  const Case cases[] = {
      {{}, false, 0},
      {{0x7B, 0xC6}, false, 0},
      {{0x7B, 0xC6, 0x05}, true, 3},
      {{0x7B, 0x01, 0x02}, true, 9},
      {{0x80, 0x05, 0x00, 0x00, 0x00}, false, 0},
      {{0x80, 0x05, 0x00, 0x00, 0x01, 0x00}, true, 262},
      {{0xB0, 0x05, 0x00, 0x00, 0x00, 0x0A, 0x78}, true, 16},
      {{0x80, 0x05, 0x02, 0x00, 0x00, 0x00}, true, 33554438},
      {{0xAA}, true, 1},
      {{0xAC}, true, 9},
      {{0xB1, 0x00, 0x02, 0x00}, false, 0},
      {{0xB1, 0x00, 0x02, 0x00, 0x07}, true, 12},
      {{0x05, 0x01}, false, 0},
      {{0x05, 0x01, 0x00}, true, 259},
      {{0xFF, 0xFF, 0xFF}, true, 65538},
  };
  for (const auto& c : cases) {
    const int32_t id = sockets->CreateSocket("ws://x/ws-game");
    sockets->Receive(id, c.waiting);
    // Starts at -1 so that the 0 expected for an unknown size proves that the call wrote it.
    int32_t size = -1;
    EXPECT_EQ(Runner().TryInspectNextFrameSize(id, size), c.known) << Tools::ToHex(c.waiting);
    EXPECT_EQ(size, c.size) << Tools::ToHex(c.waiting);
  }
}

// The length 02 00 00 01 is 33554433, one more than the largest length accepted in the table
// above. The size query throws, while the buffered check answers false for the same bytes.
TEST_F(WebGLRunnerTest, ALengthAboveTheCapIsInvalidDataAndNeverACompleteFrame) {
  const int32_t id = sockets->CreateSocket("ws://x/ws-game");
  sockets->Receive(id, {0xB0, 0x05, 0x02, 0x00, 0x00, 0x01});
  int32_t size = 0;
  EXPECT_THROW(Runner().TryInspectNextFrameSize(id, size), InvalidDataException);
  EXPECT_FALSE(Runner().HasCompleteFrameBuffered(id));
}

TEST_F(WebGLRunnerTest, AFrameSplitOverManyReadsIsTakenOnlyWhenWhole) {
  const int32_t id = sockets->CreateSocket("ws://x/ws-game");
  const auto frame = ServerFrames::Plain(-29, {1, 2, 3, 4});
  std::vector<uint8_t> read;
  // The frame has 3 header bytes and 4 of payload, so the first six bytes, sent one by one, must
  // each leave it incomplete and unread.
  for (size_t i = 0; i + 1 < frame.size(); ++i) {
    sockets->Receive(id, {frame[i]});
    EXPECT_FALSE(Runner().HasCompleteFrameBuffered(id)) << i;
    EXPECT_FALSE(Runner().TryReadCompleteFrame(id, read)) << i;
  }
  // The last byte arrives together with a one-byte frame. The first read must take exactly 7 bytes
  // and leave AA for the second, after which nothing remains.
  sockets->Receive(id, {frame.back(), 0xAA});
  EXPECT_TRUE(Runner().TryReadCompleteFrame(id, read));
  EXPECT_EQ(read, frame);
  EXPECT_TRUE(Runner().TryReadCompleteFrame(id, read));
  EXPECT_EQ(read, std::vector<uint8_t>{0xAA});
  EXPECT_FALSE(Runner().TryReadCompleteFrame(id, read));
}

TEST_F(WebGLRunnerTest, AShortReadOfAKnownFrameIsTheEndOfTheStream) {
  const int32_t id = sockets->CreateSocket("ws://x/ws-game");
  sockets->Receive(id, ServerFrames::Plain(-29, {1, 2, 3, 4}));
  // All 7 bytes are waiting, so the frame counts as complete, but a read hands over at most 3.
  // That is an error, unlike a frame still on its way, which only gives false.
  sockets->SetReadLimit(id, 3);
  std::vector<uint8_t> read;
  EXPECT_THROW(Runner().TryReadCompleteFrame(id, read), EndOfStreamException);
}

TEST_F(WebGLRunnerTest, GreetsWhenOpenThenSendsQueuedRequestsAndDispatchesAnswers) {
  Session::GetInstance().Connect("127.0.0.1", 2907);
  const int32_t id = sockets->LastId();
  ASSERT_GT(id, 0);
  EXPECT_EQ(sockets->Get(id).url, "ws://127.0.0.1:2907/ws-game");
  GameService::Login(u"", u"", 81, 131, false);  // queued while connecting
  // While the socket is still connecting, the frame must send nothing: the login stays queued,
  // because the handshake has to go out first.
  Frame();
  EXPECT_TRUE(sockets->Get(id).sent.empty());
  EXPECT_TRUE(Session::GetInstance().IsConnecting());

  sockets->SetState(id, ByteSockets::Open);
  Frame();
  auto sent = sockets->Get(id).sent;
  ASSERT_EQ(sent.size(), 3u);
  EXPECT_EQ(static_cast<int8_t>(sent[0][0]), -127);  // handshake
  EXPECT_EQ(static_cast<int8_t>(sent[1][0]), -113);  // client information
  EXPECT_EQ(static_cast<int8_t>(sent[2][0]), -123);  // the login request queued while connecting
  EXPECT_TRUE(Session::GetInstance().IsConnected());
  EXPECT_EQ(handler->calls, (std::vector<std::string>{"ok"}));

  // An answer split over two frames, then a movement point and a batch in one piece.
  const auto answer = ServerFrames::Plain(-29, {7, 8, 9});
  // Two of the answer's six bytes do not even complete its header, so the handler still has only
  // "ok" after the next frame.
  sockets->Receive(id, {answer.begin(), answer.begin() + 2});
  Frame();
  EXPECT_EQ(handler->calls.size(), 1u);
  sockets->Receive(id, {answer.begin() + 2, answer.end()});
  auto batch = ServerFrames::Batch({ServerFrames::Plain(12, {1}), ServerFrames::Plain(13, {2})});
  sockets->Receive(id, batch);
  RoutineScheduler::ResumeAll();  // the runner dispatches what it read in the same frame
  EXPECT_EQ(handler->calls, (std::vector<std::string>{"ok", "-29", "12", "13"}));
}

TEST_F(WebGLRunnerTest, OnePassReadsAtMost2048Frames) {
  const int32_t id = ConnectOpen();
  std::vector<uint8_t> burst;
  for (int i = 0; i < 3000; ++i) {
    // The payload byte wraps round after 255; only the number of frames matters here.
    const auto frame = ServerFrames::Plain(-29, {static_cast<uint8_t>(i)});
    burst.insert(burst.end(), frame.begin(), frame.end());
  }
  sockets->Receive(id, burst);
  RoutineScheduler::ResumeAll();
  // The first pass stops at 2048 and leaves the other 952 frames in the socket; the second pass
  // takes them, which makes 3000.
  EXPECT_EQ(handler->Count("-29"), 2048);
  RoutineScheduler::ResumeAll();
  EXPECT_EQ(handler->Count("-29"), 3000);
}

TEST_F(WebGLRunnerTest, APassStopsWhenItsTimeBudgetIsSpent) {
  const int32_t id = ConnectOpen();
  // Each message handled moves the clock by 50 ms. Nothing else here moves it, so reading the
  // frames takes no time by this clock.
  handler->onMessage = [this](Message&) { now += 0.050; };
  for (int i = 0; i < 3; ++i) sockets->Receive(id, ServerFrames::Plain(-29, {1}));
  RoutineScheduler::ResumeAll();
  // Read in one pass and dispatched together, the three take one pass; the next waits.
  EXPECT_EQ(handler->Count("-29"), 3);
  sockets->Receive(id, ServerFrames::Plain(-29, {1}));
  sockets->Receive(id, ServerFrames::Plain(-29, {1}));
  RoutineScheduler::ResumeAll();
  EXPECT_EQ(handler->Count("-29"), 5);
}

TEST_F(WebGLRunnerTest, AServerCloseStillDeliversTheWholeFrameBufferedBeforeIt) {
  const int32_t id = ConnectOpen();
  sockets->Receive(id, ServerFrames::Plain(-29, {1}));
  sockets->Receive(id, {0x05, 0x00});  // the start of a frame that never comes
  // The close comes after the bytes, so the runner meets a closed socket that still holds one
  // whole frame and two bytes of another. The whole one must reach the handler before "lost"; the
  // rest is dropped.
  sockets->SetState(id, ByteSockets::Closed);
  Frame();
  Frame();
  EXPECT_EQ(handler->calls, (std::vector<std::string>{"ok", "-29", "lost"}));
  EXPECT_TRUE(Logged("WebSocket đã đóng từ phía máy chủ (state=3)"));
  EXPECT_FALSE(Session::GetInstance().IsConnected());
}

TEST_F(WebGLRunnerTest, TheKickByteClosesTheConnection) {
  const int32_t id = ConnectOpen();
  sockets->Receive(id, ServerFrames::Kick());
  Frame();
  Frame();
  EXPECT_FALSE(Session::GetInstance().IsConnected());
  EXPECT_EQ(handler->calls, (std::vector<std::string>{"ok", "lost"}));
  EXPECT_TRUE(sockets->Get(id).closedByClient);
  // The connection's routine must have ended too, not just the socket.
  EXPECT_EQ(RoutineScheduler::RunningCount(), 0u);
}

// Whatever goes wrong on an open connection, the outcome is the same: the cause is logged, the
// client closes the socket and the handler hears "lost" once.
TEST_F(WebGLRunnerTest, FailuresCloseTheConnection) {
  struct Case {
    const char* name;
    std::function<void(MemoryByteSockets&, int32_t id)> act;
    const char* logged;
  };
  const Case cases[] = {
      {"announced length above the cap",
       [](MemoryByteSockets& t, int32_t id) {
         t.Receive(id, {0x80, 0x05, 0x02, 0x00, 0x00, 0x01});
       },
       "Invalid WebGL large/compressed frame length: 33554433"},
      {"short read mid-frame",
       [](MemoryByteSockets& t, int32_t id) {
         // The limit is set before the bytes arrive. The frame needs 3 + 3 = 6 bytes and the read
         // yields 2, the two numbers in the expected log line.
         t.SetReadLimit(id, 2);
         t.Receive(id, ServerFrames::Plain(-29, {1, 2, 3}));
       },
       "Expected 6 bytes from WebGL socket, got 2."},
      {"failed send",
       [](MemoryByteSockets& t, int32_t id) {
         t.SetFailSends(id, true);
         GameService::RequestResourceFile(0, 1);
       },
       "Gửi gói tin qua WebSocket thất bại"},
  };
  // The cases share one Session, so each must leave it able to connect again. The lists are
  // cleared before ConnectOpen, which is why "ok" comes first each time.
  for (const auto& c : cases) {
    handler->calls.clear();
    log.clear();
    const int32_t id = ConnectOpen();
    c.act(*sockets, id);
    Frame();
    Frame();
    EXPECT_EQ(handler->calls, (std::vector<std::string>{"ok", "lost"})) << c.name;
    EXPECT_TRUE(Logged(c.logged)) << c.name;
    EXPECT_TRUE(sockets->Get(id).closedByClient) << c.name;
  }
}

TEST_F(WebGLRunnerTest, ASocketThatNeverOpensTimesOutAfter30Seconds) {
  Session::GetInstance().Connect("127.0.0.1", 2907);
  const int32_t id = sockets->LastId();
  // The attempt began at 0, so this is exactly 30 seconds, which is not yet too long; only a later
  // time ends it.
  now = 30.0;
  Frame();
  EXPECT_TRUE(Session::GetInstance().IsConnecting());
  now = 30.5;
  Frame();
  Frame();
  EXPECT_EQ(handler->calls, (std::vector<std::string>{"fail"}));
  EXPECT_TRUE(Logged("[Nuvero-WebGL] Kết nối WebSocket tới 'ws://127.0.0.1:2907/ws-game' TIMEOUT sau 30s!"));
  EXPECT_TRUE(sockets->Get(id).closedByClient);
}

TEST_F(WebGLRunnerTest, ARefusedOrFailedSocketFailsTheConnection) {
  // A refused socket has no state to watch, and the failure is reported within one frame.
  sockets->RefuseNextSocket();
  Session::GetInstance().Connect("127.0.0.1", 2907);
  Frame();
  EXPECT_EQ(handler->calls, (std::vector<std::string>{"fail"}));

  handler->calls.clear();
  Session::GetInstance().Connect("127.0.0.1", 2907);
  // State 4 is not Closed, which the log prints as 3. A socket that gets there before opening
  // counts as a failed connection, so the handler hears "fail" and not "lost".
  sockets->SetState(sockets->LastId(), 4);
  Frame();
  Frame();
  EXPECT_EQ(handler->calls, (std::vector<std::string>{"fail"}));
  EXPECT_TRUE(Logged("Kết nối WebSocket thất bại tới 'ws://127.0.0.1:2907/ws-game' (state=4)."));
}

// The second Connect takes over before the first socket opens. The first is closed without "fail"
// or "lost", which would otherwise look like news of the new attempt, and only the new attempt's
// routine is left running.
TEST_F(WebGLRunnerTest, AConnectionReplacedWhileOpeningEndsQuietly) {
  Session::GetInstance().Connect("127.0.0.1", 2907);
  const int32_t first = sockets->LastId();
  Session::GetInstance().Connect("127.0.0.1", 2907);
  Frame();
  EXPECT_TRUE(sockets->Get(first).closedByClient);
  EXPECT_TRUE(handler->calls.empty());
  EXPECT_EQ(RoutineScheduler::RunningCount(), 1u);
}

TEST_F(WebGLRunnerTest, WithoutTheBrowserSwitchNoSocketIsMade) {
  WebGLBridge::IsWebGLRuntime = false;
  EXPECT_EQ(WebGLBridge::CreateSocket("ws://127.0.0.1:1/ws-game"), -1);
  // With the switch off, any id reads as 3, the value of a closed socket, and the installed
  // in-memory sockets are never asked.
  EXPECT_EQ(WebGLBridge::GetSocketState(1), 3);
  EXPECT_EQ(sockets->LastId(), 0);
}

// The real WebSocket client against the local test server's "/ws-game" endpoint.
TEST_F(WebGLRunnerTest, OverARealWebSocketToTheTestServer) {
  // Undoes two of SetUp's hooks: without this the bytes would stay in memory and the clock would
  // stand still. The browser switch stays on, so the runner is still the path under test.
  ByteSockets::SetCurrent(nullptr);
  RoutineScheduler::SetClockForTests(nullptr);
  Tools::TestServer server;
  Session::GetInstance().Connect("127.0.0.1", server.Port());
  // Real traffic takes an unknown time, so the routines are resumed again and again until the
  // condition holds.
  ASSERT_TRUE(TickUntil([&] {
    RoutineScheduler::ResumeAll();
    return Session::GetInstance().IsConnected();
  }));
  GameService::RequestResourceFile(0, 1);
  RoutineScheduler::ResumeAll();
  // Three frames are the handshake, the client information and the request; checking sooner could
  // find fewer.
  ASSERT_TRUE(server.WaitForFrames(3));
  auto frames = server.Frames();
  EXPECT_EQ(frames[0].cmd, -127);
  EXPECT_EQ(frames[1].cmd, -113);
  // [-112][u16 3][sub 0][s16 file 1]
  EXPECT_EQ(frames[2].raw, (std::vector<uint8_t>{0x90, 0x00, 0x03, 0x00, 0x00, 0x01}));

  EXPECT_TRUE(server.Send(ServerFrames::Compressed(-29, std::vector<uint8_t>(300, 7))));
  ASSERT_TRUE(TickUntil([&] {
    RoutineScheduler::ResumeAll();
    return handler->Count("-29") >= 1;
  }));
  // Closed only once the compressed answer has been counted, so the loss cannot overtake it.
  server.CloseConnection();
  ASSERT_TRUE(TickUntil([&] {
    RoutineScheduler::ResumeAll();
    return handler->Count("lost") == 1;
  }));
  EXPECT_EQ(handler->calls.front(), "ok");
}

}  // namespace
}  // namespace Nuvero::Game::Testing
