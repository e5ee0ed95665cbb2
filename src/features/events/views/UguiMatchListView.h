#pragma once

#include <climits>
#include <cstdint>
#include <memory>
#include <string>

#include "data/CompetitionMatch.h"
#include "features/events/MatchListWindow.h"
#include "features/events/views/UguiRankingList.h"
#include "features/events/views/UguiRankingTable.h"
#include "views/UguiWindowView.h"

namespace Nuvero::Game {

class UguiLabel;
class UguiTabBar;

// The competition's pairings: the competition's tab, the numbered matches with the result
// between the two names, and the line counting down the time the competition still runs.
class UguiMatchListView : public UguiWindowView<MatchListWindow> {
 public:
  using Table = UguiRankingTable<CompetitionMatch>;
  static constexpr int32_t HeaderFillIconId = 4;
  static constexpr int32_t HeaderColor = static_cast<int32_t>(0xFF5AB9B4u);
  static constexpr int32_t WhiteColor = -1;
  static constexpr int32_t WinResult = 1;
  static constexpr int32_t LossResult = 2;
  static constexpr int32_t MatchX = 40;
  static constexpr int32_t FirstNameX = 110;
  static constexpr int32_t ResultX = 160;
  static constexpr int32_t SecondNameX = 210;
  static constexpr int32_t CountdownBottomGap = 18;

  UguiMatchListView();
  ~UguiMatchListView() override;

  std::string ViewName() const override { return "Nuvero Match List"; }
  void OnBind() override;

  // "thắng", "thua", or "VS" for a match not decided.
  static const std::u16string& ResultText(int32_t result);
  static const Table::Layout& Layout();

  UguiTabBar& Tabs() const { return *tabs; }
  UguiRankingList& List() const { return *list; }
  UguiLabel* Countdown() const { return countdown; }

 protected:
  void BuildContent(Node* content) override;
  void RefreshFrame(MatchListWindow& window) override;
  void RefreshContent(MatchListWindow& window) override;

 private:
  void RefreshCountdown(MatchListWindow& window);

  std::unique_ptr<UguiTabBar> tabs;
  std::unique_ptr<UguiRankingList> list;
  UguiLabel* countdown = nullptr;
  // The competition name and the seconds last written into the countdown.
  const std::u16string* appliedName = nullptr;
  int32_t appliedSeconds = INT_MIN;
};

}  // namespace Nuvero::Game
