#pragma once

#include <atomic>
#include <cstdint>
#include <exception>
#include <string>
#include <string_view>

namespace Nuvero::Game {

// General helpers of the client. Logging lives here; the rest of the helpers
// (clocks, formatting, text, geometry, files) join it.
class Utils {
 public:
  // Writes a line to the host's log.
  static void Println(std::string_view line);
  static void Println(std::u16string_view line);
  // A caught failure: written at error level.
  static void Println(const std::exception& error);

  // Connect time-out of game-server connections, in milliseconds.
  static std::atomic<int32_t> timeOut;
  // A random text of `length` characters from 0-9, a-z, A-Z.
  static std::u16string NextUTF(int32_t length);
};

}  // namespace Nuvero::Game
