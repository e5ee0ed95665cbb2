// Received voice messages: which keys are taken, and the one worker that plays them in turn.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "app/VoiceMessageQueue.h"
#include "core/BackgroundThread.h"
#include "net/NetTestSupport.h"

namespace Nuvero::Game::Testing {
namespace {

using Engine::Platform::BackgroundThread;

// A player that holds the worker on each message until the test lets it go on.
class HeldPlayer {
 public:
  // Runs on the queue's worker. The key and thread are noted before the wait, so a test sees a
  // message as played while the worker is still held here. The wait gives up the mutex, which lets
  // WaitForPlayed and Release take it meanwhile.
  void Play(const std::string& key) {
    std::unique_lock lock(mutex);
    played.push_back(key);
    threadNames.push_back(BackgroundThread::NameOf(std::this_thread::get_id()));
    threads.push_back(std::this_thread::get_id());
    changed.notify_all();
    changed.wait(lock, [this] { return released; });
  }
  // The flag stays true afterwards, so later messages pass through Play without stopping.
  void Release() {
    std::lock_guard lock(mutex);
    released = true;
    changed.notify_all();
  }
  // Waits for the worker (a generous limit only guards against a hang).
  bool WaitForPlayed(size_t count) {
    std::unique_lock lock(mutex);
    return changed.wait_for(lock, std::chrono::seconds(20), [&] { return played.size() >= count; });
  }

  std::mutex mutex;
  std::condition_variable changed;
  std::vector<std::string> played;
  std::vector<std::string> threadNames;
  std::vector<std::thread::id> threads;
  bool released = false;
};

class VoiceMessageQueueTest : public ::testing::Test {
 protected:
  // The queue is one instance for the whole process, so what an earlier test left in it has to go
  // before this test's player is put in.
  void SetUp() override {
    queue.ResetForTests();
    queue.player = [this](const std::string& key) { player.Play(key); };
  }
  // Order matters: a worker still held in Play would never empty the queue, so it is released
  // first. The wait then lets it finish with `player` before this fixture is destroyed.
  void TearDown() override {
    player.Release();
    WaitIdle();
    queue.ResetForTests();
  }
  void WaitIdle() {
    // Gives up after about 20 seconds without failing, so tests that depend on an empty queue
    // check Pending() themselves.
    for (int i = 0; i < 20000 && queue.Pending() > 0; ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }

  VoiceMessageQueue& queue = VoiceMessageQueue::GetInstance();
  HeldPlayer player;
};

TEST_F(VoiceMessageQueueTest, OnlyPlainKeysAreTakenAndRefusalsLogThemMasked) {
  struct Case {
    std::u16string key;
    bool plain;
  };
  // 64 characters is the longest key taken; one more, 65, is refused.
  const std::u16string longest(64, u'a');
  for (const auto& c : {Case{u"a_b-C9", true}, Case{longest, true}, Case{longest + u"a", false},
                        Case{u"", false}, Case{u"../a", false}, Case{u"a/b", false}, Case{u"a b", false},
                        Case{u"ké", false}, Case{u"a?x=1", false}}) {
    EXPECT_EQ(VoiceMessageQueue::IsPlainKey(c.key), c.plain) << std::string(c.key.begin(), c.key.end());
  }
  LogCapture log;
  EXPECT_FALSE(queue.Enqueue(u"../secret-voice"));
  EXPECT_EQ(queue.Pending(), 0u);
  EXPECT_EQ(log.CountContaining("refused"), 1);
  // The refusal must be logged, but without the readable part of the key.
  EXPECT_EQ(log.CountContaining("secret"), 0);
  EXPECT_TRUE(player.played.empty());
}

TEST_F(VoiceMessageQueueTest, AFloodIsPlayedInTurnByOneWorkerThatKeepsEight) {
  LogCapture log;
  int taken = 0;
  for (int i = 0; i < 20; ++i)
    taken += queue.Enqueue(u"voice-" + std::u16string(1, static_cast<char16_t>(u'a' + i)));
  // The first message, held in the player, still counts against the capacity. Otherwise a ninth
  // could be taken once the worker had picked it up. Of 20 offers 8 are taken and 12 dropped.
  EXPECT_EQ(taken, static_cast<int>(VoiceMessageQueue::Capacity));
  EXPECT_EQ(log.CountContaining("dropped"), 12);
  // 'k' is the eleventh letter, so "voice-k" is among the dropped ones; its key must not show in
  // the log.
  EXPECT_EQ(log.CountContaining("voice-k"), 0);
  ASSERT_TRUE(player.WaitForPlayed(1));
  player.Release();
  ASSERT_TRUE(player.WaitForPlayed(8));
  WaitIdle();
  std::vector<std::string> expected;
  for (int i = 0; i < 8; ++i) expected.push_back("voice-" + std::string(1, static_cast<char>('a' + i)));
  EXPECT_EQ(player.played, expected);
  for (const auto& name : player.threadNames) EXPECT_EQ(name, "Nuvero voice message");
  for (const auto& id : player.threads) EXPECT_EQ(id, player.threads.front());
  // The worker ended with the queue; the next message starts a new one.
  EXPECT_EQ(queue.Pending(), 0u);
  // Play no longer blocks here, so this ninth message arrives without another Release.
  EXPECT_TRUE(queue.Enqueue(u"again"));
  ASSERT_TRUE(player.WaitForPlayed(9));
}

}  // namespace
}  // namespace Nuvero::Game::Testing
