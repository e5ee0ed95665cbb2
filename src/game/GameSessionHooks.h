#pragma once

namespace Nuvero::Game {

// What the session's handler hands to the game map: move points, whether a close keeps the
// connection, the loading bar and the map rebuild of the resource steps.
class GameSessionHooks {
 public:
  // Installs them on the server message handler's hooks.
  static void Install();
};

}  // namespace Nuvero::Game
