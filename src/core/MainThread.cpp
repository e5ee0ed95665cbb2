/*
 * Carries actions from worker threads to the main thread through one mutex-guarded deque.
 * ExecutePending takes them off in posting order and runs each outside the lock, so an action may
 * itself post. The main thread's id sits in a separate atomic; until one is captured, no thread
 * counts as main and RunOrPost queues everything.
 */
#include "core/MainThread.h"

#include "core/Utils.h"

namespace Nuvero::Engine::Platform {

std::mutex& MainThread::QueueMutex() {
  static std::mutex m;
  return m;
}

std::deque<MainThread::Action>& MainThread::Queue() {
  static std::deque<Action> q;
  return q;
}

std::atomic<std::thread::id>& MainThread::MainId() {
  static std::atomic<std::thread::id> id{std::thread::id()};
  return id;
}

void MainThread::InitializeOnLoad() {
  CaptureCurrentThread();
  // Declared outside the locked block so the dropped actions are destroyed after the unlock; a
  // captured object whose destructor posts would otherwise lock the same mutex twice.
  std::deque<Action> dropped;
  {
    std::lock_guard lock(QueueMutex());
    dropped.swap(Queue());
  }
}

void MainThread::ResetForTests() {
  MainId().store(std::thread::id());
  std::deque<Action> dropped;
  {
    std::lock_guard lock(QueueMutex());
    dropped.swap(Queue());
  }
}

void MainThread::CaptureCurrentThread() {
  MainId().store(std::this_thread::get_id());
}

bool MainThread::IsMainThread() {
  std::thread::id id = MainId().load();
  return id != std::thread::id() && id == std::this_thread::get_id();
}

void MainThread::Post(Action action) {
  if (!action) throw Game::ArgumentNullException("action");
  std::lock_guard lock(QueueMutex());
  Queue().push_back(std::move(action));
}

void MainThread::RunOrPost(Action action) {
  if (!action) throw Game::ArgumentNullException("action");
  if (IsMainThread()) {
    action();
  } else {
    Post(std::move(action));
  }
}

std::future<bool> MainThread::RunAsync(Action action) {
  if (!action) throw Game::ArgumentNullException("action");
  return RunAsync<bool>([action = std::move(action)]() {
    action();
    return true;
  });
}

size_t MainThread::PendingCount() {
  std::lock_guard lock(QueueMutex());
  return Queue().size();
}

void MainThread::ExecutePending() {
  // With three actions queued and the first posting a fourth, this pass runs three.
  size_t n = PendingCount();
  for (size_t i = 0; i < n; ++i) {
    Action action;
    {
      std::lock_guard lock(QueueMutex());
      // An action can empty the queue through a reset, so the earlier count may be too high.
      if (Queue().empty()) break;
      action = std::move(Queue().front());
      Queue().pop_front();
    }
    try {
      action();
    } catch (const std::exception& e) {
      Game::Utils::Println(e);
    } catch (...) {
      Game::Utils::Println(std::runtime_error("unknown failure in a main-thread action"));
    }
  }
}

}  // namespace Nuvero::Engine::Platform
