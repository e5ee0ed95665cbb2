#pragma once

#include <memory>

#include "net/IMessageHandler.h"

namespace Nuvero::Game {

// The dispatcher of the server's commands. The command switches join as the
// features that answer them are built.
class ServerMessageHandler : public IMessageHandler {
 public:
  static std::shared_ptr<ServerMessageHandler> instance;

  void OnConnectOK() override {}
  void OnConnectionFail() override {}
  void OnDisconnected() override {}
  void OnMessage(std::shared_ptr<Message> msg) override;
};

}  // namespace Nuvero::Game
