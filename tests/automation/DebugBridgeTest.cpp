#include "automation/DebugBridge.h"

#include <gtest/gtest.h>

#include "automation/DebugLog.h"

namespace Nuvero::Game {
namespace {

TEST(DebugBridge, ThePortComesFromTheArgumentsThenTheEnvironment) {
  using Args = std::vector<std::string>;
  EXPECT_EQ(DebugBridge::ConfiguredPort(Args{"-debugPort", "8123"}, "9000"), 8123);
  EXPECT_EQ(DebugBridge::ConfiguredPort(Args{"--headless"}, "9000"), 9000);
  EXPECT_EQ(DebugBridge::ConfiguredPort(Args{}, nullptr), std::nullopt);
  for (const char* bad : {"0", "65536", "-5", "80x", "", "abc"}) {
    EXPECT_EQ(DebugBridge::ConfiguredPort(Args{"-debugPort", bad}, "9000"), std::nullopt) << bad;
    EXPECT_EQ(DebugBridge::ConfiguredPort(Args{}, bad), std::nullopt) << bad;
  }
  EXPECT_EQ(DebugBridge::ConfiguredPort(Args{"-debugPort"}, "65535"), 65535);  // no value: the environment
}

TEST(DebugLog, KeepsTheLastHundredCutTo4000Characters) {
  DebugLog::Clear();
  DebugLog::Error(nullptr);
  EXPECT_TRUE(DebugLog::ErrorLines().empty());
  for (int i = 0; i < 105; ++i) {
    std::runtime_error e("failure " + std::to_string(i));
    DebugLog::Error(&e);
  }
  auto lines = DebugLog::ErrorLines();
  ASSERT_EQ(lines.size(), 100u);
  EXPECT_EQ(lines.front().substr(13), "failure 5");  // "HH:mm:ss.fff " first
  EXPECT_EQ(lines.front()[2], ':');
  EXPECT_EQ(lines.front()[8], '.');
  std::runtime_error big(std::string(5000, 'x'));
  DebugLog::Error(&big);
  EXPECT_EQ(DebugLog::ErrorLines().back().size(), 13u + 4000u);
  DebugLog::Clear();
}

}  // namespace
}  // namespace Nuvero::Game
