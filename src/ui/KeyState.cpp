/*
 * Records key events and turns them into per-tick flags, with repeat for a key kept down. Key
 * events set held and pressed through KeyIndex; Update clears pressed and sets it again while a
 * repeat is due. Typed characters wait in a separate queue that GetTypedChar drains one at a time.
 */
#include "ui/KeyState.h"

#include "core/Utils.h"

namespace Nuvero::Game {

int32_t KeyState::KeyIndex(int32_t keyCode) {
  switch (keyCode) {
    case 49:
      return 1;
    case 50:
    case -1:
    case -11:
    case -38:
      return 2;
    case 51:
      return 3;
    case 52:
    case -3:
    case -13:
      return 4;
    case 53:
    case -5:
    case -16:
    case 10:
    case 0:
      return 5;
    case 54:
    case -4:
    case -14:
      return 6;
    case 55:
      return 7;
    case 56:
    case -2:
    case -12:
    case -39:
      return 8;
    case 57:
      return 9;
    case 42:
      return 10;
    case 35:
      return 11;
    case -6:
    case -21:
      return 12;
    case -7:
    case -22:
      return 13;
    case -15:
      return 14;
    default:
      break;
  }
  // These codes are their own index; the largest, 20, just fits the KeyCount of 21.
  if (keyCode >= 15 && keyCode <= 20) return keyCode;  // skill slots 1 to 5, action key
  return -1;
}

void KeyState::OnKeyPressed(int32_t keyCode) {
  pressTime = Utils::Time();
  SetKeyDown(keyCode);
}

void KeyState::SetKeyDown(int32_t keyCode) {
  pressedKeyCode = keyCode;
  repeatKeyCode = keyCode;
  if (const int32_t index = KeyIndex(keyCode); index >= 0) {
    held[static_cast<size_t>(index)] = true;
    pressed[static_cast<size_t>(index)] = true;
  }
}

void KeyState::OnKeyReleased(int32_t keyCode) {
  // Zero means no repeat is running, so the release of any key stops the repeat.
  pressTime = 0;
  isManualMoving = false;
  if (const int32_t index = KeyIndex(keyCode); index >= 0) held[static_cast<size_t>(index)] = false;
}

void KeyState::OnKeyTyped(char16_t character) {
  typedChars.push_back(character);
}

void KeyState::Update() {
  try {
    // Clearing comes first, or the flag set by a repeat would be lost in the same tick.
    ClearPressed();
    // pressTime is not renewed, so from 500 ms on the key counts as pressed again on every Update
    // until a release.
    if (pressTime != 0 && Utils::Time() - pressTime > RepeatDelayMillis) SetKeyDown(repeatKeyCode);
  } catch (const std::exception& e) {
    Utils::Println(e);
  }
}

void KeyState::ClearPressed() {
  pressed.fill(false);
  pressedKeyCode = None;
}

void KeyState::ClearHeld() {
  held.fill(false);
}

int32_t KeyState::GetTypedChar() {
  // The character stays current, and repeated calls return it, until typedChar is set back to None
  // as Reset does.
  if (typedChar != None) return typedChar;
  if (typedChars.empty()) return None;
  typedChar = typedChars.front();
  typedChars.pop_front();
  return typedChar;
}

void KeyState::Reset() {
  ClearPressed();
  ClearHeld();
  typedChar = None;
  pressedKeyCode = None;
  repeatKeyCode = None;
  pressTime = 0;
}

}  // namespace Nuvero::Game
