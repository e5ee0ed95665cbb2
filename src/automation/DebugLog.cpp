#include "automation/DebugLog.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace Nuvero::Game {

namespace {
std::mutex gLock;
std::deque<std::string> gErrors;

std::string LocalTimeStamp() {
  auto now = std::chrono::system_clock::now();
  auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
  std::time_t t = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&t, &local);
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d:%02d:%02d.%03d", local.tm_hour, local.tm_min, local.tm_sec,
                static_cast<int>(ms));
  return buf;
}
}  // namespace

void DebugLog::Error(const std::exception* error) {
  if (error == nullptr) return;
  std::string text = error->what();
  if (text.size() > MaxTextLength) text.resize(MaxTextLength);
  std::string line = LocalTimeStamp() + " " + text;
  std::lock_guard lock(gLock);
  gErrors.push_back(std::move(line));
  while (gErrors.size() > MaxLines) gErrors.pop_front();
}

std::vector<std::string> DebugLog::ErrorLines() {
  std::lock_guard lock(gLock);
  return {gErrors.begin(), gErrors.end()};
}

void DebugLog::Clear() {
  std::lock_guard lock(gLock);
  gErrors.clear();
}

}  // namespace Nuvero::Game
