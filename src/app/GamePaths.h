#pragma once

namespace Nuvero::Game {

// The storage roots of the client: persistent, temporary, internal game data and
// external storage.
class GamePaths {
 public:
  static void Initialize();
};

}  // namespace Nuvero::Game
