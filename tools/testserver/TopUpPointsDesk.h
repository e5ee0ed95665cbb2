#pragma once

#include <atomic>
#include <cstdint>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "testserver/ClientFrameSplitter.h"

namespace Nuvero::Tools {

// The accumulated top-up points page of the sample world, written from its layout (big-endian):
//   122: sbyte function id 58, int points     opens the page (the village elder's
//                                             "Tích lũy nạp" sends 1234567 points; event
//                                             "topuppoints N")
// It answers
//   -123 [-83]   the claim: counted, and a screen message saying the points are too few
class TopUpPointsDesk {
 public:
  static constexpr int8_t FunctionId = 58;
  static constexpr int8_t General = -123;
  static constexpr int8_t ClaimSub = -83;

  static std::vector<uint8_t> PageFrame(int32_t points);
  // "topuppoints N": the page with N points.
  static std::optional<std::vector<uint8_t>> EventFrame(const std::string& event, std::istringstream& words);

  std::vector<std::vector<uint8_t>> Answer(const ClientFrame& frame);
  int32_t Claims() const { return claims; }

 private:
  std::atomic<int32_t> claims{0};
};

}  // namespace Nuvero::Tools
