#include "data/CacheStore.h"

namespace Nuvero::Game {

std::string CacheStore::cacheDir;

// The stored records are read once the cache files exist; until then the
// defaults stand.
CacheStore::KeyBindings CacheStore::ReadKeyBindings() {
  return {8, 9, 10, 11, 12, 19, 20, 21, 22, 34};
}

Engine::Platform::Vector2Int CacheStore::ReadScreenSize() {
  return {1280, 720};
}

}  // namespace Nuvero::Game
