#pragma once

#include <string>
#include <string_view>

namespace Nuvero::Game {

// Game text is UTF-16 (one character is one UTF-16 unit). These helpers convert
// at the edges: files, logs, JSON and the platform layer speak UTF-8.
class TextUtils {
 public:
  // Invalid UTF-8 sequences become U+FFFD.
  static std::u16string FromUtf8(std::string_view utf8);
  // Unpaired surrogates become U+FFFD.
  static std::string ToUtf8(std::u16string_view text);
};

}  // namespace Nuvero::Game
