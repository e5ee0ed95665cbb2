/*
 * Sends each line to the installed sink or else to standard error, one at a time under a mutex,
 * and counts errors apart from that in an atomic.
 */
#include "platform/Log.h"

#include <atomic>
#include <cstdio>
#include <mutex>

namespace Nuvero::Engine::Platform {

namespace {
// Never destroyed: detached worker threads may log while the process exits.
std::mutex& gSinkMutex = *new std::mutex;
Log::Sink& gSink = *new Log::Sink;
std::atomic<long> gErrors{0};

const char* LevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Info:
      return "info";
    case LogLevel::Warning:
      return "warning";
    case LogLevel::Error:
      return "error";
  }
  return "?";
}
}  // namespace

void Log::Write(LogLevel level, std::string_view line) {
  if (level == LogLevel::Error) gErrors.fetch_add(1, std::memory_order_relaxed);
  std::lock_guard lock(gSinkMutex);
  if (gSink) {
    // Runs with the mutex held, so a sink must not call Write or SetSink itself: the mutex is not
    // recursive and would deadlock.
    gSink(level, line);
    return;
  }
  std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(line.size()), line.data());
}

Log::Sink Log::SetSink(Sink sink) {
  std::lock_guard lock(gSinkMutex);
  Sink old = std::move(gSink);
  gSink = std::move(sink);
  return old;
}

long Log::ErrorCount() {
  return gErrors.load(std::memory_order_relaxed);
}

}  // namespace Nuvero::Engine::Platform
