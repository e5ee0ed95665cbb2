#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "core/GamePaths.h"
#include "data/CacheStore.h"

namespace Nuvero::Tests {

// The bytes of a cache file as stored, without the cache's read fallbacks
// (which fetch missing map files over HTTP).
inline std::optional<std::vector<uint8_t>> StoredCacheFile(const std::string& key) {
  const auto path = std::filesystem::path(Engine::Platform::GamePaths::LocalRoot()) /
                    (Game::CacheStore::cacheDir + key + ".qorvex");
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace Nuvero::Tests
