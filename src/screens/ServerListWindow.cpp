#include "screens/ServerListWindow.h"

#include "screens/ServerStatusCheckTask.h"

namespace Nuvero::Game {

ServerListWindow::ServerListWindow(std::vector<std::shared_ptr<ArrayServer>> groups)
    : serverGroups(std::move(groups)) {
  auto tabs = std::make_shared<OptionList>(1001);
  for (const auto& group : serverGroups) tabs->labels.push_back(group ? group->nameServers : u"");
  tabBar = std::make_shared<VerticalTabBar>(std::move(tabs), 0, 0, 0, 0, 0, 0, nullptr);
}

std::shared_ptr<Engine::Platform::ThreadHandle> ServerListWindow::StartStatusCheck() {
  auto task = std::make_shared<ServerStatusCheckTask>(*this);
  return Engine::Platform::BackgroundThread::Start([task] { task->Run(); }, "Nuvero server status check");
}

}  // namespace Nuvero::Game
