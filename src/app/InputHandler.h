#pragma once

#include <cstdint>

#include "platform/Vector.h"

namespace Nuvero::Game {

class Canvas;

// Turns host input into the canvas's input: host keys to game key codes, typed
// characters filtered, pointer positions from canvas pixels to game units.
class InputHandler {
 public:
  using Vector2Int = Engine::Platform::Vector2Int;
  static constexpr int32_t Unmapped = INT32_MIN;

  explicit InputHandler(Canvas* c) : canvas(c) {}
  virtual ~InputHandler() = default;

  virtual void PointerPressed(Vector2Int canvasPixels);
  virtual void PointerDragged(Vector2Int canvasPixels);
  virtual void PointerReleased(Vector2Int canvasPixels);
  // Host key codes (classic numbering).
  virtual void KeyPressed(int32_t key);
  virtual void KeyReleased(int32_t key);
  virtual void CharacterTyped(char16_t character);

  // The game key code of a host key; Unmapped for keys without one.
  static int32_t MapKeyCode(int32_t key);
  // Canvas pixels to game units (truncating).
  static int32_t ToGameCoordinate(int32_t canvasPixel);
  static bool IsTypeable(char16_t character);

  Canvas* canvas;
};

}  // namespace Nuvero::Game
