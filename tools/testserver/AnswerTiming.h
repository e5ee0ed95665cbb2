#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "testserver/ClientFrameSplitter.h"

namespace Nuvero::Tools {

// When a desk's answers to the requests it marks as timed go out, so that a client's waits for
// them can be tried: at once (OnTime, the default), late (held `lateMillis`, then sent before the
// answers to the first frame the connection sends after that) or never. Other answers always go
// out at once. Safe across connections.
class AnswerTiming {
 public:
  enum class Mode { OnTime, Late, Never };
  using Bytes = std::vector<uint8_t>;
  static constexpr int64_t DefaultLateMillis = 3000;

  // "ontime", "late" or "never"; none for anything else.
  static std::optional<Mode> Parse(const std::string& name);

  void Set(Mode newMode, int64_t newLateMillis = DefaultLateMillis);
  // What to send for `frame`: the held answers of its connection that are due, then `answers`
  // (held or dropped when `timed` and the mode says so).
  std::vector<Bytes> Apply(const ClientFrame& frame, std::vector<Bytes> answers, bool timed);

  // Milliseconds of a steady clock (tests inject one).
  std::function<int64_t()> clock;

 private:
  struct Held {
    int64_t due = 0;
    std::vector<Bytes> answers;
  };
  int64_t Now() const;

  std::mutex mutex_;
  Mode mode_ = Mode::OnTime;
  int64_t lateMillis_ = DefaultLateMillis;
  std::map<int, std::vector<Held>> held_;
};

}  // namespace Nuvero::Tools
