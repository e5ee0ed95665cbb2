#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <future>
#include <string>

#include "platform/TcpSocket.h"

namespace Nuvero::Tests {

// The raw answer of a local HTTP service to the bytes of one request: the
// request is written, the sending side closed, and everything read until the
// service closes the connection.
inline std::string ExchangeOnLoopback(int port, const std::string& request) {
  using Engine::Platform::IpAddress;
  auto socket = Engine::Platform::TcpSocket::Connect({*IpAddress::Parse("127.0.0.1"), port}, 5000);
  socket->SetReadTimeout(20000);
  socket->Write(reinterpret_cast<const uint8_t*>(request.data()), request.size());
  socket->ShutdownSend();
  std::string answer;
  uint8_t buffer[4096];
  for (size_t got; (got = socket->Read(buffer, sizeof buffer)) > 0;)
    answer.append(reinterpret_cast<char*>(buffer), got);
  return answer;
}

// The body of an HTTP answer (everything after the blank line).
inline std::string BodyOf(const std::string& answer) {
  const size_t blank = answer.find("\r\n\r\n");
  return blank == std::string::npos ? answer : answer.substr(blank + 4);
}

// Sends the request to the HTTP service on `port` on its own thread while `frame` runs the
// client's frames, and returns the body of a 200 JSON answer.
template <typename FrameFn>
std::string RequestWhileFraming(int port, FrameFn frame, const std::string& request) {
  using namespace std::chrono_literals;
  auto answer = std::async(std::launch::async, [port, request] { return ExchangeOnLoopback(port, request); });
  for (int i = 0; answer.wait_for(1ms) != std::future_status::ready && i < 20000; ++i) frame();
  std::string raw = answer.get();
  EXPECT_EQ(raw.rfind("HTTP/1.1 200 OK\r\nContent-Type: application/json; charset=utf-8\r\n", 0), 0u) << raw;
  return BodyOf(raw);
}

}  // namespace Nuvero::Tests
