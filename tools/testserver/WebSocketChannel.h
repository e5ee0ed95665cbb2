#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Nuvero::Tools {

// The test server's side of one WebSocket connection at "/ws-game": the binary messages a
// client sends are its game byte stream, and the bytes written back go out as binary messages.
// One thread runs the connection (Run); Send and Close may be called from any thread.
class WebSocketChannel {
 public:
  using BytesHandler = std::function<void(const uint8_t* data, size_t count)>;

  // The path the game endpoint answers at.
  static constexpr const char* GamePath = "/ws-game";

  ~WebSocketChannel();
  WebSocketChannel(const WebSocketChannel&) = delete;
  WebSocketChannel& operator=(const WebSocketChannel&) = delete;

  // Takes over a connected socket whose HTTP request head (`head`, up to and including the
  // blank line) was read already, and answers the upgrade. Throws std::runtime_error when the
  // request is not a WebSocket upgrade to GamePath (the socket is then answered 404 and closed).
  static std::unique_ptr<WebSocketChannel> Accept(int descriptor, const std::string& head);

  // Reads messages until the connection ends, handing each one's bytes to `onBytes` in order.
  void Run(const BytesHandler& onBytes);
  // Queues bytes as one binary message; false once the connection has ended.
  bool Send(const std::vector<uint8_t>& bytes);
  // Starts the closing handshake after the messages queued before it (later ones are dropped);
  // Run returns once it is done. Closing again does nothing.
  void Close();

 private:
  struct Impl;
  explicit WebSocketChannel(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl;
};

}  // namespace Nuvero::Tools
