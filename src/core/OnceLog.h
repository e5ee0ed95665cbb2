#pragma once

#include <cstddef>
#include <exception>
#include <string_view>

namespace Nuvero::Game {

// The log of failures that repeat every tick or frame (a missing template met by each sort of the
// painting order): each distinct text is written once, as one error line, and fed to the debug
// bridge once. Any thread.
class OnceLog {
 public:
  // Texts remembered; beyond this many, every failure is written each time again.
  static constexpr size_t MaxTexts = 1024;

  // "message: what" at error level the first time this text is met; nothing afterwards.
  static void Println(const std::exception& error, std::string_view message);
  // A line at information level the first time it is met; nothing afterwards.
  static void Println(std::string_view line);
  // Forgets the texts written (tests).
  static void Reset();
};

}  // namespace Nuvero::Game
