#pragma once

#include "ui/TabbedWindow.h"

namespace Nuvero::Game {

// Stand-in until the clan windows are built: the tabbed clan window.
class ClanWindow : public TabbedWindow {
 public:
  using TabbedWindow::TabbedWindow;
};

}  // namespace Nuvero::Game
