#include "data/CacheStore.h"

#include <map>
#include <mutex>

namespace Nuvero::Game {

namespace {
std::mutex gMutex;
std::map<std::string, std::u16string>& Entries() {
  static std::map<std::string, std::u16string> entries;
  return entries;
}
}  // namespace

void CacheStore::WriteUTF(const std::string& key, std::u16string_view text) {
  std::lock_guard lock(gMutex);
  Entries()[key] = std::u16string(text);
}

std::optional<std::u16string> CacheStore::ReadUTF(const std::string& key) {
  std::lock_guard lock(gMutex);
  auto found = Entries().find(key);
  if (found == Entries().end()) return std::nullopt;
  return found->second;
}

}  // namespace Nuvero::Game
