#pragma once

#include <atomic>
#include <deque>
#include <exception>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <thread>

#include "core/Errors.h"

namespace Nuvero::Engine::Platform {

// The hand-off from worker threads to the main thread: a queue of actions that
// the root object drains once per rendered frame.
class MainThread {
 public:
  using Action = std::function<void()>;

  // At application load, on the main thread: remembers it and drops whatever was
  // posted before.
  static void InitializeOnLoad();
  static void CaptureCurrentThread();
  // Tests: no main thread and an empty queue.
  static void ResetForTests();
  static bool IsMainThread();

  // Queues the action (never runs it inline). Any thread.
  static void Post(Action action);
  // Runs inline on the main thread, posts elsewhere.
  static void RunOrPost(Action action);
  // Runs the function on the main thread and hands its result (or its failure)
  // to the caller's future; inline when called on the main thread.
  template <typename T>
  static std::future<T> RunAsync(std::function<T()> function);
  static std::future<bool> RunAsync(Action action);

  // Runs the actions queued when it starts; those posted meanwhile wait for the
  // next frame. A failing action is logged and the others still run.
  static void ExecutePending();
  static size_t PendingCount();

 private:
  static std::mutex& QueueMutex();
  static std::deque<Action>& Queue();
  static std::atomic<std::thread::id>& MainId();
};

template <typename T>
std::future<T> MainThread::RunAsync(std::function<T()> function) {
  if (!function) throw Game::ArgumentNullException("function");
  auto promise = std::make_shared<std::promise<T>>();
  std::future<T> future = promise->get_future();
  auto run = [promise, function = std::move(function)]() {
    try {
      promise->set_value(function());
    } catch (...) {
      promise->set_exception(std::current_exception());
    }
  };
  if (IsMainThread()) {
    run();
  } else {
    Post(std::move(run));
  }
  return future;
}

}  // namespace Nuvero::Engine::Platform
