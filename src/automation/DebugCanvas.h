#pragma once

#include <cstdint>

namespace Nuvero::Game::Debugging {

// The input entry points of the frame loop's canvas that the debug bridge
// drives: pointer press and release in game units, key press and release in the
// game's key codes. The canvas implements them and hands itself to the bridge
// after every paint pass.
class DebugCanvas {
 public:
  virtual ~DebugCanvas() = default;
  virtual void OnPointerPressed(int32_t x, int32_t y) = 0;
  virtual void OnPointerReleased(int32_t x, int32_t y) = 0;
  virtual void OnKeyPressed(int32_t keyCode) = 0;
  virtual void OnKeyReleased(int32_t keyCode) = 0;
};

}  // namespace Nuvero::Game::Debugging
