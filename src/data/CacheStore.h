#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/Vector.h"

namespace Nuvero::Game {

// The key/file cache of the client.
class CacheStore {
 public:
  // The cache folder below the local storage root, ending with "/".
  static std::string cacheDir;

  // Ten legacy key codes: skill slots 1 to 5, up, down, left, right, action.
  using KeyBindings = std::array<int16_t, 10>;
  static KeyBindings ReadKeyBindings();
  // The stored window size; 1280 x 720 when none is stored.
  static Engine::Platform::Vector2Int ReadScreenSize();
};

}  // namespace Nuvero::Game
