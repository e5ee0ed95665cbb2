#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "testserver/ClientFrameSplitter.h"

namespace Nuvero::Tools {

// The gem removal and the enhancement removal at the test server. The village elder hands out a
// kit for each (`maps/village.txt`): an iron sword with a fire and a water gem inlaid
// (`GemSword`, `KitGemOptions`) before opening the gem removal window (open-function 90), a +5
// iron sword (`EnhancedSword`) before opening the enhancement removal window (open-function 84).
// A gem removal (-47: byte container, short index, short gem item id, -1 every gem) is answered
// with the sword without those gems (-47: item, sbyte container); an enhancement removal (105:
// byte container, short index) with the sword at +0 (105: item, sbyte container). The desk
// remembers each piece's gem options by container and cell; a piece it does not know carries
// none. A request cut short gets no answer.
class RemovalDesk {
 public:
  static constexpr int8_t GemCommand = -47;
  static constexpr int8_t EnhanceCommand = 105;
  static constexpr int16_t IronSword = 160;
  static constexpr int16_t GemSword = 38;
  static constexpr int16_t EnhancedSword = 39;
  static constexpr int16_t AllGems = -1;
  static constexpr const char16_t* KitGemOptions = u"199,30,-1,3;200,10,-1,1";

  RemovalDesk();
  std::vector<std::vector<uint8_t>> Answer(const ClientFrame& frame);

 private:
  // (container, index) → the gem options of the piece there.
  std::map<std::pair<int8_t, int16_t>, std::u16string> options;
};

}  // namespace Nuvero::Tools
