#pragma once

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "automation/DebugBridge.h"
#include "support/BridgeRequest.h"
#include "support/BridgedLoginFixture.h"

namespace Nuvero::Tests {

// Sends the request to the client's bridge while `frame` paints the client's frames, and
// returns the answer's body.
template <typename FrameFn>
std::string BridgeRequest(FrameFn frame, const std::string& request) {
  return RequestWhileFraming(Game::Debugging::DebugBridge::port, frame, request);
}
template <typename FrameFn>
nlohmann::json BridgeGet(FrameFn frame, const std::string& target) {
  return nlohmann::json::parse(
      BridgeRequest(frame, "GET " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n"));
}

}  // namespace Nuvero::Tests
