/*
 * Builds a tabbed ranking table on RankingListWindow, which gets the column layout through its
 * constructor. Choosing a tab runs ShowTab, which empties the rows, rebuilds the list view and
 * requests that tab's data. The tab captions are picked once, at construction, from the current
 * map type.
 */
#include "features/events/FeatsRankingWindow.h"

#include "data/Caption.h"
#include "game/GameScreen.h"
#include "net/GameService.h"
#include "ui/ComboBox.h"
#include "ui/OptionList.h"
#include "ui/ScrollView.h"
#include "ui/TabBar.h"

namespace Nuvero::Game {

using Localization::Caption;

namespace {

std::vector<RankingListWindow::Column> FeatsColumns() {
  using W = RankingListWindow;
  return {{20, Caption::rankHeader, W::RankCell, {}, {}},
          {70, Caption::nameColumn, W::NameCell, {}, {}},
          {130, Caption::featsColumn, W::ValueCell, {}, {}},
          {204, Caption::classColumn, W::ClassCell, 208, {}},
          {274, Caption::clanColumn, W::ClanCell, {}, {}}};
}

const std::vector<std::u16string>& TabLabels() {
  // Without a game screen the qualifier captions are used.
  const auto game = GameScreen::GetInstanceOrNull();
  const bool feats = game && game->MapTemplateType() == FeatsRankingWindow::FeatsMapType;
  return feats ? Caption::featsTabs : Caption::qualifierTabs;
}

}  // namespace

FeatsRankingWindow::FeatsRankingWindow(MainScreen* ownerScreen)
    : RankingListWindow(ownerScreen, FeatsColumns()) {
  // The filter and the list are both built on the tab bar, so it has to exist first.
  tabBar = MakeTabBar(TabLabels(), 3, TabWidth);
  classCombo = MakeFilter(*tabBar, FilterX, FilterRows, Caption::classFilters);
  RefreshRows();
  ShowTab(0);
}

void FeatsRankingWindow::RefreshRows() {
  rankListView = MakeRankList(*tabBar, rows.size());
}

void FeatsRankingWindow::ShowTab(int32_t tabIndex) {
  rows.clear();
  RefreshRows();
  // SendRankingRequest reads SelectedTab(), so the selection must come before the request.
  tabBar->SelectTab(tabIndex);
  if (classCombo) classCombo->SetHidden(true);
  SendRankingRequest();
  if (const auto& strip = tabBar->tabStrip) strip->ScrollTo(tabIndex > LastTabAtStart ? strip->itemCount : 0);
}

void FeatsRankingWindow::SendRankingRequest() {
  SendGuarded("FeatsRankingWindow.SendRankingRequest", [this] {
    const int32_t filter = classCombo && classCombo->options ? classCombo->options->selectedIndex : 0;
    GameService::RequestRanking(SelectedTab(), filter);
  });
}

}  // namespace Nuvero::Game
