/*
 * Checks the queue that carries work to the main thread, and the named background threads that
 * post to it. Work posted or sent from a worker waits until ExecutePending runs on the main
 * thread; RunOrPost and RunAsync called on the main thread itself run at once. RunAsync hands
 * results and exceptions back through a future, while an exception from posted work ends in the
 * log.
 */
#include "core/MainThread.h"

#include <gtest/gtest.h>
#include <pthread.h>

#include <atomic>
#include <string>
#include <vector>

#include "core/BackgroundThread.h"
#include "app/ClientFixture.h"

namespace Nuvero::Engine::Platform {
namespace {

using Testing::LogCapture;

class MainThreadTest : public ::testing::Test {
 protected:
  // Makes the calling thread the main one and empties the queue, so no action that refers to a
  // finished test's locals is left for a later drain.
  void SetUp() override { MainThread::InitializeOnLoad(); }
  void TearDown() override { MainThread::InitializeOnLoad(); }
};

TEST_F(MainThreadTest, AFrameRunsOnlyWhatWasQueuedWhenItBegan) {
  std::vector<std::string> ran;
  MainThread::Post([&] {
    ran.push_back("first");
    // Queued while the drain is running, so it waits for the next one. An action that posts itself
    // again therefore can't keep a frame from ending.
    MainThread::Post([&] { ran.push_back("posted during the drain"); });
  });
  MainThread::Post([&] { ran.push_back("second"); });
  MainThread::ExecutePending();
  EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
  MainThread::ExecutePending();
  EXPECT_EQ(ran, (std::vector<std::string>{"first", "second", "posted during the drain"}));
  EXPECT_EQ(MainThread::PendingCount(), 0u);
}

TEST_F(MainThreadTest, AFailingActionIsLoggedAndTheOthersRun) {
  LogCapture log;
  int ran = 0;
  MainThread::Post([] { throw std::runtime_error("broken action"); });
  MainThread::Post([&] { ++ran; });
  MainThread::ExecutePending();
  EXPECT_EQ(ran, 1);
  EXPECT_EQ(log.Count(LogLevel::Error, "broken action"), 1);
}

TEST_F(MainThreadTest, RunOrPostAndRunAsyncAreInlineOnTheMainThread) {
  int ran = 0;
  MainThread::RunOrPost([&] { ++ran; });
  EXPECT_EQ(ran, 1);
  auto done = MainThread::RunAsync<int>([] { return 7; });
  // A wait of zero seconds only asks for the state, so a future that isn't ready fails the test
  // and doesn't hang it.
  ASSERT_EQ(done.wait_for(std::chrono::seconds(0)), std::future_status::ready);
  EXPECT_EQ(done.get(), 7);
  // The exception goes into the future and comes out at get(), not from RunAsync.
  auto failed = MainThread::RunAsync<int>([]() -> int { throw Game::InvalidOperationException("no"); });
  ASSERT_EQ(failed.wait_for(std::chrono::seconds(0)), std::future_status::ready);
  EXPECT_THROW(failed.get(), Game::InvalidOperationException);
  EXPECT_EQ(MainThread::PendingCount(), 0u);
}

TEST_F(MainThreadTest, RunAsyncFromAWorkerWaitsForTheNextFrame) {
  std::future<int> value;
  std::future<bool> failed;
  std::atomic<bool> postedInline{false};
  BackgroundThread::Start(
      [&] {
        EXPECT_FALSE(MainThread::IsMainThread());
        MainThread::RunOrPost([&] { postedInline = !MainThread::IsMainThread(); });
        value = MainThread::RunAsync<int>([] { return 42; });
        failed = MainThread::RunAsync([] { throw std::runtime_error("on main"); });
      },
      "Nuvero test worker")
      ->Join();
  EXPECT_EQ(value.wait_for(std::chrono::seconds(0)), std::future_status::timeout);
  // One action from RunOrPost and two from RunAsync.
  EXPECT_EQ(MainThread::PendingCount(), 3u);
  MainThread::ExecutePending();
  EXPECT_FALSE(postedInline);
  EXPECT_EQ(value.get(), 42);
  EXPECT_THROW(failed.get(), std::runtime_error);
}

TEST_F(MainThreadTest, NullWorkIsRefusedWithTheArgumentName) {
  auto name = [](auto fn) {
    try {
      fn();
    } catch (const Game::ArgumentNullException& e) {
      return e.ParamName();
    }
    // Both returns of the lambda must have the same type for it to be deduced, so the literal is
    // wrapped.
    return std::string("no exception");
  };
  EXPECT_EQ(name([] { MainThread::Post(nullptr); }), "action");
  EXPECT_EQ(name([] { MainThread::RunAsync(MainThread::Action()); }), "action");
  // The form that returns a value calls its parameter "function", the one without a value
  // "action".
  EXPECT_EQ(name([] { MainThread::RunAsync<int>(std::function<int()>()); }), "function");
  EXPECT_EQ(name([] { BackgroundThread::Start(nullptr, "Nuvero nothing"); }), "work");
}

TEST_F(MainThreadTest, LoadDropsWhatWasPostedBefore) {
  int ran = 0;
  MainThread::Post([&] { ++ran; });
  MainThread::InitializeOnLoad();
  MainThread::ExecutePending();
  EXPECT_EQ(ran, 0);
}

TEST(BackgroundThread, KeepsTheFullNameWhileTheSystemKeepsFifteenBytes) {
  std::string full, system;
  auto handle = BackgroundThread::Start(
      [&] {
        // Asked on the thread itself while it runs; the name is forgotten once the thread has
        // ended, as the last check shows.
        full = BackgroundThread::NameOf(std::this_thread::get_id());
        char buf[32] = {};
        pthread_getname_np(pthread_self(), buf, sizeof buf);
        system = buf;
      },
      "Nuvero server status check");
  EXPECT_TRUE(handle->Join(std::chrono::seconds(10)));
  EXPECT_EQ(full, "Nuvero server status check");
  // Linux allows a thread name 16 bytes with the closing zero, so "Nuvero server status check" is
  // cut after its 15th byte.
  EXPECT_EQ(system, "Nuvero server s");
  EXPECT_FALSE(handle->IsAlive());
  EXPECT_EQ(BackgroundThread::NameOf(handle->Id()), "");
}

}  // namespace
}  // namespace Nuvero::Engine::Platform
