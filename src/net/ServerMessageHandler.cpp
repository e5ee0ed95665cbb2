#include "net/ServerMessageHandler.h"

namespace Nuvero::Game {

std::shared_ptr<ServerMessageHandler> ServerMessageHandler::instance;

void ServerMessageHandler::OnMessage(std::shared_ptr<Message>) {}

}  // namespace Nuvero::Game
