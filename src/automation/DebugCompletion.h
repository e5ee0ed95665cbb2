#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace Nuvero::Game::Debugging {

// A one-shot result of a bridge job: a text (or no text), or a failure's text.
// The first outcome wins. Continuations run on the thread that completes it;
// a waiting request thread only wakes up, so no waiting side's work ever runs
// on the completing thread.
class DebugCompletion {
 public:
  struct Outcome {
    bool failed = false;
    // The result (none: no text), or the failure's full text.
    std::optional<std::string> text;
  };

  static std::shared_ptr<DebugCompletion> Make() { return std::make_shared<DebugCompletion>(); }
  static std::shared_ptr<DebugCompletion> Done(std::optional<std::string> result) {
    auto made = Make();
    made->Succeed(std::move(result));
    return made;
  }

  // False when an outcome was already there.
  bool Succeed(std::optional<std::string> result) { return Finish(Outcome{false, std::move(result)}); }
  bool Fail(std::string failureText) { return Finish(Outcome{true, std::move(failureText)}); }

  // Runs `then` with the outcome once there is one (at once when there is).
  void OnDone(std::function<void(const Outcome&)> then) {
    std::unique_lock hold(lock_);
    if (!outcome_) {
      continuations_.push_back(std::move(then));
      return;
    }
    Outcome copy = *outcome_;
    hold.unlock();
    then(copy);
  }

  // The outcome, or none when `limit` ran out first.
  std::optional<Outcome> WaitFor(std::chrono::steady_clock::duration limit) {
    std::unique_lock hold(lock_);
    changed_.wait_for(hold, limit, [&] { return outcome_.has_value(); });
    return outcome_;
  }

 private:
  bool Finish(Outcome outcome) {
    std::vector<std::function<void(const Outcome&)>> run;
    {
      std::lock_guard hold(lock_);
      if (outcome_) return false;
      outcome_ = outcome;
      run.swap(continuations_);
    }
    changed_.notify_all();
    for (auto& then : run) then(outcome);
    return true;
  }

  std::mutex lock_;
  std::condition_variable changed_;
  std::optional<Outcome> outcome_;
  std::vector<std::function<void(const Outcome&)>> continuations_;
};

}  // namespace Nuvero::Game::Debugging
