#pragma once

#include <cstdint>
#include <vector>

namespace Nuvero::Tools {

// Server-to-client frames written byte by byte from their layouts.
namespace ServerFrames {

// [cmd][u16 length][payload]; the payload must stay below 65536 bytes.
std::vector<uint8_t> Plain(int8_t cmd, const std::vector<uint8_t>& payload);
// [80][cmd][s32 length][payload]: a large frame, not compressed.
std::vector<uint8_t> Large(int8_t cmd, const std::vector<uint8_t>& payload);
// [B0][cmd][s32 length][zlib stream of the payload].
std::vector<uint8_t> Compressed(int8_t cmd, const std::vector<uint8_t>& payload);
// [B1][s16 count][u16 length][zlib stream of the inner frames].
std::vector<uint8_t> Batch(const std::vector<std::vector<uint8_t>>& frames);
// [AA]: the server sends the client away.
std::vector<uint8_t> Kick();
// [AC][s32 id][s16 x][s16 y]: another character reached a point.
std::vector<uint8_t> MovePoint(int32_t charId, int16_t x, int16_t y);

}  // namespace ServerFrames

}  // namespace Nuvero::Tools
