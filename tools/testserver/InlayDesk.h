#pragma once

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "testserver/ClientFrameSplitter.h"

namespace Nuvero::Tools {

// The gem inlay at the test server. The village elder hands out a kit (an iron sword and two
// stacks of fire gems, `maps/village.txt`) and opens the inlay window (open-function 87 with two
// extra gem kinds unlocked, `StartExtraKinds`). An inlay request (-46: byte container, short index, byte
// count, count shorts of gem bag cells) is answered with the gem cells used up and the sword with its fire
// gem option raised as far as the gems reach, level L taking L gems (-46: byte count, count shorts, item,
// sbyte container). The unlock request (-123 sub -69) is answered with one more extra kind (-123 sub -69:
// sbyte count), at most six. A request cut short gets no answer.
class InlayDesk {
 public:
  static constexpr int8_t InlayCommand = -46;
  static constexpr int8_t General = -123;
  static constexpr int8_t UnlockSub = -69;
  static constexpr int16_t IronSword = 160;
  static constexpr int16_t FireGem = 406;
  static constexpr int16_t FireGemOption = 199;
  static constexpr int32_t GemValueStep = 10;
  static constexpr int32_t StartExtraKinds = 2;

  InlayDesk();
  std::vector<std::vector<uint8_t>> Answer(const ClientFrame& frame);

 private:
  std::vector<std::vector<uint8_t>> Inlay(const std::vector<uint8_t>& p);

  // Bag cell → gems in it; (container, index) → gem level of the fire option of a sword.
  std::map<int16_t, int32_t> gems;
  std::map<std::pair<int8_t, int16_t>, int32_t> levels;
  int8_t extraKinds = StartExtraKinds;
};

}  // namespace Nuvero::Tools
