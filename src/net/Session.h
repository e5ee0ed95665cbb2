#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

namespace Nuvero::Game {

// Receives the connection events and the server's messages of a session.
class IMessageHandler {
 public:
  virtual ~IMessageHandler() = default;
};

// The connection to the game server. Network threads queue what they receive;
// the game tick dispatches it on the main thread.
class Session {
 public:
  // The one game session.
  static std::shared_ptr<Session> instance;
  // Most events dispatched per call.
  static constexpr int MaxDispatchPerTick = 4096;

  // On the calling (main) thread, hands queued events to the handler.
  static void DispatchPendingMessages();

  // Closes the connection, except on the game screen while no log-out is under
  // way: a stray close must not drop a player out of the game.
  void Close();
  bool IsConnected() const { return connected; }
  // Opens a new connection to the game server.
  void Connect(const std::string& host, int32_t port);
  // Payload bytes received from the server plus the bytes the cache store downloads.
  void AddReceivedBytes(int32_t count) { receivedByteCount.fetch_add(count); }
  int32_t ReceivedByteCount() const { return receivedByteCount.load(); }

  std::shared_ptr<IMessageHandler> handler;
  // The application key sent first in the handshake.
  std::string keyApp;

 protected:
  bool connected = false;
  std::atomic<int32_t> receivedByteCount{0};
};

}  // namespace Nuvero::Game
