#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/CompetitionMatch.h"
#include "features/events/RankingListWindow.h"

namespace Nuvero::Game {

class Message;

// The pairings of a running competition: one row per match with both players and the result,
// the competition's name as the only tab and a line counting down the time it still runs. A tap
// on either player's name opens the row menu for that player, whose fourth entry goes to watch
// the zone of the row's number.
class MatchListWindow : public RankingListWindow {
 public:
  static constexpr int32_t ViewZoneAction = 2005;
  static constexpr int32_t TabX = 4;
  static constexpr int32_t TabWidth = 76;
  static constexpr int32_t MatchListHeight = 108;
  static constexpr int32_t MatchHeaderFill = 4;
  static constexpr int32_t MatchHeaderColor = static_cast<int32_t>(0xFF5AB9B4u);
  static constexpr int32_t CountdownBottomGap = 18;
  // The columns of the two names, in window x of the tap.
  static constexpr int32_t Player1Left = 70;
  static constexpr int32_t Player1Right = 150;
  static constexpr int32_t Player2Left = 180;
  static constexpr int32_t Player2Right = 260;

  // Reads the -32 message: seconds left, competition name, signed byte count, then per match
  // both names and a signed byte result. A count of 0 or less lists nothing.
  MatchListWindow(MainScreen* ownerScreen, Message& msg);

  // The seconds still to run from the clock now; below zero once the time is over.
  int32_t RemainingSeconds() const;
  // "Thời gian thi đấu <name> còn <time>".
  std::u16string CountdownText() const;

  std::shared_ptr<TabBar> CompetitionTabs() const { return tabBar; }
  std::shared_ptr<ScrollView> MatchListView() const { return matchListView; }
  const std::u16string& CompetitionName() const { return competitionName; }

  std::shared_ptr<TabBar> RankingTabs() const override { return tabBar; }
  std::shared_ptr<ScrollView> RankListView() const override { return matchListView; }
  const std::vector<RankingEntry>& ListedRows() const override { return rows; }

  void Paint(Graphics& g) override;
  void OnClick(const TouchRegion& region, int32_t x, int32_t y) override;

  std::vector<CompetitionMatch> matches;
  std::shared_ptr<TabBar> tabBar;
  std::shared_ptr<ScrollView> matchListView;
  int32_t secondsLeft = 0;
  int64_t openedAt = 0;
  std::u16string competitionName;
  int32_t tappedX = 0;

 protected:
  void OnTabClicked(int32_t) override {}
  // Goes to the zone of the row's number unless the player is there already.
  void OnExtraMenuAction(const RankingEntry& row) override;
  // The player of the column last tapped; empty outside both.
  std::u16string MenuPlayer(const RankingEntry& row) const override;

 private:
  void ReadMatches(Message& msg);

  // One row per match: its position as the rank, the first player as the name, the second as
  // the clan and the result as the second value.
  std::vector<RankingEntry> rows;
};

}  // namespace Nuvero::Game
