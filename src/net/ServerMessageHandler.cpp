#include "net/ServerMessageHandler.h"

#include "core/DebugFeed.h"
#include "core/Message.h"

namespace Nuvero::Game {

std::shared_ptr<ServerMessageHandler> ServerMessageHandler::instance;

void ServerMessageHandler::OnMessage(std::shared_ptr<Message> msg) {
  if (!msg) return;
  DebugFeed::Received(msg->cmd);
}

}  // namespace Nuvero::Game
