#pragma once

#include <cstdint>
#include <string>

namespace Nuvero::Game {

// One fight running in an arena zone.
struct ArenaMatch {
  int32_t zoneId = 0;
  std::u16string fighter1Name;
  std::u16string fighter2Name;
  int32_t betAmount = 0;
};

}  // namespace Nuvero::Game
