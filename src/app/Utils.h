#pragma once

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
};

}  // namespace Nuvero::Game
