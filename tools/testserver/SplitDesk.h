#pragma once

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "testserver/ClientFrameSplitter.h"

namespace Nuvero::Tools {

// The gear split windows at the test server. The village elder hands out kits
// (maps/village.txt: a combined pet in bag cell 35, combined wings in cell 36) and opens each
// split window.
//
// A preview request (-61 pets, -67 wings, -64 eyes, -57 tanto, -59 fashion, -52 costumes, -71
// aura family: byte container, short index) is answered with the piece's parts (-52, -57 for
// tantos: sbyte n, n item records at level 0); a split request (-60, -68, -65, -62, -58, -51, -42,
// the same fields) with the piece given back at level 0 (-51, -62 for tantos: sbyte container,
// short index, the item record). The desk knows its kits' pieces by container and cell; a piece it
// does not know is the kit pet. A request cut short gets no answer.
class SplitDesk {
 public:
  static constexpr int8_t PreviewAnswer = -52;
  static constexpr int8_t TantoPreview = -57;
  static constexpr int8_t SplitAnswer = -51;
  static constexpr int8_t TantoSplit = -62;
  static constexpr int16_t KitPet = 946;
  static constexpr int16_t KitWings = 940;
  static constexpr int16_t PetCell = 35;
  static constexpr int16_t WingsCell = 36;

  SplitDesk();
  std::vector<std::vector<uint8_t>> Answer(const ClientFrame& frame) const;

 private:
  struct Piece {
    int16_t templateId;
    std::vector<int16_t> parts;
  };
  const Piece& Known(int8_t container, int16_t index) const;

  std::map<std::pair<int8_t, int16_t>, Piece> pieces;
};

}  // namespace Nuvero::Tools
