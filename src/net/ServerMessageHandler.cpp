#include "net/ServerMessageHandler.h"

namespace Nuvero::Game {

std::shared_ptr<ServerMessageHandler> ServerMessageHandler::instance;

}  // namespace Nuvero::Game
