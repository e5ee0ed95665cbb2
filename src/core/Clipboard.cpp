/*
 * Keeps a mutex-guarded copy of the clipboard text for threads other than the main one. On the
 * main thread GetText reads the system clipboard directly; elsewhere it posts that read, waits
 * briefly for its signal and returns whatever the cache then holds. SetText fills the cache first
 * and then hands the system write to the main thread.
 */
#include "core/Clipboard.h"

#include <chrono>
#include <condition_variable>
#include <memory>

#include "core/MainThread.h"
#include "core/TextUtils.h"
#include "platform/ClipboardService.h"
#include "platform/Log.h"

namespace Nuvero::Engine::Platform {

namespace {

std::mutex gCacheLock;
std::u16string gCachedText;

std::u16string CachedText() {
  std::lock_guard lock(gCacheLock);
  return gCachedText;
}

// Shared by a waiting worker and the posted refresh, so a refresh that comes
// after the worker gave up still has something valid to signal.
struct RefreshSignal {
  std::mutex mutex;
  std::condition_variable done;
  bool set = false;
};

}  // namespace

std::u16string Clipboard::ReadSystemClipboard() {
  try {
    // The service is called before the lock is taken, so a slow clipboard does not block readers
    // of the cache.
    std::u16string text = Game::TextUtils::FromUtf8(ClipboardService::Current()->GetText());
    std::lock_guard lock(gCacheLock);
    gCachedText = text;
    return text;
  } catch (const std::exception& error) {
    Log::Error(std::string("Clipboard read failed: ") + error.what());
    return CachedText();
  }
}

std::u16string Clipboard::GetText() {
  if (MainThread::IsMainThread()) return ReadSystemClipboard();
  auto signal = std::make_shared<RefreshSignal>();
  try {
    MainThread::Post([signal] {
      ReadSystemClipboard();
      std::lock_guard lock(signal->mutex);
      signal->set = true;
      signal->done.notify_all();
    });
    std::unique_lock lock(signal->mutex);
    // The predicate covers a refresh that finished before the wait began, and spurious wake-ups.
    signal->done.wait_for(lock, std::chrono::milliseconds(BackgroundRefreshTimeoutMilliseconds),
                          [&signal] { return signal->set; });
  } catch (const std::exception& error) {
    Log::Error(std::string("Clipboard refresh failed: ") + error.what());
  }
  return CachedText();
}

void Clipboard::SetText(std::u16string_view text) {
  {
    std::lock_guard lock(gCacheLock);
    gCachedText = std::u16string(text);
  }
  // The lambda may run after the caller's view is gone, so it captures an owned copy.
  const std::string utf8 = Game::TextUtils::ToUtf8(text);
  try {
    MainThread::RunOrPost([utf8] {
      // When posted, a throw here happens outside the outer try, so it is caught inside the
      // lambda.
      try {
        ClipboardService::Current()->SetText(utf8);
      } catch (const std::exception& error) {
        Log::Error(std::string("Clipboard write failed: ") + error.what());
      }
    });
  } catch (const std::exception& error) {
    Log::Error(std::string("Clipboard write failed: ") + error.what());
  }
}

void Clipboard::ResetForTests() {
  std::lock_guard lock(gCacheLock);
  gCachedText.clear();
}

}  // namespace Nuvero::Engine::Platform
