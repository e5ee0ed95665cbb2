#pragma once

#include <string>

#include "game/DeathWindow.h"
#include "views/UguiDialogsPaintedView.h"
#include "views/UguiDialogsWindowView.h"

namespace Nuvero::Game {

// The retained view of the death window; it replays the window's own painting until its
// retained parts are written.
class UguiDeathWindowView : public UguiDialogsPaintedView<UguiDialogsWindowView<DeathWindow>, DeathWindow> {
 public:
  std::string ViewName() const override { return "Nuvero Death Window"; }
};

}  // namespace Nuvero::Game
