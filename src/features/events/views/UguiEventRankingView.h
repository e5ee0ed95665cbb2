/*
 * Declares a ranking view that adds a second, reward tab to the list view it derives from. The
 * base supplies the tabs and the table; this class supplies the column layout and the nodes of the
 * reward page. The constants hold the positions of both pages, the reward ones measured from the
 * top of the window's content. The reward nodes are made in BuildMore and laid out again on
 * refresh.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "features/events/EventRankingWindow.h"
#include "features/events/views/UguiRankingListView.h"

namespace Nuvero::Game {

class UguiLabel;
class UguiPanelFrame;
class UguiRankingRewardLines;

// The event ranking: the points table on the first tab, and on the second the event's reward
// description in its panels with the tiers' items.
class UguiEventRankingView : public UguiRankingListView<EventRankingWindow> {
 public:
  // Compared with the tab bar's selectedIndex, so the values must follow the order of the window's
  // tabs.
  static constexpr int32_t RankingTab = 0;
  static constexpr int32_t RewardTab = 1;
  static constexpr int32_t RankX = 20;
  static constexpr int32_t NameX = 70;
  static constexpr int32_t PointsX = 130;
  static constexpr int32_t ClassX = 195;
  static constexpr int32_t ClanX = 260;
  static constexpr int32_t RankingScrollBarOffsetX = -16;
  static constexpr int32_t RankingScrollBarOffsetY = -11;
  static constexpr int32_t RewardScrollBarOffsetX = -14;
  static constexpr int32_t RewardScrollBarOffsetY = -11;
  static constexpr int32_t RewardPanelX = 4;
  static constexpr int32_t RewardPanelTop = 23;
  static constexpr int32_t RewardPanelWidthTrim = 8;
  // With the top at 23, a trim of 30 leaves 7 free below the panel.
  static constexpr int32_t RewardPanelHeightTrim = 30;
  static constexpr int32_t RewardPanelFillIconId = 4;
  static constexpr int32_t PanelCornerIconId = 55;
  static constexpr int32_t PanelEdgeIconId = 56;
  static constexpr int32_t TitlePanelX = 9;
  static constexpr int32_t TitlePanelTop = 29;
  static constexpr int32_t TitlePanelWidthTrim = 18;
  static constexpr int32_t TitlePanelHeight = 26;
  static constexpr int32_t TitlePanelFillIconId = -17;
  static constexpr int32_t TitlePanelCornerIconId = 84;
  static constexpr int32_t TitlePanelEdgeIconId = 5;
  static constexpr int32_t TitlePanelInset = 1;
  static constexpr int32_t TitleX = 19;
  // Half of TitlePanelHeight, which puts the title on the panel's middle line: 29 + 13 = 42 below
  // the content's top. Change the two together.
  static constexpr int32_t TitleCenterOffsetY = 13;
  static constexpr int32_t WhiteColor = -1;

  UguiEventRankingView();
  ~UguiEventRankingView() override;

  std::string ViewName() const override { return "Nuvero Event Ranking"; }
  // Static because the layout does not depend on a window or on the state of a view.
  static const Table::Layout& Layout();

  Node* RewardGroup() const { return rewardGroup; }
  UguiPanelFrame& RewardPanel() const { return *rewardPanel; }
  UguiPanelFrame& TitlePanel() const { return *titlePanel; }
  UguiLabel* RewardTitle() const { return rewardTitle; }
  UguiRankingRewardLines& RewardLines() const { return *rewardLines; }

 protected:
  void BuildMore(Node* content) override;
  void RefreshContent(EventRankingWindow& window) override;
  void PaintContentIslands(EventRankingWindow& window) override;

 private:
  // Expects the reward tab to be selected; RefreshContent checks this before calling.
  void RefreshReward(EventRankingWindow& window);

  // The parent of the other reward nodes; its active state also decides whether the reward lines
  // are painted.
  Node* rewardGroup = nullptr;
  std::unique_ptr<UguiPanelFrame> rewardPanel;
  std::unique_ptr<UguiPanelFrame> titlePanel;
  UguiLabel* rewardTitle = nullptr;
  // Held by unique_ptr to a forward-declared type, so the destructor has to be defined where that
  // type is complete.
  std::unique_ptr<UguiRankingRewardLines> rewardLines;
};

}  // namespace Nuvero::Game
