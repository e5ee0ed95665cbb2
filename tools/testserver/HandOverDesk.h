#pragma once

#include <cstdint>
#include <vector>

#include "testserver/ClientFrameSplitter.h"

namespace Nuvero::Tools {

// The item delivery and the equipment exchanges at the test server: the server takes what the
// client hands over and answers with the bag cells it emptied (10: byte n, n shorts), which closes
// the client's window. Requests: delivery (10: byte n, n shorts of bag cells), token exchange
// (-34: byte table, byte n, n × (byte container, short index)), element change (-39: the same,
// then byte element) and crystal exchange (-20: byte n, n × (byte container, short index)). Only
// bag pieces (container 0) are listed; worn pieces stay where they are. A plain quest completion
// (10 without a payload) and a request cut short get no answer.
class HandOverDesk {
 public:
  static constexpr int8_t DeliverCommand = 10;
  static constexpr int8_t RemovedCommand = 10;
  static constexpr int8_t TokenCommand = -34;
  static constexpr int8_t ElementCommand = -39;
  static constexpr int8_t CrystalCommand = -20;

  static std::vector<std::vector<uint8_t>> Answer(const ClientFrame& frame);
};

}  // namespace Nuvero::Tools
