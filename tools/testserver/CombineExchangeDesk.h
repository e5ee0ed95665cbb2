#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "testserver/ClientFrameSplitter.h"

namespace Nuvero::Tools {

// The identical-item combine and the item exchange at the test server. The village elder hands
// out a kit (three wooden swords, an iron sword and two stacks of crystals, bag cells 35 to 40)
// and opens either window: events "combineopen" (open-function -13 with its rules: weapons up
// to +15 combined fewer than 3 times, 2, 3 or 4 pieces at 100, 50 and 30 %) and "exchangeopen"
// (open-function -12: both swords for 30 crystals and 500 silver).
//
// Requests of command -123: a combine preview (-12: byte container, short cell) is answered with
// a wooden sword and 3 identical pieces; a combine (-13: byte n, n x (byte container, short
// cell)) succeeds, the main piece stays in its cell and the other pieces are lost. An exchange
// preview (-11: byte container, short cell) of the iron sword's cell shows the 7x sword; any
// other cell is refused with a text. An exchange (-10: byte n, n x (byte container, short cell),
// the 6x piece first) gives the 7x sword in the piece's cell and uses up every crystal cell. A
// request cut short gets no answer.
class CombineExchangeDesk {
 public:
  static constexpr int8_t General = -123;
  static constexpr int8_t CombineSub = -13;
  static constexpr int8_t CombinePreviewSub = -12;
  static constexpr int8_t ExchangePreviewSub = -11;
  static constexpr int8_t ExchangeSub = -10;
  static constexpr int16_t WoodenSword = 0;
  static constexpr int16_t IronSword = 160;
  static constexpr int16_t Crystal = 611;
  static constexpr int16_t SwordOf7x = 612;
  static constexpr int16_t IronSwordCell = 38;
  static const std::u16string RefusedPreview;

  static std::optional<std::vector<uint8_t>> EventFrame(const std::string& event);
  static std::vector<std::vector<uint8_t>> Answer(const ClientFrame& frame);
};

}  // namespace Nuvero::Tools
