#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "testserver/ClientFrameSplitter.h"

namespace Nuvero::Tests {

// A plain message of the client as the test server's responders receive it.
inline Tools::ClientFrame ClientRequest(int8_t cmd, std::vector<uint8_t> payload, int connection = 0) {
  Tools::ClientFrame frame;
  frame.kind = Tools::ClientFrameKind::Plain;
  frame.cmd = cmd;
  frame.payload = std::move(payload);
  frame.connection = connection;
  return frame;
}

}  // namespace Nuvero::Tests
