#pragma once

#include <cstdint>

namespace Nuvero::Game::CraftingColors {

// The colours the crafting windows write their lines in.
inline constexpr int32_t Red = static_cast<int32_t>(0xFFFF0000u);
inline constexpr int32_t Yellow = static_cast<int32_t>(0xFFFFF600u);
inline constexpr int32_t White = static_cast<int32_t>(0xFFFFFFFFu);
inline constexpr int32_t Orange = static_cast<int32_t>(0xFFFF8700u);
// The guide line at the top of a work page.
inline constexpr int32_t Hint = static_cast<int32_t>(0xFF5AB9B4u);

}  // namespace Nuvero::Game::CraftingColors
