#pragma once

namespace Nuvero::Game {

// Stand-in until the screen container is built: the base class of every screen.
class MainScreen {
 public:
  virtual ~MainScreen() = default;
};

}  // namespace Nuvero::Game
