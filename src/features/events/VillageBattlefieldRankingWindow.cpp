/*
 * Shows a ranking whose rows are filtered on the client. RefreshRows cuts allRows down to
 * shownRows and builds a new list view for them, and a filter change does no more than that. A tab
 * choice also sends a request. The last chosen tab is shared by all windows of this class, so a
 * newly built one opens on it.
 */
#include "features/events/VillageBattlefieldRankingWindow.h"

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

std::vector<RankingListWindow::Column> VillageColumns() {
  using W = RankingListWindow;
  return {{20, Caption::rankHeader, W::RankCell, {}, {}},
          {70, Caption::nameHeader, W::NameCell, {}, {}},
          {130, Caption::accumulatedHeader, W::ValueCell, {}, 0},
          {190, Caption::clan, W::ClanCell, {}, {}},
          {255, u"", VillageBattlefieldRankingWindow::VillageCell, {}, {}}};
}

}  // namespace

// The tab bar and the filter must exist before RefreshRows, which reads the filter and passes the
// tab bar on. A window built for an answer must pass false, or it would ask again for the table it
// is about to show.
VillageBattlefieldRankingWindow::VillageBattlefieldRankingWindow(MainScreen* ownerScreen, bool asksForRows)
    : RankingListWindow(ownerScreen, VillageColumns()) {
  tabBar = MakeTabBar(Caption::battlefieldTabs, 4, TabWidth);
  villageCombo = MakeFilter(*tabBar, FilterX, FilterRows, Caption::villageFilters);
  RefreshRows();
  if (asksForRows) {
    ShowTab(lastTabIndex);
  } else {
    SelectTab(lastTabIndex);
  }
}

std::u16string VillageBattlefieldRankingWindow::VillageCell(const RankingEntry& row, int32_t) {
  if (row.secondaryValue == LeafVillage) return Caption::leafVillage;
  if (row.secondaryValue == StoneVillage) return Caption::stoneVillage;
  return u"";
}

// Falls back to 0, the entry for every row, while there is no combo box or it has no options.
int32_t VillageBattlefieldRankingWindow::FilterIndex() const {
  return villageCombo && villageCombo->options ? villageCombo->options->selectedIndex : 0;
}

void VillageBattlefieldRankingWindow::RefreshRows() {
  const int32_t filter = FilterIndex();
  // An index outside the table counts as no filter. Entry 1 gives village 7, so only rows whose
  // secondaryValue is 7 stay.
  const int32_t village = filter > 0 && static_cast<size_t>(filter) < FilterVillages.size()
                              ? FilterVillages[static_cast<size_t>(filter)]
                              : 0;
  if (village == 0) {
    shownRows = allRows;
  } else {
    shownRows.clear();
    for (const auto& row : allRows) {
      if (row.secondaryValue == village) shownRows.push_back(row);
    }
  }
  // Comes after the cut, since the new list view is sized by the number of rows left.
  rankListView = MakeRankList(*tabBar, shownRows.size());
}

void VillageBattlefieldRankingWindow::SelectTab(int32_t tabIndex) {
  tabBar->SelectTab(tabIndex);
  if (villageCombo) villageCombo->SetHidden(tabIndex != 0);
}

void VillageBattlefieldRankingWindow::ShowTab(int32_t tabIndex) {
  SelectTab(tabIndex);
  SendRankingRequest();
}

void VillageBattlefieldRankingWindow::SendRankingRequest() {
  SendGuarded("VillageBattlefieldRankingWindow.SendRankingRequest", [this] {
    const auto game = GameScreen::GetInstanceOrNull();
    // Without a game screen the map is -1, which leads to the village battlefield request.
    const int32_t map = game ? game->mapID : -1;
    if (map >= 41 && map <= 43) {
      GameService::RequestRanking(0, 0);
    } else {
      GameService::RequestVillageBattlefieldRanking(SelectedTab(), FilterIndex());
    }
  });
}

void VillageBattlefieldRankingWindow::OnTabClicked(int32_t tabIndex) {
  // Stored before the request goes out, so that a window built for the answer selects the same
  // tab.
  lastTabIndex = tabIndex;
  ShowTab(tabIndex);
}

}  // namespace Nuvero::Game
