#pragma once

#include <cstdint>

namespace Nuvero::Game {

// One map on the world map window (game-data table worldMapNodes).
class WorldMapNode {
 public:
  int16_t mapId = 0;
  int16_t x = 0;
  int16_t y = 0;
  int8_t unusedByte = 0;
};

}  // namespace Nuvero::Game
