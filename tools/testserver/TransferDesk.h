#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "testserver/ClientFrameSplitter.h"

namespace Nuvero::Tools {

// The enhancement transfer at the test server. The village elder hands out a kit (an enhanced
// wooden sword, a plain iron sword and transfer talismans, `KitItems`) and opens the transfer
// window (open-function 85). A transfer request (104: byte source container, short source
// index, byte target container, short target index, short talisman bag cell) is answered with
// the two pieces, their levels swapped (104: item, sbyte container, item, sbyte container, short
// talisman cell emptied or -1 while the stack keeps units). The desk remembers the pieces and
// talismans it handed out by container and cell; a piece it does not know is a level-0 wooden
// sword. A request cut short gets no answer.
class TransferDesk {
 public:
  static constexpr int8_t TransferCommand = 104;
  static constexpr int16_t WoodenSword = 0;
  static constexpr int16_t IronSword = 160;
  static constexpr int16_t PlainTalisman = 159;
  static constexpr int16_t MediumTalisman = 157;
  static constexpr int16_t AdvancedTalisman = 158;

  TransferDesk();
  std::vector<std::vector<uint8_t>> Answer(const ClientFrame& frame);

 private:
  struct Piece {
    int16_t templateId;
    int8_t level;
  };
  // (container, index) → piece; bag cell → talismans left.
  std::map<std::pair<int8_t, int16_t>, Piece> pieces;
  std::map<int16_t, int32_t> talismans;
};

}  // namespace Nuvero::Tools
