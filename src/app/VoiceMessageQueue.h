#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <string>

namespace Nuvero::Game {

// Received voice messages wait here for the one "Nuvero voice message" worker, which fetches
// and plays them in turn. The worker starts with the first message and ends when none is left.
// At most Capacity messages are held, the one playing included; one arriving at a full queue
// is dropped. Keys come from the server and name a file on the voice server, so only plain
// keys are accepted.
class VoiceMessageQueue {
 public:
  static constexpr size_t Capacity = 8;
  static constexpr size_t MaxKeyLength = 64;
  static constexpr const char* WorkerName = "Nuvero voice message";

  // Fetches and plays one message; runs on the worker.
  using Player = std::function<void(const std::string& voiceKey)>;

  static VoiceMessageQueue& GetInstance();

  // 1 to 64 letters, digits, "_" or "-".
  static bool IsPlainKey(const std::u16string& key);
  // What a log line may show of a key or token: its first two characters and its length.
  static std::string Masked(const std::u16string& key);

  // Queues a received key; false (and a log line) when it is refused or the queue is full.
  bool Enqueue(const std::u16string& voiceKey);
  size_t Pending();
  // The real fetch and playback, an idle queue (tests; a running worker finishes its messages).
  void ResetForTests();

  Player player;

 private:
  VoiceMessageQueue();
  void RunWorker();

  std::mutex mutex;
  std::deque<std::string> keys;
  // Counts the message being played.
  size_t held = 0;
  bool workerRunning = false;
};

}  // namespace Nuvero::Game
