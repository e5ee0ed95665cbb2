#pragma once

#include <cstdint>
#include <vector>

#include "testserver/ClientFrameSplitter.h"

namespace Nuvero::Tools {

// The stone combining at the test server. A request (108: bool pay with locked silver, sbyte n,
// n x short bag cell) is answered by taking the stones away (10: sbyte n, n x short bag cell)
// and a screen message (-106: UTF text). The server keeps no bag of its own here, so the higher
// stone is not handed over; a request that is cut short gets no answer.
class StoneDesk {
 public:
  static constexpr int8_t CombineCommand = 108;
  static constexpr int8_t RemoveCommand = 10;

  static std::vector<std::vector<uint8_t>> Answer(const ClientFrame& frame);
};

}  // namespace Nuvero::Tools
