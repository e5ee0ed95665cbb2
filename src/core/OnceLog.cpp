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

}  // namespace

void OnceLog::Println(const std::exception& error, std::string_view message) {
  std::string line(message);
  line += ": ";
  line += error.what();
  {
    std::lock_guard lock(gMutex);
    auto& written = Written();
    if (written.count(line) != 0) return;
    if (written.size() < MaxTexts) written.insert(line);
  }
  DebugFeed::Error(error);
  Engine::Platform::Log::Error(line);
}

void OnceLog::Reset() {
  std::lock_guard lock(gMutex);
  Written().clear();
}

}  // namespace Nuvero::Game
