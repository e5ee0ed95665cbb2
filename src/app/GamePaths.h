#pragma once

#include <string>

namespace Nuvero::Game {

// The storage roots of the client: persistent, temporary, internal game data and
// external storage.
class GamePaths {
 public:
  // Called by the executable before start-up: --data-dir puts every root under
  // this folder (tests run in a temporary one). Empty: the XDG base directories.
  static void SetRootOverride(const std::string& dir);
  static const std::string& RootOverride();

  static void Initialize();
};

}  // namespace Nuvero::Game
