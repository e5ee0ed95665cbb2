#include "core/OnceLog.h"

#include <mutex>
#include <set>
#include <string>

#include "core/DebugFeed.h"
#include "platform/Log.h"

namespace Nuvero::Game {

namespace {

std::mutex gMutex;

std::set<std::string>& Written() {
  static std::set<std::string> texts;
  return texts;
}

// True the first time the text is met (and always once the set is full).
bool FirstTime(const std::string& text) {
  std::lock_guard lock(gMutex);
  auto& written = Written();
  if (written.count(text) != 0) return false;
  if (written.size() < OnceLog::MaxTexts) written.insert(text);
  return true;
}

}  // namespace

void OnceLog::Println(const std::exception& error, std::string_view message) {
  std::string line(message);
  line += ": ";
  line += error.what();
  if (!FirstTime(line)) return;
  DebugFeed::Error(error);
  Engine::Platform::Log::Error(line);
}

void OnceLog::Println(std::string_view line) {
  std::string text(line);
  if (FirstTime(text)) Engine::Platform::Log::Info(text);
}

void OnceLog::Reset() {
  std::lock_guard lock(gMutex);
  Written().clear();
}

}  // namespace Nuvero::Game
