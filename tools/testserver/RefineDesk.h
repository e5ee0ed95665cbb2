#pragma once

#include <cstdint>
#include <vector>

#include "testserver/ClientFrameSplitter.h"

namespace Nuvero::Tools {

// The enchanting and the option refining at the test server. The village elder hands out the
// kits (an iron sword of level 14 marked by option 159 and refine stones; an iron sword with two
// stat lines and refine stones) and opens the windows (open-functions 127 with a guide, 99).
// - An enchant (-123 sub -16: byte n, n times byte container and short index, the main piece
//   first) is answered in turn with success, failure and failure with the level lowered (-123 sub
//   -16: bool success, bool lowered, byte n, byte container and the piece, then each other entry's
//   byte container and short index, emptied).
// - A refine preview (-123 sub -39: byte container, short index) is answered with the piece as
//   the server sees it (-123 sub -39: item).
// - A refine (-123 sub -38: byte container, short index, short stone cell, byte line) is
//   answered with the piece, the chosen line raised (-123 sub -38: item, sbyte container, short
//   stone cell emptied).
// A request cut short gets no answer.
class RefineDesk {
 public:
  static constexpr int8_t General = -123;
  static constexpr int8_t EnchantSub = -16;
  static constexpr int8_t PreviewSub = -39;
  static constexpr int8_t RefineSub = -38;
  static constexpr int16_t IronSword = 160;
  static constexpr int8_t KitLevel = 14;

  std::vector<std::vector<uint8_t>> Answer(const ClientFrame& frame);

 private:
  std::vector<std::vector<uint8_t>> Enchant(const std::vector<uint8_t>& p);
  static std::vector<std::vector<uint8_t>> Preview(const std::vector<uint8_t>& p);
  std::vector<std::vector<uint8_t>> Refine(const std::vector<uint8_t>& p);

  // 0 success, 1 failure, 2 failure with the level lowered: the next enchant's answer.
  int32_t nextOutcome = 0;
  // The value of the refined line, raised by each refine.
  int32_t refinedValue = 10;
};

}  // namespace Nuvero::Tools
