#pragma once

#include <cstdint>

namespace Nuvero::Game {

// The hand that points a new player at the next thing to touch, with an
// optional spotlight. Hidden every tick until a window points it again.
class TutorialPointer {
 public:
  bool isVisible = false;
  bool showSpotlight = false;
  // Game units.
  int32_t x = 0;
  int32_t y = 0;
};

}  // namespace Nuvero::Game
