#pragma once

namespace Nuvero::Game {

class CommandTable;
class Message;

// The server commands of the disciple: each command has its named handler here,
// registered with the command table. A handler whose area is not built yet
// reads nothing; the message is then dropped as an unhandled one would be.
class DiscipleMessageHandlers {
 public:
  static void Register(CommandTable& table);

  // -119: the disciple's message family (its sub-command byte included)
  static void OnReceivePhanThan(Message& msg);
};

}  // namespace Nuvero::Game
