#pragma once

#include <cstdint>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace Nuvero::Tools {

// The arena's running fights of the sample world, sent as function id 49 of the open-function
// message 122: a short count, then per fight the short zone, both fighter names and the int bet.
// The map script event `arenalist` sends the sample fights; `arenalist N` announces N fights but
// writes only the sample's (a list cut short).
class ArenaDesk {
 public:
  static constexpr int8_t OpenFuncCommand = 122;
  static constexpr int8_t ArenaListFunction = 49;

  struct Fight {
    int16_t zoneId = 0;
    std::u16string fighter1;
    std::u16string fighter2;
    int32_t bet = 0;
  };

  static std::vector<Fight> SampleFights();
  static std::vector<uint8_t> ListFrame(const std::vector<Fight>& fights, int16_t announced);
  static std::optional<std::vector<uint8_t>> EventFrame(const std::string& event, std::istringstream& words);
};

}  // namespace Nuvero::Tools
