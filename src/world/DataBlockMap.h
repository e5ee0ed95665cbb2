#pragma once

#include <cstdint>
#include <memory>

#include "world/XYBlockMap.h"

namespace Nuvero::Game {

// The template of a map object: its size, draw layer, attached effect and its
// collision polygons relative to its anchor point (none when it has none).
class DataBlockMap {
 public:
  int16_t width = 0;
  int16_t height = 0;
  int8_t type = 0;
  int16_t idEff = 0;
  std::shared_ptr<::Nuvero::Game::XYBlockMap> XYBlockMap;
};

}  // namespace Nuvero::Game
