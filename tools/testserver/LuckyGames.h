#pragma once

#include <cstdint>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace Nuvero::Tools {

// The card flip and lucky wheel of command 122, each written byte by byte from its layout (all
// values big-endian, texts as the protocol's strings):
//   122 [102][0]                  opens the card flip (the byte after the id is not read)
//   122 [102] 40 x short          the answer to a flip: the item template on each card
//   122 [101] short seconds, UTF pot, short percent, UTF fraction, short players,
//             UTF winners joined by ";", UTF own stake, sbyte wheel type 0
// Script events (numbers decimal):
//   cardflip                      cardanswer [ID...]  (the ids repeat over the forty; default 1 0)
//   wheelstate SECONDS PLAYERS
// None when `event` is none of them; throws std::invalid_argument for a malformed one.
namespace LuckyGames {

std::vector<uint8_t> CardFlipOpen();
std::vector<uint8_t> CardFlipAnswer(const std::vector<int16_t>& ids);
std::vector<uint8_t> WheelState(int16_t seconds, int16_t players);

std::optional<std::vector<uint8_t>> EventFrame(const std::string& event, std::istringstream& words);

}  // namespace LuckyGames

}  // namespace Nuvero::Tools
