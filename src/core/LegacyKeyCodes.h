#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace Nuvero::Engine::Platform {

// The legacy key numbering (0 to 255, phone keypads and Android key events):
// the names shown in the key-binding settings, and the translation between
// host keys and legacy codes.
class LegacyKeyCodes {
 public:
  static constexpr int32_t AnyKey = -1;
  static constexpr int32_t Unknown = 0;
  static constexpr int32_t Home = 3;
  static constexpr int32_t Back = 4;
  static constexpr int32_t Num0 = 7;
  static constexpr int32_t Num9 = 16;
  static constexpr int32_t Star = 17;
  static constexpr int32_t Up = 19;
  static constexpr int32_t Down = 20;
  static constexpr int32_t Left = 21;
  static constexpr int32_t Right = 22;
  static constexpr int32_t A = 29;
  static constexpr int32_t Z = 54;
  static constexpr int32_t Comma = 55;
  static constexpr int32_t Period = 56;
  static constexpr int32_t AltLeft = 57;
  static constexpr int32_t AltRight = 58;
  static constexpr int32_t ShiftLeft = 59;
  static constexpr int32_t ShiftRight = 60;
  static constexpr int32_t Tab = 61;
  static constexpr int32_t Space = 62;
  static constexpr int32_t Sym = 63;
  static constexpr int32_t Enter = 66;
  static constexpr int32_t Del = 67;
  static constexpr int32_t Backspace = 67;
  static constexpr int32_t Grave = 68;
  static constexpr int32_t Minus = 69;
  static constexpr int32_t EqualsKey = 70;
  static constexpr int32_t LeftBracket = 71;
  static constexpr int32_t RightBracket = 72;
  static constexpr int32_t Backslash = 73;
  static constexpr int32_t Semicolon = 74;
  static constexpr int32_t Apostrophe = 75;
  static constexpr int32_t Slash = 76;
  static constexpr int32_t At = 77;
  static constexpr int32_t NumLock = 78;
  static constexpr int32_t Plus = 81;
  static constexpr int32_t Menu = 82;
  static constexpr int32_t PageUp = 92;
  static constexpr int32_t PageDown = 93;
  static constexpr int32_t ForwardDel = 112;
  static constexpr int32_t ControlLeft = 129;
  static constexpr int32_t ControlRight = 130;
  static constexpr int32_t Escape = 131;
  static constexpr int32_t End = 132;
  static constexpr int32_t Insert = 133;
  static constexpr int32_t Numpad0 = 144;
  static constexpr int32_t Numpad9 = 153;
  static constexpr int32_t Colon = 243;
  static constexpr int32_t F1 = 244;
  static constexpr int32_t F12 = 255;

  // The display name of a code, none for an unnamed one; outside 0 to 255 it
  // fails with ArgumentOutOfRangeException.
  static std::optional<std::string> Name(int32_t legacyCode);
  // -1 for an unknown name (exact, case-sensitive match).
  static int32_t FromName(const std::optional<std::string>& name);
  // The legacy code of a host key; Unknown when the key has no binding.
  static int32_t ToLegacy(int32_t key);
  // The host key of a legacy code; 0 when the code has no binding.
  static int32_t FromLegacy(int32_t legacyCode);
};

}  // namespace Nuvero::Engine::Platform
