#pragma once

#include <array>
#include <climits>
#include <cstdint>
#include <deque>

namespace Nuvero::Game {

// One component's record of keys: pressed this tick, held now, the key that
// repeats, and the characters typed and not yet consumed.
class KeyState {
 public:
  static constexpr int32_t KeyCount = 21;
  static constexpr int32_t None = INT32_MIN;
  static constexpr int64_t RepeatDelayMillis = 499;

  // The key index of a game or keypad key code, or -1.
  static int32_t KeyIndex(int32_t keyCode);

  void OnKeyPressed(int32_t keyCode);
  void SetKeyDown(int32_t keyCode);
  void OnKeyReleased(int32_t keyCode);
  void OnKeyTyped(char16_t character);
  // The key tick: clears the one-tick flags and repeats a key held long enough.
  void Update();
  void ClearPressed();
  void ClearHeld();
  // The typed character for the current consumer, or None.
  int32_t GetTypedChar();
  void Reset();

  std::array<bool, KeyCount> pressed{};
  std::array<bool, KeyCount> held{};
  int64_t pressTime = 0;
  int32_t pressedKeyCode = None;
  int32_t repeatKeyCode = None;
  int32_t typedChar = None;
  bool isManualMoving = false;
  std::deque<char16_t> typedChars;
};

}  // namespace Nuvero::Game
