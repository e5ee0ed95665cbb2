/*
 * Accepts voice keys from callers and plays them one after another on a background worker started
 * on demand. The mutex guards the keys, the count and the running flag, which change together so
 * that no accepted key is left without a worker. Download and playback run outside the lock, so
 * Enqueue does not wait for them.
 */
#include "app/VoiceMessageQueue.h"

#include <exception>

#include "app/VoiceMessageTask.h"
#include "core/BackgroundThread.h"
#include "platform/Log.h"

namespace Nuvero::Game {

using Engine::Platform::Log;

namespace {

// Calls Run directly instead of VoiceMessageTask::Start, which would give each message its own
// thread and lose the order.
void PlayWithTask(const std::string& voiceKey) {
  VoiceMessageTask(voiceKey).Run();
}

}  // namespace

VoiceMessageQueue::VoiceMessageQueue() : player(PlayWithTask) {}

VoiceMessageQueue& VoiceMessageQueue::GetInstance() {
  static VoiceMessageQueue queue;
  return queue;
}

// Allowing ASCII only also makes the narrowing to std::string in Enqueue lossless.
bool VoiceMessageQueue::IsPlainKey(const std::u16string& key) {
  if (key.empty() || key.size() > MaxKeyLength) return false;
  for (const char16_t c : key) {
    const bool plain = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') ||
                       c == u'_' || c == u'-';
    if (!plain) return false;
  }
  return true;
}

// "abcd" gives "ab*** (4 characters)". Control and non-ASCII characters show as "?", so a key
// cannot break up the log line.
std::string VoiceMessageQueue::Masked(const std::u16string& key) {
  std::string shown;
  for (size_t i = 0; i < key.size() && i < 2; ++i) {
    const char16_t c = key[i];
    shown += c >= 0x20 && c < 0x7F ? static_cast<char>(c) : '?';
  }
  return shown + "*** (" + std::to_string(key.size()) + " characters)";
}

bool VoiceMessageQueue::Enqueue(const std::u16string& voiceKey) {
  if (!IsPlainKey(voiceKey)) {
    Log::Warning("[Nuvero-Voice] Voice key " + Masked(voiceKey) + " refused.");
    return false;
  }
  bool startWorker = false;
  {
    std::lock_guard lock(mutex);
    if (held >= Capacity) {
      Log::Warning("[Nuvero-Voice] " + std::to_string(Capacity) + " voice messages waiting; " +
                   Masked(voiceKey) + " dropped.");
      return false;
    }
    keys.emplace_back(voiceKey.begin(), voiceKey.end());
    ++held;
    // Decided under the lock, so of two callers at once only the first starts a worker.
    startWorker = !workerRunning;
    workerRunning = true;
  }
  if (startWorker) {
    try {
      Engine::Platform::BackgroundThread::Start([this] { RunWorker(); }, WorkerName);
    } catch (const std::exception& error) {
      std::lock_guard lock(mutex);
      // With no worker the keys would wait forever and fill the queue; clearing the flag lets the
      // next Enqueue try again.
      keys.clear();
      held = 0;
      workerRunning = false;
      Log::Warning(std::string("[Nuvero-Voice] No voice message worker: ") + error.what());
      return false;
    }
  }
  return true;
}

void VoiceMessageQueue::RunWorker() {
  for (;;) {
    std::string key;
    Player play;
    {
      std::lock_guard lock(mutex);
      // Checking for keys and clearing the flag under one lock means a later Enqueue sees that it
      // must start a new worker.
      if (keys.empty()) {
        workerRunning = false;
        return;
      }
      key = std::move(keys.front());
      keys.pop_front();
      // A copy, so the player can be replaced while this message plays.
      play = player;
    }
    try {
      if (play) play(key);
    } catch (const std::exception& error) {
      Log::Warning(std::string("[Nuvero-Voice] Voice message failed: ") + error.what());
    } catch (...) {
      Log::Warning("[Nuvero-Voice] Voice message failed.");
    }
    std::lock_guard lock(mutex);
    // Given back only after playing: one playing and seven waiting make 8, and the next key is
    // dropped.
    --held;
  }
}

size_t VoiceMessageQueue::Pending() {
  std::lock_guard lock(mutex);
  return held;
}

void VoiceMessageQueue::ResetForTests() {
  std::lock_guard lock(mutex);
  player = PlayWithTask;
  // Takes off the waiting keys only. With one playing and two waiting, 3 becomes 1, and the
  // worker's own decrement brings it to 0; setting 0 here would make that decrement wrap.
  held -= keys.size();
  keys.clear();
}

}  // namespace Nuvero::Game
