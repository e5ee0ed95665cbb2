#pragma once

#include "ui/UiWindow.h"

namespace Nuvero::Game {

// The in-game keyboard window (layer 5).
class VirtualKeyboard : public UiWindow {};

}  // namespace Nuvero::Game
