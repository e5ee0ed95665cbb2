#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "features/events/EventInfoRecord.h"
#include "features/events/RankingListWindow.h"

namespace Nuvero::Game {

class Item;
class Message;

// The ranking of the current event, which the server opens, and on a second tab the event's
// description and its rewards by tier. It opens on the tab last chosen: on the ranking tab it
// asks for the ranking at once; until the event's information has been read it asks for it
// whenever a tab is shown.
class EventRankingWindow : public RankingListWindow {
 public:
  static constexpr int32_t TabWidth = 76;
  static constexpr int32_t RankingTab = 0;
  static constexpr int32_t RewardTab = 1;
  static constexpr int32_t InfoListAction = 1030;
  static constexpr int32_t InfoLineHeight = 15;

  static inline int32_t lastTabIndex = 0;

  explicit EventRankingWindow(MainScreen* ownerScreen);

  // Lists `allRows` afresh; the information list is dropped until it is read again.
  void RefreshRows();
  void ShowTab(int32_t tabIndex);
  void SendRankingRequest();
  void SendEventInfoRequest();
  // Reads the event's information and builds its lines; an event that fails to read keeps the
  // information absent.
  void ReadEventInfo(Message& msg);

  std::shared_ptr<TabBar> RankingTabs() const override { return tabBar; }
  std::shared_ptr<ScrollView> RankListView() const override;
  const std::vector<RankingEntry>& ListedRows() const override { return shownRows; }

  void Paint(Graphics& g) override;
  void Update() override;
  void CreateTouchRegions(std::vector<TouchRegion>& regions) override;
  void OnClick(const TouchRegion& region, int32_t x, int32_t y) override;

  // Views of the retained view.
  const std::shared_ptr<TabBar>& RewardTabs() const { return tabBar; }
  const std::shared_ptr<ScrollView>& RewardLinesView() const { return infoListView; }
  const std::shared_ptr<EventInfo>& RewardEvent() const { return eventInfo; }
  const std::vector<std::u16string>& RewardLines() const { return detail.lines; }
  int32_t FirstRewardLine() const { return detail.firstRewardLine; }
  const std::shared_ptr<Item>& SelectedRewardItem() const { return selectedItem; }

  std::vector<RankingEntry> allRows;
  std::vector<RankingEntry> shownRows;
  std::shared_ptr<TabBar> tabBar;
  std::shared_ptr<ScrollView> rankListView;
  std::shared_ptr<ScrollView> infoListView;
  std::shared_ptr<EventInfo> eventInfo;
  std::shared_ptr<Item> selectedItem;
  EventInfoRecord::Detail detail;

 protected:
  void OnTabClicked(int32_t tabIndex) override;

 private:
  void PaintRewardTab(Graphics& g);
};

}  // namespace Nuvero::Game
