#include "screens/ServerStatusCheckTask.h"

#include <exception>

#include "core/Errors.h"
#include "core/MainThread.h"
#include "core/Utils.h"
#include "data/Caption.h"
#include "platform/Log.h"
#include "screens/ServerListWindow.h"

namespace Nuvero::Game {

using Engine::Platform::MainThread;
using Localization::Caption;

ServerStatusCheckTask::ServerStatusCheckTask(const ServerListWindow& serverWindow) {
  try {
    if (!serverWindow.tabBar || !serverWindow.tabBar->tabs) throw InvalidOperationException("no group tabs");
    const int32_t selected = serverWindow.tabBar->tabs->selectedIndex;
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

bool ServerStatusCheckTask::IsReachable(const std::string& host, int32_t port) {
  try {
    return Utils::IsServerReachable(host, port);
  } catch (const std::exception& error) {
    Engine::Platform::Log::Error(std::string("[Nuvero-ServerStatus] IsReachable exception: ") + error.what());
    return false;
  }
}

void ServerStatusCheckTask::Run() {
  for (const auto& server : servers) {
    if (!server) continue;
    const bool reachable = IsReachable(server->ip, server->port);
    MainThread::Post([server, reachable] {
      server->STR_STATUS = reachable ? Caption::serverStatusGood : Caption::serverStatusMaintenance;
    });
  }
}

}  // namespace Nuvero::Game
