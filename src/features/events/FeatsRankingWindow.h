#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "features/events/RankingListWindow.h"

namespace Nuvero::Game {

// The feats ranking (on maps of type 16; the qualifier on the others that open it): each
// player's feats, class and clan. It always opens on its first tab and asks for a tab's table
// whenever that tab is chosen; its class filter stays hidden, and so asks for every class.
class FeatsRankingWindow : public RankingListWindow {
 public:
  static constexpr int32_t TabWidth = 60;
  static constexpr int32_t FilterX = 173;
  static constexpr int32_t FilterRows = 6;
  static constexpr int32_t FeatsMapType = 16;
  // Past this tab the tab strip scrolls to its end.
  static constexpr int32_t LastTabAtStart = 3;

  explicit FeatsRankingWindow(MainScreen* ownerScreen);

  // A fresh list over `rows`.
  void RefreshRows();
  // Empties the list, selects the tab, hides the class filter and asks for the tab's table.
  void ShowTab(int32_t tabIndex);
  // The ranking of the selected tab for the class filter's choice.
  void SendRankingRequest();

  std::shared_ptr<TabBar> RankingTabs() const override { return tabBar; }
  std::shared_ptr<ScrollView> RankListView() const override { return rankListView; }
  const std::vector<RankingEntry>& ListedRows() const override { return rows; }

  std::vector<RankingEntry> rows;
  std::shared_ptr<TabBar> tabBar;
  std::shared_ptr<ScrollView> rankListView;
  std::shared_ptr<ComboBox> classCombo;

 protected:
  void OnTabClicked(int32_t tabIndex) override { ShowTab(tabIndex); }
  void OnFilterChanged() override { SendRankingRequest(); }
};

}  // namespace Nuvero::Game
