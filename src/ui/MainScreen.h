#pragma once

namespace Nuvero::Game {

// The screen container with its window stack (declaration only; the toolkit
// fills it in).
class MainScreen {
 public:
  virtual ~MainScreen() = default;
};

}  // namespace Nuvero::Game
