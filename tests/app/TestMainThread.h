#pragma once

#include <deque>
#include <functional>
#include <mutex>
#include <thread>

#include "app/MainThreadAccess.h"

// Makes the test's thread the main thread, with a queue that the test drains.
class TestMainThread {
 public:
  TestMainThread() : id_(std::this_thread::get_id()) {
    Nuvero::Engine::Platform::MainThreadAccess::Install([this] { return std::this_thread::get_id() == id_; },
                                                        [this](std::function<void()> action) {
                                                          std::lock_guard lock(mutex_);
                                                          queue_.push_back(std::move(action));
                                                        });
  }
  ~TestMainThread() { Nuvero::Engine::Platform::MainThreadAccess::Reset(); }

  // Runs what is queued now; true when something ran.
  bool Drain() {
    std::deque<std::function<void()>> now;
    {
      std::lock_guard lock(mutex_);
      now.swap(queue_);
    }
    for (auto& action : now) action();
    return !now.empty();
  }

 private:
  std::thread::id id_;
  std::mutex mutex_;
  std::deque<std::function<void()>> queue_;
};
