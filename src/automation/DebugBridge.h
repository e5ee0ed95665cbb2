#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Nuvero::Game {

class Canvas;

// The local debug bridge: dormant unless a port is given with "-debugPort N" or
// NUVERO_DEBUG_PORT.
class DebugBridge {
 public:
  // The executable's arguments, for Start to read "-debugPort".
  static void SetCommandLine(std::vector<std::string> args);
  // Reads the port; with a valid one (1 to 65535) the bridge is enabled.
  static void Start();
  // After each painted frame: remembers the canvas and counts the frame.
  static void AfterRender(Canvas* canvas);
  // The port from the arguments (winning) or the environment; none when absent
  // or not a number from 1 to 65535.
  static std::optional<int32_t> ConfiguredPort(const std::vector<std::string>& args, const char* environmentValue);

  static bool enabled;
  static int32_t port;
  static int64_t renderedFrames;
  static Canvas* canvas;

 private:
  static std::vector<std::string>& Args();
};

}  // namespace Nuvero::Game
