#pragma once

#include <cstdint>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace Nuvero::Tools {

// The rankings a map script sends on its own, each from its layout (big-endian, strings as
// charset strings; see the rankings desk for the rows):
//   villageranking          the village battlefield ranking -53 of the sample players, which
//                           opens the village battlefield ranking window
//   playerranking [closed]  the player ranking -22 of the sample players for the ranking window on
//                           top; `closed`: the race is not open and no rows follow
// None when `event` is neither; throws std::invalid_argument for a malformed one.
class RankingBoard {
 public:
  static std::optional<std::vector<uint8_t>> EventFrame(const std::string& event, std::istringstream& words);
};

}  // namespace Nuvero::Tools
