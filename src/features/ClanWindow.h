#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "ui/TabbedWindow.h"

namespace Nuvero::Game {

class Item;
class Message;

// Stand-in until the clan windows are built: the tabbed clan window. The game screen remembers
// its tab.
class ClanWindow : public TabbedWindow {
 public:
  using TabbedWindow::TabbedWindow;
  // Opened by the server with the clan's record.
  ClanWindow(MainScreen* screen, Message& msg) : TabbedWindow(screen) { ReadClanInfo(msg); }

  // The role that may hand out the clan's items.
  static constexpr int32_t DistributorRole = 5;

  void TabChosen(int32_t tabIndex) override;
  // The clan's record; its pages come with the clan feature, until then it only counts the records
  // that reached the window.
  void ReadClanInfo(Message&) { ++clanInfoReadCount; }

  // The clan's items; handing one out sends its index here.
  std::vector<std::shared_ptr<Item>> clanItems;
  // The player's role in the clan.
  int32_t myRole = 0;
  int32_t clanInfoReadCount = 0;
};

}  // namespace Nuvero::Game
