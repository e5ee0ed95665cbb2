#pragma once

#include <climits>
#include <cstdint>

namespace Nuvero::Game {

// The key codes windows and controls receive.
namespace GameKeyCode {
constexpr int32_t Up = -1;
constexpr int32_t Down = -2;
constexpr int32_t Left = -3;
constexpr int32_t Right = -4;
constexpr int32_t Space = -5;
constexpr int32_t Tab = -15;
constexpr int32_t Enter = -16;
constexpr int32_t Home = 3;
constexpr int32_t Delete = 8;
constexpr int32_t Skill1 = 15;
constexpr int32_t Skill5 = 19;
constexpr int32_t Action = 20;
constexpr int32_t End = 132;
// A legacy code without a game meaning.
constexpr int32_t Unmapped = INT32_MIN;
}  // namespace GameKeyCode

}  // namespace Nuvero::Game
