#pragma once

#include <cstdint>

namespace Nuvero::Game {

// Where an icon image lives and how big it is (image index and size tables of the game data).
class IconImageInfo {
 public:
  // The pack the image comes in; -1 for entries of a size table.
  int16_t packIndex = 0;
  int16_t unknownByte1 = 0;
  int16_t unknownByte2 = 0;
  int16_t width = 0;
  int16_t height = 0;
};

}  // namespace Nuvero::Game
