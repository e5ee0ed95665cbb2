#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <nlohmann/json.hpp>
#include <string>

#include "automation/DebugBridge.h"
#include "support/BridgeRequest.h"

namespace Nuvero::Tests {

// Sends the request to the debug bridge while frames are painted, and returns the body.
template <typename FrameFn>
std::string BridgeRequest(FrameFn frame, const std::string& request) {
  using namespace std::chrono_literals;
  auto answer = std::async(std::launch::async, [port = Game::Debugging::DebugBridge::port, request] {
    return ExchangeOnLoopback(port, request);
  });
  for (int i = 0; answer.wait_for(1ms) != std::future_status::ready && i < 20000; ++i) frame();
  std::string raw = answer.get();
  EXPECT_EQ(raw.rfind("HTTP/1.1 200 OK\r\nContent-Type: application/json; charset=utf-8\r\n", 0), 0u) << raw;
  return BodyOf(raw);
}
template <typename FrameFn>
nlohmann::json BridgeGet(FrameFn frame, const std::string& target) {
  return nlohmann::json::parse(
      BridgeRequest(frame, "GET " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n"));
}

}  // namespace Nuvero::Tests
