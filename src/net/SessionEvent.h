#pragma once

#include <memory>

namespace Nuvero::Game {

class Message;
class ServerConnection;

// What the network threads hand to the game thread.
enum class SessionEventKind {
  Message = 0,
  ServerKick = 1,
  CharMovePoint = 2,
  CharMovePointWhileMoving = 3,
  ConnectionOpened = 4,
  ConnectionFailed = 5,
  ConnectionLost = 6,
};

// One entry of the session's event queue: its kind, the connection it came
// from and, for messages and move points, the message.
struct SessionEvent {
  SessionEventKind Kind = SessionEventKind::Message;
  std::shared_ptr<ServerConnection> Connection;
  std::shared_ptr<Nuvero::Game::Message> Message;

  // The kinds that carry something the server sent (0 to 3).
  bool IsReceivedFromServer() const { return Kind < SessionEventKind::ConnectionOpened; }
};

}  // namespace Nuvero::Game
