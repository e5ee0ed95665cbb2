#pragma once

#include <cstdint>

namespace Nuvero::Game {

// The player count of one zone of the zone list.
class ZonePopulation {
 public:
  // 2 above 25 players, 1 above 20, else 0.
  int32_t GetCrowdLevel() const { return playerCount > 25 ? 2 : (playerCount > 20 ? 1 : 0); }

  int32_t playerCount = 0;
};

}  // namespace Nuvero::Game
