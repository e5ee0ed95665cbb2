#pragma once

#include <functional>

namespace Nuvero::Engine::Platform {

// The hand-off between worker threads and the main thread.
class MainThread {
 public:
  // Records the calling thread as the main thread.
  static void CaptureCurrentThread();
  // True on the thread recorded by CaptureCurrentThread (false before it).
  static bool IsMainThread();
  // Queues the action for the main thread (through MainThreadAccess).
  static void Post(std::function<void()> action);
};

}  // namespace Nuvero::Engine::Platform
