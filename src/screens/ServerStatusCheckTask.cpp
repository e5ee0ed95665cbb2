/*
 * Takes its list of servers from the window on construction, then probes them on a worker thread
 * without going back to the window. Results cross to the main thread as posted closures, so the
 * status text is written only there.
 */
#include "screens/ServerStatusCheckTask.h"

#include <exception>

#include "core/Errors.h"
#include "core/MainThread.h"
#include "core/Utils.h"
#include "data/Caption.h"
#include "screens/LoginPCScreen.h"
#include "screens/ServerListWindow.h"

namespace Nuvero::Game {

using Engine::Platform::MainThread;
using Localization::Caption;

ServerStatusCheckTask::ServerStatusCheckTask(const ServerListWindow& serverWindow) {
  try {
    if (!serverWindow.tabBar || !serverWindow.tabBar->tabs) throw InvalidOperationException("no group tabs");
    const int32_t selected = serverWindow.tabBar->tabs->selectedIndex;
    // The tab index is checked against the groups before use. A failure leaves the list empty, and
    // Run then does nothing.
    if (selected < 0 || static_cast<size_t>(selected) >= serverWindow.serverGroups.size())
      throw IndexOutOfRangeException("selected group " + std::to_string(selected));
    const auto& group = serverWindow.serverGroups[static_cast<size_t>(selected)];
    if (!group) throw InvalidOperationException("no selected group");
    servers = group->servers;
  } catch (const std::exception& error) {
    Utils::Println(error);
    servers.clear();
  }
}

void ServerStatusCheckTask::Run() {
  for (const auto& server : servers) {
    if (!server) continue;
    const bool reachable = LoginTask::IsReachable(server->ip, server->port);
    // The closure holds its own reference to the server, which stays alive until the status is
    // written even if the window and task are gone.
    MainThread::Post([server, reachable] {
      server->STR_STATUS = reachable ? Caption::serverStatusGood : Caption::serverStatusMaintenance;
    });
  }
}

}  // namespace Nuvero::Game
