#pragma once

namespace Nuvero::Game {

// Fills the command table from every area and installs what the message
// handler asks of the higher layers (quitting, the login screen, the player).
class ClientMessageHandlers {
 public:
  static void Install();
};

}  // namespace Nuvero::Game
