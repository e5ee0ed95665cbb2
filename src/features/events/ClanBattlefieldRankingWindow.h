#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "features/events/RankingListWindow.h"

namespace Nuvero::Game {

// The ranking of the clan battlefield: each clan's leader, merit and name. It asks with a player
// ranking request; its rows come as a clan ranking (a player ranking's rows are not for it).
class ClanBattlefieldRankingWindow : public RankingListWindow {
 public:
  static constexpr int32_t TabWidth = 76;

  explicit ClanBattlefieldRankingWindow(MainScreen* ownerScreen);

  // A fresh list over `entries`.
  void CreateListView();
  // Selects the tab and asks for its table.
  void ShowTab(int32_t tabIndex);
  // The ranking of the selected tab, without a filter.
  void RequestRanking();

  std::shared_ptr<TabBar> RankingTabs() const override { return tabBar; }
  std::shared_ptr<ScrollView> RankListView() const override { return listView; }
  const std::vector<RankingEntry>& ListedRows() const override { return entries; }

  std::vector<RankingEntry> entries;
  std::shared_ptr<TabBar> tabBar;
  std::shared_ptr<ScrollView> listView;
  // The tab the player chose last, for the life of the process.
  static inline int32_t lastTab = 0;

 protected:
  void OnTabClicked(int32_t tabIndex) override;
};

}  // namespace Nuvero::Game
