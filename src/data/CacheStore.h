#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Nuvero::Game {

// The local key/file cache: one file per key.
class CacheStore {
 public:
  // Stores the text as UTF-8 under the key.
  static void WriteUTF(const std::string& key, std::u16string_view text);
  // The text stored under the key; none when missing.
  static std::optional<std::u16string> ReadUTF(const std::string& key);
};

}  // namespace Nuvero::Game
