/*
 * Keeps the main thread's id in an atomic that any thread may compare with its own; the initial
 * empty id matches no running thread.
 */
#include "app/MainThread.h"

#include "app/MainThreadAccess.h"

#include <atomic>
#include <thread>

namespace Nuvero::Engine::Platform {

namespace {
std::atomic<std::thread::id> gMainThreadId{};
}

void MainThread::CaptureCurrentThread() {
  gMainThreadId.store(std::this_thread::get_id());
}

bool MainThread::IsMainThread() {
  return gMainThreadId.load() == std::this_thread::get_id();
}

void MainThread::Post(std::function<void()> action) {
  MainThreadAccess::Post(std::move(action));
}

}  // namespace Nuvero::Engine::Platform
