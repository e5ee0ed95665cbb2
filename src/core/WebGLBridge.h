#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Nuvero::Engine::Platform {

// The hooks of a browser build. This client is not one: every hook answers as
// a browser without sockets would.
class WebGLBridge {
 public:
  static constexpr bool IsWebGLRuntime = false;
  static constexpr const char* DefaultBaseHttpUrl = "http://127.0.0.1/";

  static std::string GetBaseHttpUrl() {
    if (cachedBaseHttpUrl.empty()) cachedBaseHttpUrl = DefaultBaseHttpUrl;
    return cachedBaseHttpUrl;
  }
  static std::string ResolveWebHttpUrl(const std::string& url) { return url; }
  static std::string ResolveGameWebSocketUrl(const std::string& fallbackHost, int32_t fallbackPort) {
    return "ws://" + fallbackHost + ":" + std::to_string(fallbackPort) + "/ws-game";
  }
  static int32_t CreateSocket(const std::string&) { return -1; }
  // 3: closed, in the WebSocket ready-state numbering.
  static int32_t GetSocketState(int32_t) { return 3; }
  static int32_t GetAvailableBytes(int32_t) { return 0; }
  static int32_t PeekBytes(int32_t, uint8_t*, int32_t) { return 0; }
  static int32_t ReadBytes(int32_t, uint8_t*, int32_t) { return 0; }
  static bool SendBytes(int32_t, const std::vector<uint8_t>&) { return false; }
  static void CloseSocket(int32_t) {}
  static void SyncPersistentFs() {}
  static std::vector<uint8_t>* FetchBytesSyncFallback(const std::string&) { return nullptr; }

  inline static std::string cachedBaseHttpUrl;
};

}  // namespace Nuvero::Engine::Platform
