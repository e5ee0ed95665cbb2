#pragma once

#include <cstdint>
#include <vector>

#include "testserver/ClientFrameSplitter.h"

namespace Nuvero::Tools {

// The secret book forge and the explosive tag upgrade at the test server. The village elder
// hands out the kits (`maps/village.txt`) and opens the windows (open-function 76, 83 and 96).
//
// A forge request (-96: byte count, count times byte container and short cell) is answered with
// the cells used up and the forged book in the first of them (-96: sbyte count, count times sbyte
// container and short cell, item, sbyte container). An upgrade request (106: byte stat, byte
// container, short cell, byte count, count shorts of crystal bag cells) is answered with the tag,
// the chosen stat one higher up to its maximum, in its cell, then the crystal cells used up
// (106: item, sbyte container, sbyte count, count shorts). The pill transfer has no answer. A
// request cut short gets no answer.
class BookTagDesk {
 public:
  static constexpr int8_t ForgeCommand = -96;
  static constexpr int8_t UpgradeCommand = 106;
  // The served world's forged book and the tag of the kit with its two stats (value, maximum).
  static constexpr int16_t ForgedBook = 951;
  static constexpr int16_t ExplosiveTag = 311;

  std::vector<std::vector<uint8_t>> Answer(const ClientFrame& frame);

 private:
  std::vector<std::vector<uint8_t>> Forge(const std::vector<uint8_t>& p) const;
  std::vector<std::vector<uint8_t>> Upgrade(const std::vector<uint8_t>& p);

  // The kit tag's stats: value and maximum.
  int32_t stats[2][2] = {{5, 10}, {3, 10}};
};

}  // namespace Nuvero::Tools
