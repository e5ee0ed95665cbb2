#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "features/events/RankingListWindow.h"

namespace Nuvero::Game {

// The ranking of the battlefield between the two villages: every player's accumulated value,
// filtered by village ("Tất cả", "Nuvé Rô", "Làng Đá") without asking the server again. It asks
// for its table when it is built and on every tab choice; on the clan battle maps (41 to 43) the
// table comes as a player ranking, elsewhere as a village battlefield ranking, which opens a
// fresh window of this kind in place of this one.
class VillageBattlefieldRankingWindow : public RankingListWindow {
 public:
  static constexpr int32_t TabWidth = 76;
  static constexpr int32_t FilterX = 225;
  static constexpr int32_t FilterRows = 3;
  static constexpr int32_t StoneVillage = 6;
  static constexpr int32_t LeafVillage = 7;
  // The village each entry of Caption::villageFilters lists; 0: every row.
  static constexpr std::array<int32_t, 3> FilterVillages{0, LeafVillage, StoneVillage};

  // With `asksForRows` false the window is built without its request: it is filled from the
  // answer to a request already made.
  explicit VillageBattlefieldRankingWindow(MainScreen* ownerScreen, bool asksForRows = true);

  // Cuts `shownRows` from `allRows` by the filter and rebuilds the list.
  void RefreshRows();
  // Selects the tab (the filter shows on tab 0 only) and asks for its table.
  void ShowTab(int32_t tabIndex);
  // On maps 41 to 43 a player ranking (table 0, filter 0); elsewhere the village battlefield
  // ranking of the selected tab and filter.
  void SendRankingRequest();
  // The selected filter entry.
  int32_t FilterIndex() const;
  // "Nuvé Rô", "Làng Đá", or empty for a row of any other village.
  static std::u16string VillageCell(const RankingEntry& row, int32_t position);

  std::shared_ptr<TabBar> RankingTabs() const override { return tabBar; }
  std::shared_ptr<ScrollView> RankListView() const override { return rankListView; }
  const std::vector<RankingEntry>& ListedRows() const override { return shownRows; }

  // Every row of the last answer.
  std::vector<RankingEntry> allRows;
  // The rows that pass the filter, in the order of allRows.
  std::vector<RankingEntry> shownRows;
  std::shared_ptr<TabBar> tabBar;
  std::shared_ptr<ScrollView> rankListView;
  std::shared_ptr<ComboBox> villageCombo;
  // The tab the player chose last, for the life of the process.
  static inline int32_t lastTabIndex = 0;

 protected:
  void OnTabClicked(int32_t tabIndex) override;
  void OnFilterChanged() override { RefreshRows(); }

 private:
  void SelectTab(int32_t tabIndex);
};

}  // namespace Nuvero::Game
