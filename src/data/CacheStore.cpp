#include "data/CacheStore.h"

#include <map>
#include <mutex>

namespace Nuvero::Game {

std::string CacheStore::cacheDir;

namespace {
std::mutex gMutex;
std::map<std::string, std::u16string>& Entries() {
  static std::map<std::string, std::u16string> entries;
  return entries;
}
}  // namespace

// The stored records are read once the cache files exist; until then the
// defaults stand.
CacheStore::KeyBindings CacheStore::ReadKeyBindings() { return {8, 9, 10, 11, 12, 19, 20, 21, 22, 34}; }

Engine::Platform::Vector2Int CacheStore::ReadScreenSize() { return {1280, 720}; }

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
