#pragma once

#include <cstdint>
#include <string>

namespace Nuvero::Game::MailStyle {

// The colours the mail windows share.
inline constexpr int32_t Red = static_cast<int32_t>(0xFFFF0000u);
inline constexpr int32_t Yellow = static_cast<int32_t>(0xFFFFF600u);
inline constexpr int32_t White = static_cast<int32_t>(0xFFFFFFFFu);
inline constexpr int32_t LabelColor = static_cast<int32_t>(0xFFFFE6A8u);
inline constexpr int32_t SenderColor = static_cast<int32_t>(0xFFFFA8A8u);
inline constexpr int32_t SlotSize = 28;

// A toast on the game screen, when there is one.
void Toast(const std::u16string& text, int32_t color);

}  // namespace Nuvero::Game::MailStyle
