/*
 * Keeps the handles of started threads under a mutex, drops ended ones whenever it is used, and
 * lets the owner poll until none is alive or the time is up.
 */
#include "core/ThreadGroup.h"

#include <algorithm>
#include <thread>

#include "core/BackgroundThread.h"
#include "core/MainThread.h"

namespace Nuvero::Engine::Platform {

void ThreadGroup::Add(std::shared_ptr<ThreadHandle> thread) {
  if (!thread) return;
  std::lock_guard lock(mutex_);
  std::erase_if(threads_, [](const auto& t) { return !t->IsAlive(); });
  threads_.push_back(std::move(thread));
}

bool ThreadGroup::WaitForAll(std::chrono::milliseconds limit) {
  const auto end = std::chrono::steady_clock::now() + limit;
  for (;;) {
    {
      // Released before the queue runs, since queued work that called Add would otherwise
      // deadlock.
      std::lock_guard lock(mutex_);
      std::erase_if(threads_, [](const auto& t) { return !t->IsAlive(); });
      if (threads_.empty()) return true;
    }
    if (std::chrono::steady_clock::now() >= end) return false;
    MainThread::ExecutePending();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

}  // namespace Nuvero::Engine::Platform
