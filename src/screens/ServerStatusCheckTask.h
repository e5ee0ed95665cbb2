#pragma once

#include <memory>
#include <vector>

#include "data/Server.h"

namespace Nuvero::Game {

class ServerListWindow;

// Probes the servers of the group a server-list window shows, one after the other, and posts
// each one's status text ("Tốt" when reachable, "Bảo trì" otherwise) to the main thread.
class ServerStatusCheckTask {
 public:
  // Shares the servers of the selected tab's group; none (logged) when that cannot be read.
  explicit ServerStatusCheckTask(const ServerListWindow& serverWindow);

  // Worker thread.
  void Run();

  const std::vector<std::shared_ptr<Server>>& Servers() const { return servers; }

 private:
  std::vector<std::shared_ptr<Server>> servers;
};

}  // namespace Nuvero::Game
