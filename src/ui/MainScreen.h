#pragma once

namespace Nuvero::Game {

// A screen: the container that holds its window stack.
class MainScreen {
 public:
  virtual ~MainScreen() = default;
};

}  // namespace Nuvero::Game
