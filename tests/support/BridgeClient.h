#pragma once

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>

#include "app/LoginFlowFixture.h"
#include "automation/DebugBridge.h"
#include "support/BridgeRequest.h"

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

namespace Nuvero::Testing {

// The login road's client with the bridge on a free port.
class BridgedLoginFixture : public LoginFlowFixture {
 protected:
  void SetUp() override {
    Game::Debugging::DebugBridge::ResetForTests();
    Game::Debugging::DebugBridge::SetCommandLine({"nuvero", "-debugPort", "0"});
    LoginFlowFixture::SetUp();
    ASSERT_TRUE(Game::Debugging::DebugBridge::enabled);
  }
  void TearDown() override {
    LoginFlowFixture::TearDown();
    Game::Debugging::DebugBridge::ResetForTests();
  }
  nlohmann::json Get(const std::string& target) {
    return Tests::BridgeGet([this] { Frame(); }, target);
  }
  // The centre of the first touch region with this action in a /state answer, on any window or part.
  static std::optional<std::pair<int, int>> RegionOf(const nlohmann::json& state, int action) {
    for (const auto& window : state["windows"]) {
      for (const auto& click : window["clicks"])
        if (click["id"] == action) return std::pair<int, int>{click["x"], click["y"]};
      for (const auto& part : window["parts"])
        for (const auto& click : part["clicks"])
          if (click["id"] == action) return std::pair<int, int>{click["x"], click["y"]};
    }
    return std::nullopt;
  }
};

}  // namespace Nuvero::Testing
