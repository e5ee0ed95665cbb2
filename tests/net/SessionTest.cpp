/*
 * Checks how the session hands queued events to its handler, how pauses hold them back, when the
 * network counts as quiet, and how the connect watchdog ends. The dispatch tests queue events
 * themselves and call the dispatch on the test's thread, so each call stands for one tick and the
 * handler's list of calls shows the order. The watchdog runs on a real thread but waits on a clock
 * moved by hand, so no test waits out the 60 seconds.
 */
#include <gtest/gtest.h>

#include <future>
#include <thread>

#include "SessionTestSupport.h"
#include "app/ClientFixture.h"
#include "core/Errors.h"
#include "core/Message.h"
#include "game/GameScreen.h"
#include "net/ServerConnection.h"
#include "net/Session.h"

namespace Nuvero::Game::Testing {
namespace {

class SessionDispatchTest : public ::testing::Test, public SessionFixture {
 protected:
  // Queues a message event from an open connection, as the receive thread does.
  void QueueMessage(int cmd) {
    // The events of a test share one source connection, so a flag set on it applies to all of
    // them.
    Session::GetInstance().EnqueueEventForTests(SessionEvent{
        SessionEventKind::Message, source, std::make_shared<Message>(cmd, std::vector<uint8_t>{})});
  }
  std::shared_ptr<ServerConnection> source = std::make_shared<ServerConnection>("127.0.0.1", 1);
};

TEST_F(SessionDispatchTest, DispatchesAtMost4096EventsPerTickInArrivalOrder) {
  // 5000 is more than one tick takes: 4096 go out in the first and the other 904 in the second.
  // Call 4096, the first of the second tick, must be command 96.
  for (int i = 0; i < 5000; ++i) QueueMessage(i % 100);
  Session::DispatchPendingMessages();
  ASSERT_EQ(handler->calls.size(), 4096u);
  Session::DispatchPendingMessages();
  ASSERT_EQ(handler->calls.size(), 5000u);
  for (int i = 0; i < 5000; ++i) ASSERT_EQ(handler->calls[i], std::to_string(i % 100)) << i;
}

TEST_F(SessionDispatchTest, AThrowingHandlerSkipsOnlyThatMessage) {
  handler->onMessage = [](Message& msg) {
    if (msg.cmd == 2) throw InvalidDataException("bad payload");
  };
  QueueMessage(1);
  QueueMessage(2);
  QueueMessage(3);
  Session::DispatchPendingMessages();
  // The handler notes the call before it runs the hook, so the message that threw is listed too; 3
  // shows that the tick went on.
  EXPECT_EQ(handler->calls, (std::vector<std::string>{"1", "2", "3"}));
}

TEST_F(SessionDispatchTest, EventsOfADiscardingConnectionAreDropped) {
  source->DiscardsReceivedEvents(true);
  QueueMessage(1);
  // A kick carries no message, and it must be dropped by the same flag as the message before it.
  Session::GetInstance().EnqueueEventForTests(SessionEvent{SessionEventKind::ServerKick, source, nullptr});
  Session::DispatchPendingMessages();
  EXPECT_TRUE(handler->calls.empty());
}

TEST_F(SessionDispatchTest, APauseHoldsMessagesUntilItsWorkEndsAndRunsTheContinuationFirst) {
  std::promise<void> work;
  Session::GetInstance().PauseDispatchUntil(work.get_future().share(),
                                            [this] { handler->calls.push_back("continuation"); });
  QueueMessage(7);
  QueueMessage(8);
  // Two ticks, because a tick during the pause must neither block on the unfinished work nor use
  // up the pause or the messages.
  Session::DispatchPendingMessages();
  Session::DispatchPendingMessages();
  EXPECT_TRUE(handler->calls.empty());

  work.set_value();
  // One tick does it all: it sees the work finished, runs the continuation and then hands over the
  // messages held back.
  Session::DispatchPendingMessages();
  EXPECT_EQ(handler->calls, (std::vector<std::string>{"continuation", "7", "8"}));
}

TEST_F(SessionDispatchTest, StackedPausesWaitForBothAndRunTheEarlierContinuationFirst) {
  std::promise<void> first;
  std::promise<void> second;
  Session& session = Session::GetInstance();
  session.PauseDispatchUntil(first.get_future().share(), [this] { handler->calls.push_back("first"); });
  session.PauseDispatchUntil(second.get_future().share(), [this] { handler->calls.push_back("second"); });
  QueueMessage(5);

  // The first work is done, but its continuation also waits while the second is pending.
  first.set_value();
  Session::DispatchPendingMessages();
  EXPECT_TRUE(handler->calls.empty());

  // Work that fails ends its pause like work that succeeds: the continuation still runs, the
  // exception does not leave the dispatch, and message 5 follows.
  second.set_exception(std::make_exception_ptr(IOException("download failed")));
  Session::DispatchPendingMessages();
  EXPECT_EQ(handler->calls, (std::vector<std::string>{"first", "second", "5"}));
}

TEST_F(SessionDispatchTest, PauseWithoutWorkIsAnArgumentError) {
  // A default-constructed shared future has no state to wait for, so the pause is refused at once.
  EXPECT_THROW(Session::GetInstance().PauseDispatchUntil(std::shared_future<void>(), nullptr),
               ArgumentNullException);
}

// What the whole-client tests' settles wait for on the client's side: an event not yet dispatched,
// a frame not yet written and a server frame half read each keep the network busy; a closed
// connection has nothing on its way.
TEST_F(SessionDispatchTest, TheNetworkIsQuietWithNothingToDispatchNorToSendNorHalfRead) {
  using Nuvero::Testing::ClientNetworkQuiet;
  EXPECT_TRUE(ClientNetworkQuiet()) << "no connection";
  QueueMessage(1);
  EXPECT_FALSE(ClientNetworkQuiet()) << "an event";
  Session::DispatchPendingMessages();
  EXPECT_TRUE(ClientNetworkQuiet()) << "dispatched";

  // The frame checks below look at the session's own connection, so the source must be installed
  // first; the events above did not need it.
  Session::GetInstance().InstallConnectionForTests(source);
  source->EnqueueFrame(std::vector<uint8_t>{5, 0, 0});
  EXPECT_FALSE(ClientNetworkQuiet()) << "a frame to send";
  // Taking the frame out of the connection stands for the send thread's work and leaves nothing
  // unsent.
  EXPECT_EQ(TakeSentFramesHex(*source).size(), 1u);
  EXPECT_TRUE(ClientNetworkQuiet()) << "sent";
  source->NoteFrameStartedAt(1);
  EXPECT_FALSE(ClientNetworkQuiet()) << "a frame half read";
  // Now a frame waits to be sent and another is half read; closing the connection must make both
  // irrelevant.
  source->EnqueueFrame(std::vector<uint8_t>{5, 0, 0});
  source->MarkClosed();
  EXPECT_TRUE(ClientNetworkQuiet()) << "closed";
}

TEST_F(SessionDispatchTest, ReceivedSizeText) {
  Session& session = Session::GetInstance();
  // 1572864 is 1.5 times 1048576. 2096128 is 1024 bytes short of twice that, and its text has two
  // digits after the point instead of going up to 2.0.
  const std::pair<int32_t, const char*> cases[] = {{0, "0.0MB"}, {1572864, "1.5MB"}, {2096128, "1.10MB"}};
  for (const auto& [bytes, text] : cases) {
    session.ExchangeReceivedByteCount(bytes);
    EXPECT_EQ(session.GetRecvSizeText(), text) << bytes;
  }
}

// The watchdog runs on its own thread and waits on the session's clock.
class ConnectWatchdogTest : public ::testing::Test, public SessionFixture {
 protected:
  // The clock member is initialized before this body runs, and the session has to have it before a
  // watchdog starts to wait.
  ConnectWatchdogTest() { Session::GetInstance().SetWatchdogClockForTests(clock); }

