#pragma once

#include <cstdint>

namespace Nuvero::Game {

// The size record of a packed image, one per id in the size tables of the game
// data; width and height are logical units.
class IconImageInfo {
 public:
  IconImageInfo(int16_t packIndex, int16_t unknownByte1, int16_t unknownByte2, int16_t width, int16_t height)
      : packIndex(packIndex),
        unknownByte1(unknownByte1),
        unknownByte2(unknownByte2),
        width(width),
        height(height) {}

  int16_t packIndex;
  int16_t unknownByte1;
  int16_t unknownByte2;
  int16_t width;
  int16_t height;
};

}  // namespace Nuvero::Game
