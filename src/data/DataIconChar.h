#pragma once

#include <cstdint>

namespace Nuvero::Game {

// Avatar icon of a character kind (game-data table avatarIcons).
class DataIconChar {
 public:
  explicit DataIconChar(int8_t id) : id(id) {}

  int8_t id = 0;
  int16_t idIcon = 0;
};

}  // namespace Nuvero::Game
