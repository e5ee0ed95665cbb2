/*
 * Names the integer key codes, with fixed values that have to stay as they are for code that
 * compares or computes with them.
 */
#pragma once

#include <cstdint>

namespace Nuvero::Engine::Platform {

// The classic host key numbering the input code expects: printable keys are their
// ASCII codes, the rest follow the old SDL 1.2 key symbols.
namespace KeyCode {
constexpr int32_t None = 0;
constexpr int32_t Backspace = 8;
constexpr int32_t Tab = 9;
constexpr int32_t Return = 13;
constexpr int32_t Pause = 19;
constexpr int32_t Escape = 27;
constexpr int32_t Space = 32;
constexpr int32_t A = 97;
constexpr int32_t V = 118;
constexpr int32_t Z = 122;
constexpr int32_t Delete = 127;
// The codes 256 to 265 leave room for ten digits in a row before the period at 266, so digit 7 is
// 256 + 7 = 263.
constexpr int32_t Keypad0 = 256;
constexpr int32_t KeypadPeriod = 266;
constexpr int32_t KeypadDivide = 267;
constexpr int32_t KeypadMultiply = 268;
constexpr int32_t KeypadMinus = 269;
constexpr int32_t KeypadPlus = 270;
constexpr int32_t KeypadEnter = 271;
constexpr int32_t KeypadEquals = 272;
constexpr int32_t UpArrow = 273;
constexpr int32_t DownArrow = 274;
constexpr int32_t RightArrow = 275;
constexpr int32_t LeftArrow = 276;
constexpr int32_t Insert = 277;
constexpr int32_t Home = 278;
constexpr int32_t End = 279;
constexpr int32_t PageUp = 280;
constexpr int32_t PageDown = 281;
// The numbers run on without a gap: 282 + 11 = 293 and 282 + 14 = 296.
constexpr int32_t F1 = 282;
constexpr int32_t F12 = 293;
constexpr int32_t F15 = 296;
constexpr int32_t Numlock = 300;
constexpr int32_t CapsLock = 301;
constexpr int32_t ScrollLock = 302;
constexpr int32_t RightShift = 303;
constexpr int32_t LeftShift = 304;
constexpr int32_t RightControl = 305;
constexpr int32_t LeftControl = 306;
constexpr int32_t RightAlt = 307;
constexpr int32_t LeftAlt = 308;
constexpr int32_t RightMeta = 309;
constexpr int32_t LeftMeta = 310;
// Left comes first here, while the pairs from 303 to 310 put right first, so odd or even does not
// tell the side.
constexpr int32_t LeftSuper = 311;
constexpr int32_t RightSuper = 312;
constexpr int32_t AltGr = 313;
constexpr int32_t Print = 316;
constexpr int32_t Menu = 319;
}  // namespace KeyCode

}  // namespace Nuvero::Engine::Platform
