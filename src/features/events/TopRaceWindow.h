#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "features/events/EventInfoRecord.h"
#include "features/events/RankingListWindow.h"

namespace Nuvero::Game {

class Item;
class Message;

// The general ranking window ("Đua Top"): three ranking tabs, each with a strip of categories
// whose tables it asks for, and a fourth tab listing the ranking reward events with the rewards
// of each. It reopens on the ranking tab and category last chosen; the reward events are asked
// for once per window, the first time their tab is chosen. The class filter's choice goes with
// every request, also while the filter is hidden.
class TopRaceWindow : public RankingListWindow {
 public:
  static constexpr int32_t RaceTabAction = 5000;
  static constexpr int32_t EventListAction = 9980;
  static constexpr int32_t DetailTitleAction = 9981;
  // Regions that only absorb presses.
  static constexpr int32_t AbsorbAction = 1030;
  static constexpr int32_t RewardTab = 3;
  static constexpr int32_t RankingTabCount = 3;
  static constexpr int32_t Width = 315;
  static constexpr int32_t RaceTabWidth = 72;
  static constexpr int32_t CategoryTabWidth = 61;
  static constexpr int32_t FilterX = 173;
  static constexpr int32_t FilterRows = 6;
  // Past this category the strip scrolls to its end.
  static constexpr int32_t LastCategoryAtStart = 3;
  // The category of tab 0 that lists clans.
  static constexpr int32_t ClanCategory = 4;

  // Per ranking tab, the category last chosen; the ranking tab last chosen.
  static inline std::array<int32_t, RankingTabCount> lastSubTabs{};
  static inline int32_t lastTab = 0;
  // The tables of the event tab's categories.
  static constexpr std::array<int32_t, 5> EVENT_TOP_ID{6, 7, 10, 8, 9};

  explicit TopRaceWindow(MainScreen* screen);

  void SelectTab(int32_t tabIndex);
  void SelectCategory(int32_t categoryIndex);
  // Asks for the shown table with the class filter's choice.
  void RequestRanking();
  // Lists `rankEntries` afresh.
  void RebuildRankList();
  // Reads the reward events once per window; later lists are ignored.
  void ReadRewardEvents(Message& msg);
  // Shows the detail of that reward event.
  void OpenRewardDetail(int32_t eventIndex);

  // The table a request of that ranking tab and category asks for.
  static int32_t TableFor(int32_t tab, int32_t category);
  // The status text of an event at `now`: upcoming, ended, ongoing or none.
  static const std::u16string& StatusText(const EventInfo& event, int64_t now);

  int32_t RaceTab() const;
  // The race tab, as a tabbed window names its selected tab.
  int32_t GetSelectedTab() const { return RaceTab(); }
  int32_t Category() const;
  int32_t FilterIndex() const;
  // Whether the class filter shows for the selected tab and category.
  bool FilterShown() const;

  std::shared_ptr<TabBar> RankingTabs() const override;
  std::shared_ptr<ScrollView> RankListView() const override;
  const std::vector<RankingEntry>& ListedRows() const override { return rankEntries; }

  void Paint(Graphics& g) override;
  void Update() override;
  void CreateTouchRegions(std::vector<TouchRegion>& regions) override;
  void OnClick(const TouchRegion& region, int32_t x, int32_t y) override;

  // Views of the retained view.
  const std::shared_ptr<TabBar>& CategoryTabs() const { return categoryTabs; }
  const std::shared_ptr<ScrollView>& RewardListView() const { return rewardViews[0]; }
  const std::shared_ptr<ScrollView>& RewardLinesView() const { return rewardViews[1]; }
  const std::shared_ptr<ScrollView>& RewardTitleView() const { return rewardViews[2]; }
  const std::optional<std::vector<std::shared_ptr<EventInfo>>>& RewardEvents() const { return rewardEvents; }
  bool IsRewardDetailOpen() const { return isRewardDetailOpen; }
  int32_t SelectedRewardEvent() const { return selectedRewardEvent; }
  const std::vector<std::u16string>& RewardDetailLines() const { return rewardDetail.lines; }
  int32_t RewardGroupsStartLine() const { return rewardDetail.firstRewardLine; }
  const std::shared_ptr<Item>& SelectedRewardItem() const { return selectedRewardItem; }
  // The clan table paints no scroll bar.
  bool PaintsScrollBar() const { return paintsScrollBar; }

  bool isRaceOpen = true;
  std::vector<RankingEntry> rankEntries;
  std::shared_ptr<TabBar> raceTabs;
  std::shared_ptr<TabBar> categoryTabs;
  std::shared_ptr<ScrollView> rankListView;
  std::shared_ptr<ComboBox> classFilterCombo;
  // Null until the first list arrives.
  std::optional<std::vector<std::shared_ptr<EventInfo>>> rewardEvents;
  bool isRewardDetailOpen = false;
  int32_t selectedRewardEvent = 0;
  std::array<std::shared_ptr<ScrollView>, 3> rewardViews;
  EventInfoRecord::Detail rewardDetail;
  std::shared_ptr<Item> selectedRewardItem;

 protected:
  void OnTabClicked(int32_t categoryIndex) override;
  void OnFilterChanged() override { RequestRanking(); }

 private:
  void MakeRewardViews(int32_t eventCount);
  void PaintRewardTab(Graphics& g);
  void PaintEventCard(Graphics& g, const EventInfo& event, int32_t y, int32_t iconId, bool pressed);
};

}  // namespace Nuvero::Game
