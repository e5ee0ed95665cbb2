#pragma once

#include "ui/UiWindow.h"

namespace Nuvero::Game {

// The in-game keyboard window (layer 5); its keys come with the virtual keyboard.
class VirtualKeyboard : public UiWindow {
 public:
  VirtualKeyboard() { layer = 5; }
  explicit VirtualKeyboard(MainScreen* owner) : UiWindow(owner) { layer = 5; }
};

}  // namespace Nuvero::Game
