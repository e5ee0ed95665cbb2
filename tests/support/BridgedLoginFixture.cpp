#include "support/BridgedLoginFixture.h"

#include <nlohmann/json.hpp>

#include "automation/DebugBridge.h"
#include "support/BridgeClient.h"

namespace Nuvero::Testing {

void BridgedLoginFixture::SetUp() {
  Game::Debugging::DebugBridge::ResetForTests();
  Game::Debugging::DebugBridge::SetCommandLine({"nuvero", "-debugPort", "0"});
  LoginFlowFixture::SetUp();
  ASSERT_TRUE(Game::Debugging::DebugBridge::enabled);
}

void BridgedLoginFixture::TearDown() {
  LoginFlowFixture::TearDown();
  Game::Debugging::DebugBridge::ResetForTests();
}

nlohmann::json BridgedLoginFixture::Get(const std::string& target) {
  return Tests::BridgeGet([this] { Frame(); }, target);
}

nlohmann::json BridgedLoginFixture::GetInOneFrame(const std::string& target) {
  return Tests::BridgeGet(
      [this] {
        if (Game::Debugging::DebugBridge::WaitingJobCount() > 0) Frame();
      },
      target);
}

std::optional<std::pair<int, int>> BridgedLoginFixture::RegionOf(const nlohmann::json& state, int action) {
  for (const auto& window : state["windows"]) {
    for (const auto& click : window["clicks"])
      if (click["id"] == action) return std::pair<int, int>{click["x"], click["y"]};
    for (const auto& part : window["parts"])
      for (const auto& click : part["clicks"])
        if (click["id"] == action) return std::pair<int, int>{click["x"], click["y"]};
  }
  return std::nullopt;
}

}  // namespace Nuvero::Testing
