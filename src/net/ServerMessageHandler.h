#pragma once

#include <memory>

#include "net/Session.h"

namespace Nuvero::Game {

// The dispatcher of the server's commands. Empty until the protocol is built.
class ServerMessageHandler : public IMessageHandler {
 public:
  static std::shared_ptr<ServerMessageHandler> instance;
};

}  // namespace Nuvero::Game
