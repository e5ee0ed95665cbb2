#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "testserver/ClientFrameSplitter.h"

namespace Nuvero::Tools {

// The gear combining and the Byakugan and sage upgrades at the test server. The village elder
// hands out kits (maps/village.txt: three wings with options, a Byakugan piece with the Hokage
// marker and Byakugan gems) and opens each combine and upgrade window.
//
// A combine request (-66 wings, -63 eyes, -55 pets, -54 fashion, -53 tanto, -50 costumes, -72
// aura family: byte n, n x (byte container, short index), the main item first) is answered with
// the combined item (-50, -53 for tantos: sbyte n, then sbyte container and the item record of
// the main item at its cell, level n - 1, then sbyte container and short index of every other
// material, emptied). An upgrade request (-35: byte container, short index, byte n, n x short
// gem bag cell; the same after -123 and the sub-command -17 six paths, -117 heavenly path or -118
// infinity) is answered with the upgraded piece (-35: the item record, sbyte container, sbyte n,
// n x short gem cell emptied): the kit piece's options with its own marker, or a tier request's
// tier marker, in place of the Hokage marker. The desk knows its kit's pieces by container and cell; a piece
// it does not know is the first kit wing. A request cut short gets no answer.
class CombineDesk {
 public:
  static constexpr int8_t UpgradeCommand = -35;
  static constexpr int8_t TierUpgradeCommand = -123;
  static constexpr int8_t ResultCommand = -50;
  static constexpr int8_t TantoCommand = -53;
  static constexpr int16_t FirstWings = 940;
  static constexpr int16_t ByakuganPants = 943;
  static constexpr int16_t ByakuganGem = 563;
  static constexpr int16_t ByakuganMarker = 163;
  static constexpr int16_t SharinganShirt = 944;

  CombineDesk();
  std::vector<std::vector<uint8_t>> Answer(const ClientFrame& frame);

 private:
  struct Piece {
    int16_t templateId;
    std::u16string options;
    // What the upgrade adds in place of the Hokage marker.
    std::u16string marker;
  };
  Piece Known(int8_t container, int16_t index) const;
  std::vector<std::vector<uint8_t>> Combine(const ClientFrame& frame) const;
  // `at` is where the request's fields start; `marker` replaces the piece's own when given.
  std::vector<std::vector<uint8_t>> Upgrade(const ClientFrame& frame, size_t at, std::u16string marker) const;

  std::map<std::pair<int8_t, int16_t>, Piece> pieces;
};

}  // namespace Nuvero::Tools
