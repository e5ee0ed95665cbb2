#pragma once

namespace Nuvero::Game {

// The auto-play cycle (fighting, picking up, buying, travelling).
class AutoPlay {
 public:
  // Steps the cycle once, creating it on first use.
  static void Update() {}
};

}  // namespace Nuvero::Game
