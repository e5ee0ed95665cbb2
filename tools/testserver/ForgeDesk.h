#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "testserver/ClientFrameSplitter.h"

namespace Nuvero::Tools {

// The blacksmith at the test server: the enhancement and the stone combining. The village
// elder's "Lò rèn" hands out a kit (`KitCells`: a +1 wooden sword, stones of levels 3 and 4, an
// enhancement talisman) and opens the enhancement window (open-function 82) or the stone
// combine window (81).
//
// An enhancement (107: byte container, short index, short talisman cell or -1, byte n, n x short
// stone cell, one per stone) always succeeds: the answer (107: bool success, bool level dropped,
// long silver, long locked silver, byte n, n x short emptied cell, short talisman cell emptied
// or -1, item, byte container) gives the piece one level more. A combining (108: bool locked
// silver, byte n, n x short cell, one per stack) gives one stone of the next level per four
// (108: long silver, long locked silver, byte n, n x short emptied cell, item in the first
// cell). The desk counts the kit's stacks down by cell and pays from balances of its own; a
// cell it does not know holds a level-3 stone. A request cut short gets no answer.
class ForgeDesk {
 public:
  static constexpr int8_t EnhanceCommand = 107;
  static constexpr int8_t CombineCommand = 108;
  static constexpr int16_t WoodenSword = 0;
  static constexpr int16_t Talisman = 162;
  static constexpr int16_t KitSwordCell = 35;
  static constexpr int64_t EnhanceCost = 5000;

  ForgeDesk();
  std::vector<std::vector<uint8_t>> Answer(const ClientFrame& frame);

 private:
  struct Stack {
    int16_t templateId;
    int32_t amount;
  };
  std::vector<std::vector<uint8_t>> Enhance(const std::vector<uint8_t>& p);
  std::vector<std::vector<uint8_t>> Combine(const std::vector<uint8_t>& p);
  // One unit of a cell used; true when the cell is empty afterwards.
  bool UseUnit(int16_t cell);
  void Pay(int64_t cost);

  std::map<int16_t, Stack> stacks;
  // (container, index) → the level of a piece enhanced here.
  std::map<std::pair<int8_t, int16_t>, int8_t> levels;
  int64_t silver = 1'000'000;
  int64_t lockedSilver = 1'000'000;
};

}  // namespace Nuvero::Tools
