#pragma once

namespace Nuvero::Game {

// The client's implementations of the interfaces and hooks that lower layers call up through
// (the player records, the settings windows' actions, the game hooks of buttons, the loading
// bars, the virtual keyboard and the text input's chat): installed at load and by the
// process-wide reset, as plain client behaviour that is there from the start.
class ClientSeams {
 public:
  static void Install();
};

}  // namespace Nuvero::Game
