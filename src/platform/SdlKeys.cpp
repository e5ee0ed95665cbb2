/*
 * Translates SDL keycodes into the engine's classic key numbers. Codes below 128 pass through
 * unchanged, function and keypad keys are mapped by their offset within a consecutive run, and the
 * remaining keys go through a switch.
 */
#include "platform/SdlKeys.h"

#include <SDL.h>

#include "platform/KeyCode.h"

namespace Nuvero::Engine::Platform {

int32_t ClassicKeyFromSdl(int32_t key) {
  // Printable keys and the few control keys below 128 share their numbers.
  if (key >= 0 && key < 128) return key;
  // Works because F1 to F12 are consecutive in SDL's numbering as well: F5 is F1 + 4 on both
  // sides.
  if (key >= SDLK_F1 && key <= SDLK_F12) return KeyCode::F1 + (key - SDLK_F1);
  // In SDL's numbering F13 does not follow F12, so these three form a run of their own, placed
  // right after F12 here.
  if (key >= SDLK_F13 && key <= SDLK_F15) return KeyCode::F12 + 1 + (key - SDLK_F13);
  // SDL puts keypad 0 after keypad 9, so 0 is left to the switch. Keypad 3 gives an offset of 2
  // and so Keypad0 + 3.
  if (key >= SDLK_KP_1 && key <= SDLK_KP_9) return KeyCode::Keypad0 + 1 + (key - SDLK_KP_1);
  switch (key) {
    case SDLK_KP_0: return KeyCode::Keypad0;
    case SDLK_KP_PERIOD: return KeyCode::KeypadPeriod;
    case SDLK_KP_DIVIDE: return KeyCode::KeypadDivide;
    case SDLK_KP_MULTIPLY: return KeyCode::KeypadMultiply;
    case SDLK_KP_MINUS: return KeyCode::KeypadMinus;
    case SDLK_KP_PLUS: return KeyCode::KeypadPlus;
    case SDLK_KP_ENTER: return KeyCode::KeypadEnter;
    case SDLK_KP_EQUALS: return KeyCode::KeypadEquals;
    case SDLK_UP: return KeyCode::UpArrow;
    case SDLK_DOWN: return KeyCode::DownArrow;
    case SDLK_RIGHT: return KeyCode::RightArrow;
    case SDLK_LEFT: return KeyCode::LeftArrow;
    case SDLK_INSERT: return KeyCode::Insert;
    case SDLK_HOME: return KeyCode::Home;
    case SDLK_END: return KeyCode::End;
    case SDLK_PAGEUP: return KeyCode::PageUp;
    case SDLK_PAGEDOWN: return KeyCode::PageDown;
    case SDLK_NUMLOCKCLEAR: return KeyCode::Numlock;
    case SDLK_CAPSLOCK: return KeyCode::CapsLock;
    case SDLK_SCROLLLOCK: return KeyCode::ScrollLock;
    case SDLK_RSHIFT: return KeyCode::RightShift;
    case SDLK_LSHIFT: return KeyCode::LeftShift;
    case SDLK_RCTRL: return KeyCode::RightControl;
    case SDLK_LCTRL: return KeyCode::LeftControl;
    case SDLK_RALT: return KeyCode::RightAlt;
    case SDLK_LALT: return KeyCode::LeftAlt;
    case SDLK_LGUI: return KeyCode::LeftSuper;
    case SDLK_RGUI: return KeyCode::RightSuper;
    case SDLK_MODE: return KeyCode::AltGr;
    case SDLK_PRINTSCREEN: return KeyCode::Print;
    case SDLK_PAUSE: return KeyCode::Pause;
    case SDLK_MENU:
    case SDLK_APPLICATION: return KeyCode::Menu;
    // Callers take None as a key to ignore: SdlHost queues no event for it.
    default: return KeyCode::None;
  }
}

}  // namespace Nuvero::Engine::Platform
