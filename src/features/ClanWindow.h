#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "ui/TabbedWindow.h"

namespace Nuvero::Game {

class Item;

// Stand-in until the clan windows are built: the tabbed clan window. The game screen remembers
// its tab.
class ClanWindow : public TabbedWindow {
 public:
  using TabbedWindow::TabbedWindow;

  // The role that may hand out the clan's items.
  static constexpr int32_t DistributorRole = 5;

  void TabChosen(int32_t tabIndex) override;

  // The clan's items; handing one out sends its index here.
  std::vector<std::shared_ptr<Item>> clanItems;
  // The player's role in the clan.
  int32_t myRole = 0;
};

}  // namespace Nuvero::Game
