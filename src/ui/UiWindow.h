#pragma once

#include "ui/UiContainer.h"

namespace Nuvero::Game {

// A window of a screen's window stack.
class UiWindow : public UiContainer {
 public:
  using UiContainer::UiContainer;

  // Takes the window off the current screen's stack.
  virtual void Close();
};

}  // namespace Nuvero::Game
