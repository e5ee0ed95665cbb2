/*
 * Gives each server group a tab, a server list and a scroll view, all addressed by the one index
 * the tab bar holds. Painting, touch regions and the status check look that index up when they
 * need it. A tap on a row only stores the row and starts a countdown; Update runs it down, closes
 * the window and then reports the server. The groups after group 0 share their Server objects with
 * DataCenter, so a status or tag written to one shows in both places.
 */
#include "screens/ServerListWindow.h"

#include <exception>

#include "core/DecimalParser.h"
#include "core/Errors.h"
#include "core/TextUtils.h"
#include "core/Utils.h"
#include "data/CacheStore.h"
#include "data/Caption.h"
#include "data/DataCenter.h"
#include "render/GameFont.h"
#include "render/Graphics.h"
#include "screens/ServerStatusCheckTask.h"
#include "ui/MainScreen.h"
#include "ui/OptionList.h"

namespace Nuvero::Game {

using Localization::Caption;

namespace {

constexpr int32_t White = static_cast<int32_t>(0xFFFFFFFFu);

}  // namespace

// Tabs and scroll views are made by walking serverGroups in order, which keeps the three
// index-aligned. The status check starts last because its task reads tabBar and serverGroups.
ServerListWindow::ServerListWindow(std::shared_ptr<Server>, MainScreen* ownerScreen, int32_t)
    : FeatureWindow(ownerScreen) {
  SetWindowSize(300, 215);
  serverGroups.push_back(BuildRecommendedGroup());
  const auto& listed = DataCenter::GetInstance().arrayServers;
  for (auto it = listed.rbegin(); it != listed.rend(); ++it) {
    // A null group still gets an empty entry. Only the pointers are copied in reverse, so the
    // store keeps its own order.
    auto group = std::make_shared<ArrayServer>();
    if (*it) {
      group->nameServers = (*it)->nameServers;
      group->servers.assign((*it)->servers.rbegin(), (*it)->servers.rend());
    }
    serverGroups.push_back(std::move(group));
  }
  auto tabs = std::make_shared<OptionList>(GroupTabAction);
  for (const auto& group : serverGroups) tabs->labels.push_back(group->nameServers);
  tabs->selectedIndex = 0;
  const int32_t top = GetContentTop();
  tabBar = std::make_shared<VerticalTabBar>(std::move(tabs), width, 1, top - 3, 87, GetContentHeight() + 6,
                                            33, this);
  for (const auto& group : serverGroups) {
    listViews.push_back(std::make_shared<ScrollView>(1, tabBar->GetRight() + 8, top + 10, width - 110, 162,
                                                     RowHeight, static_cast<int32_t>(group->servers.size())));
  }
  statusCheck = StartStatusCheck();
}

// Looks for the stored "host:port" among the listed servers. Matches enter the list during the
// search, everything else after it, so the server played last comes first. With nothing stored,
// only the current server can be added.
std::shared_ptr<ArrayServer> ServerListWindow::BuildRecommendedGroup() const {
  auto group = std::make_shared<ArrayServer>();
  group->nameServers = Caption::recommendedServers;
  auto& list = group->servers;
  const auto& data = DataCenter::GetInstance();
  try {
    const auto stored = CacheStore::ReadUTF(LastServerKey);
    if (stored && !stored->empty()) {
      const auto parts = TextExtensions::SplitWithoutTrailingEmpty(*stored, u":");
      const std::u16string wantedIp = parts.empty() ? u"" : TextUtils::ToLower(parts[0]);
      // Tagged servers wait here until both loops are done. An exception during the search drops
      // them, since they are added only afterwards.
      std::vector<std::shared_ptr<Server>> waiting;
      for (const auto& listedGroup : data.arrayServers) {
        if (!listedGroup) continue;
        for (const auto& server : listedGroup->servers) {
          if (!server) continue;
          if (TextUtils::ToLower(TextUtils::FromUtf8(server->ip)) == wantedIp) {
            // A stored text without a port ends the search here; what was added stays.
            if (parts.size() < 2) throw InvalidDataException("no port in the last server");
            if (server->port == DecimalParser::ParseInt32(parts[1])) {
              // The listed server is tagged as well as the copy, so its row in the ordinary group
              // shows the tag too. The tag stays in the store until OnClick clears it.
              server->TEXT = Caption::serverTags[0];
              auto copy = server->CloneServer();
              copy->TEXT = Caption::serverTags[0];
              AddServerIfAbsent(list, copy);
              continue;
            }
          }
          if (TagIndex(*server) >= 0) waiting.push_back(server->CloneServer());
        }
      }
      // This is the store's own object, not a copy, so a status text posted for it also changes
      // the store.
      if (data.selectServer) waiting.push_back(data.selectServer);
      for (const auto& server : waiting) AddServerIfAbsent(list, server);
    }
  } catch (const std::exception&) {
    // Silently ends the recommended servers of the list; the current server still follows.
  }
  // Coming last, it is dropped when an entry with the same address and port is already there, and
  // that entry keeps its tag.
  if (data.currentServer) AddServerIfAbsent(list, data.currentServer->CloneServer());
  return group;
}

// The first entry wins, so the order of the calls decides which of two equal servers is shown. A
// null server is ignored.
void ServerListWindow::AddServerIfAbsent(std::vector<std::shared_ptr<Server>>& list,
                                         const std::shared_ptr<Server>& server) {
  if (!server) return;
  for (const auto& present : list) {
    if (present && present->ip == server->ip && present->port == server->port) return;
  }
  list.push_back(server);
}

// The result indexes TagColors, hence the limit of three. Only the server's text is upper-cased,
// so a caption must itself be upper case to match.
int32_t ServerListWindow::TagIndex(const Server& server) {
  if (server.TEXT.empty()) return -1;
  const std::u16string upper = TextUtils::ToUpper(server.TEXT);
  for (size_t i = 0; i < Caption::serverTags.size() && i < 3; ++i) {
    if (upper == Caption::serverTags[i]) return static_cast<int32_t>(i);
  }
  return -1;
}

int32_t ServerListWindow::SelectedGroup() const {
  return tabBar && tabBar->tabs ? tabBar->tabs->selectedIndex : -1;
}

std::shared_ptr<ScrollView> ServerListWindow::SelectedListView() const {
  const int32_t selected = SelectedGroup();
  if (selected < 0 || static_cast<size_t>(selected) >= listViews.size()) return nullptr;
  return listViews[static_cast<size_t>(selected)];
}

// Points into the group itself, so the result is valid only while serverGroups and that group's
// list stay unchanged.
const std::vector<std::shared_ptr<Server>>* ServerListWindow::SelectedServers() const {
  const int32_t selected = SelectedGroup();
  if (selected < 0 || static_cast<size_t>(selected) >= serverGroups.size()) return nullptr;
  const auto& group = serverGroups[static_cast<size_t>(selected)];
  return group ? &group->servers : nullptr;
}

// The task copies the server list here, on the calling thread, so the worker does not touch the
// window. The lambda holds the task, which therefore lives until Run returns even if the window is
// gone.
std::shared_ptr<Engine::Platform::ThreadHandle> ServerListWindow::StartStatusCheck() {
  auto task = std::make_shared<ServerStatusCheckTask>(*this);
  statusCheck =
      Engine::Platform::BackgroundThread::Start([task] { task->Run(); }, "Nuvero server status check");
  return statusCheck;
}

void ServerListWindow::Paint(Graphics& g) {
  PaintWindowFrame(g, GetScreenX(), GetScreenY(), width, height, Caption::server, 2, false);
  TranslateTo(g, GetScreenX(), GetScreenY());
  tabBar->Paint(g, -11);
  auto view = SelectedListView();
  const auto* servers = SelectedServers();
  // Leaves before BeginScrollView, so that every begun scroll view is also ended.
  if (!view || !servers) return;
  BeginScrollView(g, *view);
  for (int32_t i = 0; i < static_cast<int32_t>(servers->size()); ++i) {
    if (!view->IsItemVisible(i)) continue;
    const auto& server = (*servers)[static_cast<size_t>(i)];
    if (!server) continue;
    // Row i starts at i * 27 and is drawn 26 high, which leaves a one-pixel gap: row 2 covers 54
    // to 79.
    PaintFrame(g, 0, i * RowHeight, view->width, RowHeight - 1, i == view->selectedIndex ? -14 : -13, 84, 5,
               1, 1);
    const int32_t p = i == view->pressedIndex ? 1 : 0;
    GameFont::DrawString(GameFont::regular, g, server->GetName(), 15 + p, i * RowHeight + 13 + p, 0, White);
    const int32_t tag = TagIndex(*server);
    if (tag >= 0) {
      GameFont::DrawRichString(GameFont::regular, g, server->TEXT, view->width - 10, i * RowHeight + 13,
                               Graphics::AlignRight, TagColors[tag], 0);
    }
  }
  EndScrollView(g);
}

void ServerListWindow::Update() {
  tabBar->Update();
  if (auto view = SelectedListView()) view->UpdateScroll();
  // Zero means idle. A tap sets 4, the next three updates leave 3, 2 and 1, and the fourth reaches
  // 0 and goes on to close.
  if (closeCountdown <= 0 || --closeCountdown > 0) return;
  std::shared_ptr<Server> chosen;
  const auto* servers = SelectedServers();
  if (servers && selectedServerIndex >= 0 && static_cast<size_t>(selectedServerIndex) < servers->size())
    chosen = (*servers)[static_cast<size_t>(selectedServerIndex)];
  auto self = shared_from_this();  // the window leaves the stack before it reports
  // The owner and the chosen server are read before Close. If the row no longer names a server,
  // the window closes without a report.
  MainScreen* owner = Screen();
  Close();
  if (owner && chosen) owner->DispatchAction(ChosenAction, std::any(chosen), this);
}

void ServerListWindow::CreateTouchRegions(std::vector<TouchRegion>& regions) {
  FeatureWindow::CreateTouchRegions(regions);
  regions.push_back(tabBar->CreateTouchRegion());
  if (auto view = SelectedListView()) regions.push_back(view->CreateRegion(ServerRowAction, this));
}

void ServerListWindow::OnClick(const TouchRegion& region, int32_t x, int32_t y) {
  // Clicks are ignored during the countdown, the base window's included, so no second tap can
  // change the group or row that Update is about to read.
  if (closeCountdown > 0) return;
  FeatureWindow::OnClick(region, x, y);
  if (region.actionId == GroupTabAction) {
    const int32_t tapped = tabBar->tabStrip->selectedIndex;
    if (tapped < 0) return;
    // The tab must change before the check starts, because the task takes its servers from the
    // selected index.
    tabBar->SelectTab(tapped);
    StartStatusCheck();
  } else if (region.actionId == ServerRowAction) {
    auto view = SelectedListView();
    if (!view || view->selectedIndex < 0) return;
    selectedServerIndex = view->selectedIndex;
    closeCountdown = CloseDelayTicks;
    // Clears every tag in the store, the last-played one set by BuildRecommendedGroup among them,
    // so the next window does not collect it again as a tagged server. The copies in group 0 keep
    // theirs.
    for (const auto& group : DataCenter::GetInstance().arrayServers) {
      if (!group) continue;
      for (const auto& server : group->servers)
        if (server) server->TEXT.clear();
    }
  }
}

}  // namespace Nuvero::Game
