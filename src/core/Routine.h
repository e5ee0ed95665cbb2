#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <vector>

namespace Nuvero::Game {

// A routine that waits and resumes on the main thread: a coroutine that the scheduler resumes
// once per rendered frame, or once what it waits for has come (`co_await NextFrame()`,
// `co_await WaitUntil(...)`, `co_await WaitSeconds(...)`). It runs at once up to its first wait.
class Routine {
 public:
  struct promise_type {
    // Resume when this gives true (checked once per frame); empty: at the next frame.
    std::function<bool()> resumeWhen;
    std::shared_ptr<bool> finished = std::make_shared<bool>(false);

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept {
      *finished = true;
      return {};
    }
    void return_void() {}
    // Logged; the routine ends.
    void unhandled_exception();
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept : handle(other.handle) { other.handle = nullptr; }
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

 private:
  friend class RoutineScheduler;
  explicit Routine(Handle handle) : handle(handle) {}
  Handle handle;
};

// Set once its routine has ended.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::shared_ptr<bool> finished) : finished(std::move(finished)) {}
  bool IsDone() const { return !finished || *finished; }

 private:
  std::shared_ptr<bool> finished;
};

// The routines of the main thread. `ResumeAll` runs once per rendered frame.
class RoutineScheduler {
 public:
  using Clock = std::function<double()>;

  // Runs the routine up to its first wait and keeps it until it ends.
  static RoutineHandle Start(Routine routine);
  // One resumption of every waiting routine whose wait is over (routines started meanwhile
  // wait for the next frame).
  static void ResumeAll();
  static size_t RunningCount();
  // Real seconds since start (the steady clock unless a test installed another).
  static double RealTime();
  static void SetClockForTests(Clock clock);
  // Ends every routine without resuming it and restores the real clock.
  static void ResetForTests();

 private:
  static bool Step(Routine& routine);
  static std::vector<Routine>& Running();
};

// `co_await NextFrame()`: resume at the next frame.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle handle) const noexcept { handle.promise().resumeWhen = nullptr; }
  void await_resume() const noexcept {}
};

// `co_await WaitUntil(condition)`: resume at the first frame at which the condition holds
// (at once, without waiting for a frame, when it holds already).
struct WaitUntil {
  std::function<bool()> condition;
  bool await_ready() const { return condition(); }
  void await_suspend(Routine::Handle handle) { handle.promise().resumeWhen = std::move(condition); }
  void await_resume() const noexcept {}
};

// `co_await WaitSeconds(s)`: resume at the first frame after s real seconds.
inline WaitUntil WaitSeconds(double seconds) {
  const double until = RoutineScheduler::RealTime() + seconds;
  return WaitUntil{[until] { return RoutineScheduler::RealTime() >= until; }};
}

// `co_await Join(handle)`: resume once the other routine has ended.
inline WaitUntil Join(RoutineHandle other) {
  return WaitUntil{[other] { return other.IsDone(); }};
}

}  // namespace Nuvero::Game
