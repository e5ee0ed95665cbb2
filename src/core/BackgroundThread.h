#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace Nuvero::Engine::Platform {

// A started worker thread. The thread is detached (it does not keep the process
// alive); joining waits for its work to return, optionally with a limit.
class ThreadHandle {
 public:
  explicit ThreadHandle(std::string name) : name_(std::move(name)) {}

  const std::string& Name() const { return name_; }
  std::thread::id Id() const;
  bool IsAlive() const;
  // True when the work returned within the limit.
  bool Join(std::chrono::milliseconds limit);
  void Join();
  // The handle of the calling thread when it was started here, else none.
  static std::shared_ptr<ThreadHandle> Current();

 private:
  friend class BackgroundThread;
  void MarkStarted(std::thread::id id);
  void MarkFinished();

  std::string name_;
  mutable std::mutex mutex_;
  std::condition_variable done_;
  std::thread::id id_;
  bool finished_ = false;
};

// Starts the client's worker threads with their names ("Nuvero " + purpose).
class BackgroundThread {
 public:
  // Starts `work` on a new named thread. Empty work throws ArgumentNullException
  // ("work"). The system keeps 15 bytes of a name; the full one is kept for logs.
  static std::shared_ptr<ThreadHandle> Start(std::function<void()> work, const std::string& name);
  // The threads that are started directly, without a name.
  static std::shared_ptr<ThreadHandle> StartUnnamed(std::function<void()> work);
  // The full name of a live thread started here; empty for others.
  static std::string NameOf(std::thread::id id);
  // How many threads started here have not finished their work yet.
  static int32_t LiveCount();
};

}  // namespace Nuvero::Engine::Platform
