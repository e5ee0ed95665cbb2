#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/GameKeyCode.h"
#include "core/Listeners.h"
#include "platform/Vector.h"

namespace Nuvero::Game {

class Canvas;
class TextBox;

// Turns host input into the canvas's input: host keys to legacy codes and on
// to game key codes (through a map the player's key bindings extend), the
// back, tab and enter rules, typed characters filtered, pointer positions from
// canvas pixels to game units.
class InputHandler {
 public:
  using Vector2Int = Engine::Platform::Vector2Int;
  static constexpr int32_t Unmapped = GameKeyCode::Unmapped;

  explicit InputHandler(Canvas* c);
  virtual ~InputHandler() = default;

  virtual void PointerPressed(Vector2Int canvasPixels);
  virtual void PointerDragged(Vector2Int canvasPixels);
  virtual void PointerReleased(Vector2Int canvasPixels);
  // Host key codes (classic numbering).
  virtual void KeyPressed(int32_t key);
  virtual void KeyReleased(int32_t key);
  virtual void CharacterTyped(char16_t character);
  // The special keys of the interface, then forwarding to the canvas.
  void KeyDown(int32_t legacyCode);

  // Ten legacy codes: skill slots 1 to 5, up, down, left, right, action.
  static void SetCustomKeys(const std::optional<std::array<int16_t, 10>>& keyCodes);
  static void ApplyParallelDefaultKeys();
  // The top window has a focused, visible text box.
  static bool HasFocusedTextBox();
  // The game key code of a legacy code; Unmapped for codes without one.
  static int32_t MapKeyCode(int32_t legacyCode);
  // Canvas pixels to game units (truncating).
  static int32_t ToGameCoordinate(int32_t canvasPixel);
  static bool IsTypeable(char16_t character);
  // Builds the map again from the stored bindings (tests, and after a binding change).
  static void ResetForTests();

  Canvas* canvas;

 private:
  void Forward(int32_t legacyCode);
  void OnEscape();
  void OnTab();
  void OnEnter();
};

}  // namespace Nuvero::Game
