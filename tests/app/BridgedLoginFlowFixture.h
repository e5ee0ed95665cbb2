#pragma once

// The login road's client with the debug bridge on a free port, asked the way a tool asks it.
#include <nlohmann/json.hpp>
#include <string>

#include "LoginFlowFixture.h"
#include "automation/DebugBridge.h"
#include "support/BridgeRequest.h"

namespace Nuvero::Testing {

class BridgedLoginFlowFixture : public LoginFlowFixture {
 protected:
  using DebugBridge = Game::Debugging::DebugBridge;

  void SetUp() override {
    DebugBridge::ResetForTests();
    DebugBridge::SetCommandLine({"nuvero", "-debugPort", "0"});
    LoginFlowFixture::SetUp();
    ASSERT_TRUE(DebugBridge::enabled);
    ASSERT_GT(DebugBridge::port, 0);
  }
  void TearDown() override {
    LoginFlowFixture::TearDown();
    DebugBridge::ResetForTests();
  }
  // The bridge's answer to a GET of `target`, frames going on meanwhile.
  nlohmann::json Get(const std::string& target) {
    return Tests::BridgeGet(
        DebugBridge::port, [this] { Frame(); }, target);
  }
};

}  // namespace Nuvero::Testing
