#pragma once

#include <cstdint>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace Nuvero::Tools {

// NPC 77's event exchange counter of the sample world: the opening message of each of its four
// tabs (122, function 107 + tab), written from its layout (big-endian):
//   sbyte function id, UTF title, UTF tabs (labels joined by "|"), UTF note, sbyte n,
//   n x (sbyte 0, sbyte inputs k, k item records, k ints the player has of each, the reward's
//   item record, UTF button text)
// The goods are the game data's exchange goods (SampleWorld::AddExchangeGoods): tab t's recipes
// take 1, 10 and 100 of the inputs 768 and 769 (tab 0), 771 (tab 1), 777 (tab 2) or all four
// (tab 3) for as many of 803; the player is said to have none.
namespace ExchangeCounter {

constexpr int8_t FirstFunction = 107;
constexpr int32_t TabCount = 4;

std::vector<uint8_t> OpenFrame(int32_t tab);

// The script event `eventexchange TAB` (TAB 0 to 3); none when `event` is another.
std::optional<std::vector<uint8_t>> EventFrame(const std::string& event, std::istringstream& words);

}  // namespace ExchangeCounter

}  // namespace Nuvero::Tools
