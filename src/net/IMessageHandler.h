#pragma once

#include <memory>

namespace Nuvero::Game {

class Message;

// Receives, on the game thread, the session's connection changes and the
// server's messages.
class IMessageHandler {
 public:
  virtual ~IMessageHandler() = default;
  virtual void OnConnectOK() = 0;
  virtual void OnConnectionFail() = 0;
  virtual void OnDisconnected() = 0;
  virtual void OnMessage(std::shared_ptr<Message> msg) = 0;
};

}  // namespace Nuvero::Game
