#pragma once

#include <algorithm>
#include <cstdint>

namespace Nuvero::Game {

// The pause between attempts the client makes by itself: the first goes at once, each later
// one waits twice as long after the one before it as that one waited, from the first pause up
// to the longest. Reset when the attempts have reached what they were for. Not thread-safe.
class RetryBackoff {
 public:
  constexpr RetryBackoff(int64_t firstPauseMillis, int64_t maxPauseMillis)
      : firstPause(firstPauseMillis), maxPause(maxPauseMillis) {}

  // Whether an attempt may start at `nowMillis`.
  bool IsDue(int64_t nowMillis) const { return attempts == 0 || nowMillis - lastAttemptAt >= PauseMillis(); }
  // Notes an attempt (or its failure) at `nowMillis`: the pause before the next one grows.
  void NoteAttempt(int64_t nowMillis) {
    if (attempts < 64) ++attempts;
    lastAttemptAt = nowMillis;
  }
  // The pause the next attempt waits after the last one noted.
  int64_t PauseMillis() const {
    if (attempts == 0) return 0;
    int64_t pause = firstPause;
    for (int32_t i = 1; i < attempts && pause < maxPause; ++i) pause *= 2;
    return std::min(pause, maxPause);
  }
  int32_t Attempts() const { return attempts; }
  void Reset() {
    attempts = 0;
    lastAttemptAt = 0;
  }

 private:
  int64_t firstPause;
  int64_t maxPause;
  int32_t attempts = 0;
  int64_t lastAttemptAt = 0;
};

}  // namespace Nuvero::Game
