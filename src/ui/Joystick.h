#pragma once

#include "ui/Button.h"

namespace Nuvero::Game {

// The on-screen stick of the game screen; a release returns it to rest.
class Joystick : public Button {
 public:
  using Button::Button;
};

}  // namespace Nuvero::Game
