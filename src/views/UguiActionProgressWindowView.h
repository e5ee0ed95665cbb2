#pragma once

#include <string>

#include "game/ActionProgressWindow.h"
#include "views/UguiDialogsPaintedView.h"
#include "views/UguiDialogsWindowView.h"

namespace Nuvero::Game {

// The retained view of the action progress window; it replays the window's own painting until its
// retained parts are written.
class UguiActionProgressWindowView
    : public UguiDialogsPaintedView<UguiDialogsWindowView<ActionProgressWindow>, ActionProgressWindow> {
 public:
  std::string ViewName() const override { return "Nuvero Action Progress Window"; }
};

}  // namespace Nuvero::Game
