#pragma once

#include <chrono>
#include <memory>
#include <mutex>
#include <vector>

namespace Nuvero::Engine::Platform {

class ThreadHandle;

// Worker threads that must have ended before their owner goes away (the client shutting down):
// each is added when started, and the owner waits for those still running.
class ThreadGroup {
 public:
  void Add(std::shared_ptr<ThreadHandle> thread);
  // True when every thread added has finished within the limit. Meanwhile the main thread's queue
  // runs, so that a thread waiting on it can finish.
  bool WaitForAll(std::chrono::milliseconds limit);

 private:
  std::mutex mutex_;
  std::vector<std::shared_ptr<ThreadHandle>> threads_;
};

}  // namespace Nuvero::Engine::Platform
