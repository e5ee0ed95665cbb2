#pragma once

#include <deque>
#include <exception>
#include <mutex>
#include <string>
#include <vector>

namespace Nuvero::Game {

// The debug bridge's error log: the last 100 caught failures with their local
// time.
class DebugLog {
 public:
  static constexpr size_t MaxLines = 100;
  static constexpr size_t MaxTextLength = 4000;

  // Appends "HH:mm:ss.fff " + the failure's text (cut to 4000 characters).
  static void Error(const std::exception* error);
  static std::vector<std::string> ErrorLines();
  static void Clear();
};

}  // namespace Nuvero::Game
