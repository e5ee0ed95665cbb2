#pragma once

#include <memory>
#include <vector>

#include "core/BackgroundThread.h"
#include "data/Server.h"
#include "ui/ScrollView.h"
#include "ui/TabBar.h"
#include "ui/UiWindow.h"

namespace Nuvero::Game {

// The server picker of the login screens. Group 0 holds the recommended servers (the one
// played last, tagged "LẦN TRƯỚC", the servers tagged "NEW" or "HOT", the selected and the
// current server, each once); then one group per group of the server list, the last first,
// each with its servers in reverse order. The servers of the group shown are probed in the
// background. A tapped server is reported to the owner screen with action 1005 four ticks
// later.
class ServerListWindow : public FeatureWindow {
 public:
  static constexpr int32_t GroupTabAction = 1001;
  static constexpr int32_t ServerRowAction = 1002;
  static constexpr int32_t ChosenAction = 1005;
  static constexpr int32_t RowHeight = 27;
  static constexpr int32_t CloseDelayTicks = 4;
  // Server::TEXT tags (Caption::serverTags order) and their colours.
  static constexpr int32_t TagColors[3] = {static_cast<int32_t>(0xFF00FFFFu),
                                           static_cast<int32_t>(0xFFFFF600u),
                                           static_cast<int32_t>(0xFFCC00FFu)};
  static constexpr const char* LastServerKey = "arr_server";

  // The server and action arguments are not used: the window reads DataCenter::currentServer
  // and always reports with ChosenAction.
  ServerListWindow(std::shared_ptr<Server> unusedCurrentServer, MainScreen* ownerScreen,
                   int32_t unusedActionId);

  // Appends the server unless the list holds one with the same address (case-sensitive) and port.
  static void AddServerIfAbsent(std::vector<std::shared_ptr<Server>>& list,
                                const std::shared_ptr<Server>& server);
  // The tag index of a server's TEXT (compared upper-cased), -1 when it carries none.
  static int32_t TagIndex(const Server& server);

  // Probes the servers of the selected group on "Nuvero server status check"; their status
  // texts arrive on the main thread one by one.
  std::shared_ptr<Engine::Platform::ThreadHandle> StartStatusCheck();

  void Paint(Graphics& g) override;
  void Update() override;
  void CreateTouchRegions(std::vector<TouchRegion>& regions) override;
  void OnClick(const TouchRegion& region, int32_t x, int32_t y) override;
  void OnAction(int32_t, std::any, UiComponent*) override {}
  void OnActionHold(int32_t, std::any) override {}

  int32_t SelectedGroup() const;
  std::shared_ptr<ScrollView> SelectedListView() const;
  const std::vector<std::shared_ptr<Server>>* SelectedServers() const;
  std::shared_ptr<VerticalTabBar> GroupTabBar() const { return tabBar; }
  static std::shared_ptr<VerticalTabBar> GetTabBar(const ServerListWindow& window) { return window.tabBar; }
  static const std::vector<std::shared_ptr<ArrayServer>>& GetServerGroups(const ServerListWindow& window) {
    return window.serverGroups;
  }

  std::vector<std::shared_ptr<ArrayServer>> serverGroups;
  std::shared_ptr<VerticalTabBar> tabBar;
  std::vector<std::shared_ptr<ScrollView>> listViews;
  int32_t selectedServerIndex = ChosenAction;
  int32_t closeCountdown = 0;
  // The last status check started (tests join it).
  std::shared_ptr<Engine::Platform::ThreadHandle> statusCheck;

 private:
  std::shared_ptr<ArrayServer> BuildRecommendedGroup() const;
};

}  // namespace Nuvero::Game
