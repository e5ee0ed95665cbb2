#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Nuvero::Engine::Platform {
class Host;
}

namespace Nuvero::Game::Debugging {

// Hosts the bridge's end-of-frame routines (the screenshot): a step runs once
// on the main thread when the current frame has been fully rendered, and can
// read the rendered screen.
class DebugBridgeRunner {
 public:
  // The host whose frames the routines wait for; set by the application
  // when it starts (null: routines cannot run).
  static void SetHost(Engine::Platform::Host* host);
  static std::shared_ptr<DebugBridgeRunner> Create();

  // False when there is no host to run it (the step never runs).
  bool RunAtEndOfFrame(std::function<void()> step);
  // The rendered screen as RGBA rows from the top; false when it cannot be read.
  bool ReadScreen(int32_t& width, int32_t& height, std::vector<uint8_t>& rgba);
};

}  // namespace Nuvero::Game::Debugging
