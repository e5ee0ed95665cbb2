/*
 * Runs a callable on a detached thread that names itself before the work begins.
 */
#include "app/BackgroundThread.h"

#include <pthread.h>

#include <thread>

#include "app/Errors.h"

namespace Nuvero::Engine::Platform {

void BackgroundThread::Start(std::function<void()> work, const std::string& name) {
  if (!work) throw Game::ArgumentNullException("work");
  std::thread thread([work = std::move(work), name] {
    // Linux allows 16 bytes for a thread name, terminator included, which leaves 15.
    pthread_setname_np(pthread_self(), name.substr(0, 15).c_str());
    work();
  });
  thread.detach();
}

}  // namespace Nuvero::Engine::Platform
