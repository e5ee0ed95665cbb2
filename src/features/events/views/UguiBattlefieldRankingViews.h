#pragma once

#include <cstdint>
#include <string>

#include "features/events/ClanBattlefieldRankingWindow.h"
#include "features/events/FeatsRankingWindow.h"
#include "features/events/VillageBattlefieldRankingWindow.h"
#include "features/events/views/UguiRankingListView.h"

namespace Nuvero::Game {

// The feats ranking: each player's feats, class and clan; on the clan tab each clan's level,
// members and leader. The third column's cells stand 4 right of its header.
class UguiFeatsRankingView : public UguiRankingListView<FeatsRankingWindow> {
 public:
  static constexpr int32_t ClanTab = 5;
  static constexpr int32_t RankX = 20;
  static constexpr int32_t NameX = 70;
  static constexpr int32_t ValueX = 130;
  static constexpr int32_t ThirdHeaderX = 204;
  static constexpr int32_t ThirdCellX = 208;
  static constexpr int32_t LastX = 274;
  static constexpr int32_t PlayerMode = 0;
  static constexpr int32_t ClanMode = 1;

  std::string ViewName() const override { return "Nuvero Feats Ranking"; }
  // The columns of that tab.
  static const Table::Layout& Layout(int32_t tab);

 protected:
  void RefreshContent(FeatsRankingWindow& window) override;
};

// The clan battlefield: each clan's leader, merit and name (the tabs are mirrored; the list does
// not depend on the tab chosen).
class UguiClanBattlefieldRankingView : public UguiRankingListView<ClanBattlefieldRankingWindow> {
 public:
  static constexpr int32_t RankX = 20;
  static constexpr int32_t LeaderX = 95;
  static constexpr int32_t MeritX = 170;
  static constexpr int32_t ClanX = 245;

  std::string ViewName() const override { return "Nuvero Clan Battlefield Ranking"; }
  static const Table::Layout& Layout();

 protected:
  void RefreshContent(ClanBattlefieldRankingWindow& window) override;
};

// The village battlefield: name, the accumulated value (on its tab only), clan and village. A row
// of neither village ends its cells before the village column.
class UguiVillageBattlefieldRankingView : public UguiRankingListView<VillageBattlefieldRankingWindow> {
 public:
  static constexpr int32_t AccumulatedTab = 0;
  static constexpr int32_t StoneVillage = 6;
  static constexpr int32_t LeafVillage = 7;
  static constexpr int32_t RankX = 20;
  static constexpr int32_t NameX = 70;
  static constexpr int32_t AccumulatedX = 130;
  static constexpr int32_t ClanX = 190;
  static constexpr int32_t VillageX = 255;

  std::string ViewName() const override { return "Nuvero Village Battlefield Ranking"; }
  static const Table::Layout& Layout(int32_t tab);

 protected:
  void RefreshContent(VillageBattlefieldRankingWindow& window) override;
};

}  // namespace Nuvero::Game
