/*
 * Guards two installed callbacks with one mutex, and routes thread checks and posted actions
 * through them.
 */
#include "app/MainThreadAccess.h"

#include <mutex>

#include "app/Errors.h"
#include "platform/Log.h"

namespace Nuvero::Engine::Platform {

namespace {
std::mutex gMutex;
std::function<bool()> gIsMainThread;
std::function<void(MainThreadAccess::Action)> gPost;
}  // namespace

void MainThreadAccess::Install(std::function<bool()> isMainThread, std::function<void(Action)> post) {
  std::lock_guard lock(gMutex);
  gIsMainThread = std::move(isMainThread);
  gPost = std::move(post);
}

void MainThreadAccess::Reset() {
  Install(nullptr, nullptr);
}

bool MainThreadAccess::IsMainThread() {
  // Copied under the lock but called after its release, so a callback may itself call Install or
  // Post without deadlocking on gMutex.
  std::function<bool()> test;
  {
    std::lock_guard lock(gMutex);
    test = gIsMainThread;
  }
  return test && test();
}

void MainThreadAccess::Post(Action action) {
  if (!action) throw Game::ArgumentNullException("action");
  std::function<void(Action)> post;
  {
    std::lock_guard lock(gMutex);
    post = gPost;
  }
  if (!post) {
    Log::Warning("No main-thread queue installed; a posted action was dropped.");
    return;
  }
  post(std::move(action));
}

void MainThreadAccess::RunOrPost(Action action) {
  // Checked here as well as in Post, because on the main thread the action runs directly and never
  // reaches that check.
  if (!action) throw Game::ArgumentNullException("action");
  if (IsMainThread())
    action();
  else
    Post(std::move(action));
}

}  // namespace Nuvero::Engine::Platform
