#include "app/PausedUpdateTask.h"

#include "core/BackgroundThread.h"
#include "app/Canvas.h"
#include "core/Utils.h"

namespace Nuvero::Game {

using Engine::Platform::ThreadHandle;

std::mutex PausedUpdateTask::RunningThreadLock;
std::shared_ptr<ThreadHandle> PausedUpdateTask::runningThread;

void PausedUpdateTask::Run() {
  const auto self = ThreadHandle::Current();
  {
    std::lock_guard lock(RunningThreadLock);
    runningThread = self;
  }
  try {
    while (Canvas::IsPaused(*canvas)) Canvas::TickWhilePaused(*canvas);
  } catch (const std::exception& e) {
    Utils::Println(e);
  }
  std::lock_guard lock(RunningThreadLock);
  if (runningThread == self) runningThread.reset();
}

void PausedUpdateTask::WaitUntilStopped() {
  std::shared_ptr<ThreadHandle> thread;
  {
    std::lock_guard lock(RunningThreadLock);
    thread = runningThread;
  }
  // Joined outside the lock: the thread takes it once more on its way out. A
  // thread that does not stop in time is left running.
  if (thread && thread != ThreadHandle::Current()) thread->Join(StopTimeout);
}

}  // namespace Nuvero::Game
