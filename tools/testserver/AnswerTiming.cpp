/*
 * Delays or drops the answers marked as timed, with one mutex guarding the mode and the answers
 * held per connection. There is no timer: held answers leave only when Apply runs for a later
 * frame of the same connection.
 */
#include "testserver/AnswerTiming.h"

#include <chrono>

namespace Nuvero::Tools {

std::optional<AnswerTiming::Mode> AnswerTiming::Parse(const std::string& name) {
  if (name == "ontime") return Mode::OnTime;
  if (name == "late") return Mode::Late;
  if (name == "never") return Mode::Never;
  return std::nullopt;
}

void AnswerTiming::Set(Mode newMode, int64_t newLateMillis) {
  std::lock_guard lock(mutex_);
  mode_ = newMode;
  lateMillis_ = newLateMillis;
}

int64_t AnswerTiming::Now() const {
  // Apply calls this with the mutex held, so an injected clock must not call Set or Apply.
  if (clock) return clock();
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

std::vector<AnswerTiming::Bytes> AnswerTiming::Apply(const ClientFrame& frame, std::vector<Bytes> answers,
                                                     bool timed) {
  std::lock_guard lock(mutex_);
  const int64_t now = Now();
  std::vector<Bytes> out;
  auto& waiting = held_[frame.connection];
  // Runs before the mode is looked at, so answers already held still go out, oldest first, after a
  // switch to OnTime or Never.
  for (auto it = waiting.begin(); it != waiting.end();) {
    if (it->due > now) {
      ++it;
      continue;
    }
    for (auto& answer : it->answers) out.push_back(std::move(answer));
    it = waiting.erase(it);
  }
  if (timed && mode_ == Mode::Never) return out;
  if (timed && mode_ == Mode::Late) {
    if (!answers.empty()) waiting.push_back({now + lateMillis_, std::move(answers)});
    return out;
  }
  for (auto& answer : answers) out.push_back(std::move(answer));
  return out;
}

}  // namespace Nuvero::Tools
