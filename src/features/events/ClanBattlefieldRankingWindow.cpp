/*
 * Shows a ranking under a tab bar and asks the server for the selected tab's rows. Opening the
 * window and clicking a tab both go through ShowTab, which selects the tab before RequestRanking
 * reads the selection back from the base class.
 */
#include "features/events/ClanBattlefieldRankingWindow.h"

#include "data/Caption.h"
#include "net/GameService.h"
#include "ui/ScrollView.h"
#include "ui/TabBar.h"

namespace Nuvero::Game {

using Localization::Caption;

namespace {

std::vector<RankingListWindow::Column> ClanColumns() {
  using W = RankingListWindow;
  return {{20, Caption::rankHeader, W::RankCell, {}, {}},
          {95, Caption::clanLeader, W::NameCell, {}, {}},
          {170, Caption::merit, W::ValueCell, {}, {}},
          {245, Caption::clan, W::ClanCell, {}, {}}};
}

}  // namespace

ClanBattlefieldRankingWindow::ClanBattlefieldRankingWindow(MainScreen* ownerScreen)
    : RankingListWindow(ownerScreen, ClanColumns()) {
  tabBar = MakeTabBar(Caption::battlefieldTabs, 4, TabWidth);
  // The list is placed against the tab bar, so the bar must exist first; entries is still empty,
  // so this list is made for 0 rows.
  CreateListView();
  ShowTab(lastTab);
}

void ClanBattlefieldRankingWindow::CreateListView() {
  listView = MakeRankList(*tabBar, entries.size());
}

void ClanBattlefieldRankingWindow::ShowTab(int32_t tabIndex) {
  tabBar->SelectTab(tabIndex);
  RequestRanking();
}

void ClanBattlefieldRankingWindow::RequestRanking() {
  SendGuarded("ClanBattlefieldRankingWindow.RequestRanking",
              [this] { GameService::RequestRanking(SelectedTab(), 0); });
}

void ClanBattlefieldRankingWindow::OnTabClicked(int32_t tabIndex) {
  // Being static, this outlives the window, and the next one opens on the same tab.
  lastTab = tabIndex;
  ShowTab(tabIndex);
}

}  // namespace Nuvero::Game
