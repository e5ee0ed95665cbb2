#pragma once

#include <cstdint>

#include "platform/Vector.h"

namespace Nuvero::Engine::Platform {

enum class GuiEventType { MouseDown, MouseUp, MouseMove, MouseDrag, KeyDown, KeyUp, ScrollWheel, Layout, Repaint };

// One event of the immediate GUI stream: each input event of a frame, then
// layout and repaint. Typed text arrives as key-down events with keyCode 0 and
// the character set.
struct GuiEvent {
  GuiEventType type = GuiEventType::Layout;
  int32_t button = 0;     // 0 left, 1 right, 2 middle
  int32_t keyCode = 0;    // classic numbering (platform/KeyCode.h)
  char16_t character = 0;
  bool shift = false;
  bool control = false;
  bool alt = false;
  bool command = false;
  bool isRepeat = false;
  // Pointer position in screen pixels, origin top left.
  Vector2 mousePosition;
  // Set by a handler that consumed the event.
  bool used = false;

  static GuiEvent Key(GuiEventType type, int32_t keyCode, char16_t character = 0) {
    GuiEvent e;
    e.type = type;
    e.keyCode = keyCode;
    e.character = character;
    return e;
  }
  static GuiEvent Mouse(GuiEventType type, int32_t button, Vector2 position) {
    GuiEvent e;
    e.type = type;
    e.button = button;
    e.mousePosition = position;
    return e;
  }
};

}  // namespace Nuvero::Engine::Platform
