#pragma once

#include "ui/UiControl.h"

namespace Nuvero::Game {

// A popup placed over a container; a press anywhere else closes it.
class Popup : public UiControl {
 public:
  using UiControl::UiControl;
};

}  // namespace Nuvero::Game
