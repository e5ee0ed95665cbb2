#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Nuvero::Engine::Platform {

// The hooks of a browser build. This client is not one (`IsWebGLRuntime` is false and every
// hook answers as a browser without sockets would); tests switch the flag on, and the socket
// hooks then reach the platform's byte sockets (a WebSocket client unless a test installed
// others).
class WebGLBridge {
 public:
  // The browser-build switch: false in this build; tests set it.
  inline static bool IsWebGLRuntime = false;
  static constexpr const char* DefaultBaseHttpUrl = "http://127.0.0.1/";

  static std::string GetBaseHttpUrl() {
    if (cachedBaseHttpUrl.empty()) cachedBaseHttpUrl = DefaultBaseHttpUrl;
    return cachedBaseHttpUrl;
  }
  static std::string ResolveWebHttpUrl(const std::string& url) { return url; }
  // The port is taken as its 16-bit value, as the TCP path does: server lists keep game ports
  // in a signed 16-bit field, so ports above 32767 arrive negative.
  static std::string ResolveGameWebSocketUrl(const std::string& fallbackHost, int32_t fallbackPort) {
    return "ws://" + fallbackHost + ":" + std::to_string(static_cast<uint16_t>(fallbackPort)) + "/ws-game";
  }
  // Without the browser switch: -1, 3 (closed), 0, 0, 0, false, nothing.
  static int32_t CreateSocket(const std::string& wsUrl);
  static int32_t GetSocketState(int32_t id);
  static int32_t GetAvailableBytes(int32_t id);
  static int32_t PeekBytes(int32_t id, uint8_t* dest, int32_t count);
  static int32_t ReadBytes(int32_t id, uint8_t* dest, int32_t maxLen);
  static bool SendBytes(int32_t id, const std::vector<uint8_t>& src);
  static void CloseSocket(int32_t id);
  static void SyncPersistentFs() {}
  static std::vector<uint8_t>* FetchBytesSyncFallback(const std::string&) { return nullptr; }

  // The switch off and the cached address cleared.
  static void ResetForTests() {
    IsWebGLRuntime = false;
    cachedBaseHttpUrl.clear();
  }

  inline static std::string cachedBaseHttpUrl;
};

}  // namespace Nuvero::Engine::Platform
