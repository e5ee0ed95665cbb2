#pragma once

#include <memory>
#include <vector>

#include "core/BackgroundThread.h"
#include "screens/Server.h"
#include "ui/TabBar.h"

namespace Nuvero::Game {

// The server picker, so far only its model: the server groups, one tab per group, and the
// background status check of the group shown. Painting, rows and the report of the tapped
// server come with the window itself.
class ServerListWindow {
 public:
  // One tab per group, labelled with the group name; the first tab is selected.
  explicit ServerListWindow(std::vector<std::shared_ptr<ArrayServer>> groups);

  // Probes the servers of the selected group on "Nuvero server status check"; their status
  // texts arrive on the main thread one by one.
  std::shared_ptr<Engine::Platform::ThreadHandle> StartStatusCheck();

  std::vector<std::shared_ptr<ArrayServer>> serverGroups;
  std::shared_ptr<VerticalTabBar> tabBar;
};

}  // namespace Nuvero::Game