  // Returns only once the watchdog waits on the clock, so that a following advance finds it
  // waiting. The caller must join the thread, since destroying a joinable one ends the program.
  std::thread StartWatchdog() {
    auto task = std::make_shared<ConnectTimeoutTask>(Session::instance, connection);
    std::thread thread([task] { task->Run(); });
    while (clock->Waiters() == 0) std::this_thread::yield();
    return thread;
  }

  std::shared_ptr<ManualWatchdogClock> clock = std::make_shared<ManualWatchdogClock>();
  std::shared_ptr<ServerConnection> connection = std::make_shared<ServerConnection>("127.0.0.1", 1);
};

TEST_F(ConnectWatchdogTest, ClosesAConnectionNotEstablishedWithin60Seconds) {
  std::thread watchdog = StartWatchdog();
  // One millisecond short of the limit; the single one added below makes exactly 60000.
  clock->Advance(std::chrono::milliseconds(59999));
  EXPECT_EQ(connection->State(), ConnectionState::Connecting);

  clock->Advance(std::chrono::milliseconds(1));
  // The join makes sure that the watchdog has finished before the state is read. Its failure is
  // only queued, so the handler hears of it in the dispatch below.
  watchdog.join();
  EXPECT_EQ(connection->State(), ConnectionState::Closed);
  Session::DispatchPendingMessages();
  EXPECT_EQ(handler->calls, (std::vector<std::string>{"fail"}));
}

TEST_F(ConnectWatchdogTest, LeavesAnEstablishedConnectionAlone) {
  std::thread watchdog = StartWatchdog();
  ASSERT_TRUE(Session::GetInstance().MarkEstablished(connection));
  // The clock has not moved, so the join returns only because the established connection ended the
  // wait.
  watchdog.join();
  clock->Advance(std::chrono::milliseconds(60000));
  EXPECT_EQ(connection->State(), ConnectionState::Established);
  Session::DispatchPendingMessages();
  EXPECT_EQ(handler->calls, (std::vector<std::string>{"ok"}));
}

TEST(ServerConnectionTest, AFrameQueuedAfterCloseIsNeitherSentNorCounted) {
  ServerConnection connection("127.0.0.1", 1);
  connection.EnqueueFrame(std::vector<uint8_t>{1});
  EXPECT_EQ(connection.UnsentFrameCount(), 1);
  connection.MarkClosed();
  connection.ReleaseResources();
  connection.EnqueueFrame(std::vector<uint8_t>{2});
  // The count stays at the frame queued before the close: closing and releasing do not clear it,
  // and later frames, the empty one included, do not raise it.
  EXPECT_EQ(connection.UnsentFrameCount(), 1);
  connection.EnqueueFrame(std::nullopt);
  EXPECT_EQ(connection.UnsentFrameCount(), 1);
}

}  // namespace
}  // namespace Nuvero::Game::Testing
