/*
 * Runs work on detached threads and reports its end through a shared ThreadHandle instead of
 * std::thread::join. Start gives the handle to the caller and to the worker's lambda, so it lives
 * until both have let go of it. The worker records its id, sets tCurrent, registers its name if it
 * has one and runs the work. It then removes the name and the count before MarkFinished wakes the
 * joiners.
 */
#include "core/BackgroundThread.h"

#include <atomic>

#include <pthread.h>

#include <map>

#include "core/Errors.h"
#include "core/Utils.h"

namespace Nuvero::Engine::Platform {

namespace {
// Weak, so this thread-local slot does not by itself keep a handle alive.
thread_local std::weak_ptr<ThreadHandle> tCurrent;

// Detached workers may still run while the process exits: the registry is
// never destroyed, so a late thread never touches a dead object.
std::mutex& gNamesMutex = *new std::mutex;
std::map<std::thread::id, std::string>& Names() {
  static auto& names = *new std::map<std::thread::id, std::string>;
  return names;
}
}  // namespace

std::thread::id ThreadHandle::Id() const {
  std::lock_guard lock(mutex_);
  return id_;
}

bool ThreadHandle::IsAlive() const {
  std::lock_guard lock(mutex_);
  return !finished_;
}

bool ThreadHandle::Join(std::chrono::milliseconds limit) {
  std::unique_lock lock(mutex_);
  // The predicate covers spurious wake-ups and work that ended before the call; a limit of zero
  // just polls the flag.
  return done_.wait_for(lock, limit, [this] { return finished_; });
}

void ThreadHandle::Join() {
  std::unique_lock lock(mutex_);
  done_.wait(lock, [this] { return finished_; });
}

std::shared_ptr<ThreadHandle> ThreadHandle::Current() {
  return tCurrent.lock();
}

void ThreadHandle::MarkStarted(std::thread::id id) {
  std::lock_guard lock(mutex_);
  id_ = id;
}

void ThreadHandle::MarkFinished() {
  {
    std::lock_guard lock(mutex_);
    finished_ = true;
  }
  done_.notify_all();
}

namespace {
std::atomic<int32_t> gLiveThreads{0};
}  // namespace

int32_t BackgroundThread::LiveCount() {
  return gLiveThreads.load();
}

std::shared_ptr<ThreadHandle> BackgroundThread::Start(std::function<void()> work, const std::string& name) {
  if (!work) throw Game::ArgumentNullException("work");
  auto handle = std::make_shared<ThreadHandle>(name);
  gLiveThreads.fetch_add(1);
  std::thread thread([handle, work = std::move(work)]() {
    const std::thread::id id = std::this_thread::get_id();
    handle->MarkStarted(id);
    tCurrent = handle;
    if (!handle->Name().empty()) {
      // Linux rejects a name over 15 bytes plus terminator instead of cutting it, so a 20-byte
      // name is passed as its first 15.
      pthread_setname_np(pthread_self(), handle->Name().substr(0, 15).c_str());
      std::lock_guard lock(gNamesMutex);
      Names()[id] = handle->Name();
    }
    // An exception leaving a thread function would call std::terminate. Catching it here also lets
    // the clean-up below run after failed work, so joiners still wake.
    try {
      work();
    } catch (const std::exception& e) {
      Game::Utils::Println(e);
    } catch (...) {
      Game::Utils::Println(std::runtime_error("unknown failure on thread " + handle->Name()));
    }
    if (!handle->Name().empty()) {
      std::lock_guard lock(gNamesMutex);
      // The system may reuse an id once its thread has ended, and a stale entry would then name
      // the wrong thread.
      Names().erase(id);
    }
    // Counted out before a joiner is woken, so that a joined thread no longer counts.
    gLiveThreads.fetch_sub(1);
    handle->MarkFinished();
  });
  // The worker stores the same id, but perhaps not yet; setting it here too makes Id() valid as
  // soon as Start returns.
  handle->MarkStarted(thread.get_id());
  thread.detach();
  return handle;
}

std::shared_ptr<ThreadHandle> BackgroundThread::StartUnnamed(std::function<void()> work) {
  return Start(std::move(work), "");
}

std::string BackgroundThread::NameOf(std::thread::id id) {
  std::lock_guard lock(gNamesMutex);
  auto it = Names().find(id);
  return it == Names().end() ? std::string() : it->second;
}

}  // namespace Nuvero::Engine::Platform
