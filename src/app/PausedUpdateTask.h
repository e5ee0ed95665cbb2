#pragma once

#include <chrono>
#include <memory>
#include <mutex>

namespace Nuvero::Engine::Platform {
class ThreadHandle;
}

namespace Nuvero::Game {

class Canvas;

// The body of the thread that keeps the game ticking while a phone app is
// paused (the host calls nothing then).
class PausedUpdateTask {
 public:
  static constexpr std::chrono::milliseconds StopTimeout{2000};
  static std::mutex RunningThreadLock;
  // The thread now ticking, or none.
  static std::shared_ptr<Engine::Platform::ThreadHandle> runningThread;

  explicit PausedUpdateTask(Canvas* c) : canvas(c) {}
  void Run();
  // Joins the ticking thread for at most StopTimeout, unless called on it.
  static void WaitUntilStopped();

  Canvas* canvas;
};

}  // namespace Nuvero::Game
