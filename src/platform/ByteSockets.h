#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Nuvero::Engine::Platform {

// Message sockets seen as byte streams, for a client that must not block: every call returns
// at once and the caller polls. Each socket has an id above 0; the states follow the
// WebSocket ready-state numbering (a socket closed by either side, or one that failed, is Closed).
class ByteSockets {
 public:
  static constexpr int32_t Connecting = 0;
  static constexpr int32_t Open = 1;
  static constexpr int32_t Closed = 3;

  virtual ~ByteSockets() = default;

  // Starts opening a socket to the address; the id, or -1 when the address cannot be used.
  virtual int32_t CreateSocket(const std::string& url) = 0;
  // Closed for an unknown id.
  virtual int32_t GetSocketState(int32_t id) = 0;
  // Received bytes not read yet.
  virtual int32_t GetAvailableBytes(int32_t id) = 0;
  // Copies up to `count` waiting bytes without consuming them; the number copied.
  virtual int32_t PeekBytes(int32_t id, uint8_t* dest, int32_t count) = 0;
  // Consumes up to `maxLen` waiting bytes; the number read.
  virtual int32_t ReadBytes(int32_t id, uint8_t* dest, int32_t maxLen) = 0;
  // Queues the bytes as one message; false when the socket is not open.
  virtual bool SendBytes(int32_t id, const std::vector<uint8_t>& bytes) = 0;
  // Closes the socket and forgets the id; unknown ids are ignored.
  virtual void CloseSocket(int32_t id) = 0;

  // The sockets in use: the WebSocket client unless a test installed others.
  static std::shared_ptr<ByteSockets> Current();
  // Installs sockets (nullptr restores the WebSocket client).
  static void SetCurrent(std::shared_ptr<ByteSockets> sockets);
  static std::shared_ptr<ByteSockets> CreateWebSocketClient();
};

}  // namespace Nuvero::Engine::Platform
