#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>

#include "core/Utils.h"

namespace Nuvero::Tests {

// The device clock, moved only by the test; the system clock comes back when it goes.
class ManualClock {
 public:
  explicit ManualClock(int64_t startMillis = 1'700'000'010'000)
      : now_(std::make_shared<std::atomic<int64_t>>(startMillis)) {
    Game::Utils::SetClockSource({[now = now_] { return now->load(); }, [](int64_t) { return int64_t{0}; }});
  }
  ~ManualClock() { Game::Utils::SetClockSource({}); }
  ManualClock(const ManualClock&) = delete;
  ManualClock& operator=(const ManualClock&) = delete;

  void Advance(std::chrono::milliseconds step) { now_->fetch_add(step.count()); }
  int64_t Now() const { return now_->load(); }

 private:
  std::shared_ptr<std::atomic<int64_t>> now_;
};

}  // namespace Nuvero::Tests
