#pragma once

#include <functional>

namespace Nuvero::Engine::Platform {

// How the storage roots and the clipboard reach the main thread: whether the
// caller is on it, and posting an action to its queue. The main-thread queue
// installs itself here at start-up; tests install their own loop. Until then no
// thread counts as the main thread and posted actions are dropped with a warning.
class MainThreadAccess {
 public:
  using Action = std::function<void()>;

  static void Install(std::function<bool()> isMainThread, std::function<void(Action)> post);
  // Back to the state before any Install.
  static void Reset();

  static bool IsMainThread();
  static void Post(Action action);
  // At once on the main thread, otherwise posted.
  static void RunOrPost(Action action);
};

}  // namespace Nuvero::Engine::Platform
