#pragma once

#include "ui/TabbedWindow.h"

namespace Nuvero::Game {

// Stand-in until the clan windows are built: the tabbed clan window. The game screen remembers
// its tab.
class ClanWindow : public TabbedWindow {
 public:
  using TabbedWindow::TabbedWindow;

  void TabChosen(int32_t tabIndex) override;
};

}  // namespace Nuvero::Game
