#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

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

  // Stores the text as UTF-8 under the key.
  static void WriteUTF(const std::string& key, std::u16string_view text);
  // The text stored under the key; none when missing.
  static std::optional<std::u16string> ReadUTF(const std::string& key);
};

}  // namespace Nuvero::Game
