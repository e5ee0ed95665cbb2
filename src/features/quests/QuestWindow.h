#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ui/UiWindow.h"

namespace Nuvero::Game {

class Button;
class IdTextItem;
class Item;
class Message;
class NavigationTarget;
class ScrollView;
class VerticalTabBar;

// The quest book: the main quest, the side quests and the achievements, each a list of
// coloured rows. An underlined "c#task" text walks the player to its target; reward rows
// show their items, which can be inspected; the main tab can abandon the current task.
// Item popups opened from its rewards show remaining times.
class QuestWindow : public FeatureWindow {
 public:
  static constexpr int32_t TabCount = 3;
  static constexpr int32_t MainTab = 0;
  static constexpr int32_t SideTab = 1;
  static constexpr int32_t AchievementTab = 2;
  static constexpr int32_t TabAction = 1001;
  static constexpr int32_t CancelAction = 1012;
  static constexpr int32_t ConfirmCancelAction = 2001;
  static constexpr int32_t ListAction = 1100;
  static constexpr int32_t FirstTargetAction = 3000;
  static constexpr int32_t TargetActionCount = 10;
  static constexpr int32_t RewardAction = 5000;
  static constexpr int32_t RowHeight = 15;
  static constexpr int32_t RewardSlotSize = 28;
  static constexpr int32_t RewardSlotStep = 35;
  // The task whose cancelling asks nothing.
  static constexpr int32_t CancelWithoutAskingTask = 11;

  using Rows = std::vector<IdTextItem>;
  using Targets = std::vector<std::shared_ptr<NavigationTarget>>;
  using RewardList = std::vector<std::shared_ptr<Item>>;

  // Opened by the server with the achievement progress: one unsigned 16-bit value per
  // achievement template.
  QuestWindow(MainScreen* screen, Message& msg);
  ~QuestWindow() override;

  virtual void RefreshMainQuests();
  virtual void RefreshSideQuests();
  void RefreshAchievements();

  void Paint(Graphics& g) override;
  void Update() override;
  void CreateTouchRegions(std::vector<TouchRegion>& regions) override;
  void OnClick(const TouchRegion& region, int32_t x, int32_t y) override;
  void OnAction(int32_t, std::any, UiComponent*) override {}
  void OnActionHold(int32_t, std::any) override {}
  // Remembers the selected tab for the next quest window.
  void RunFrameLogic();

  const std::shared_ptr<VerticalTabBar>& TabBar() const { return tabBar; }
  int32_t SelectedTab() const;
  std::shared_ptr<ScrollView> SelectedListView() const;
  const Rows& SelectedTabRows() const;
  const Rows& TabRows(int32_t tab) const { return tabRows.at(static_cast<size_t>(tab)); }
  bool IsSelectedItem(const std::shared_ptr<Item>& item) const {
    return selectedItem && selectedItem == item;
  }

  // The reward items of a record: experience, locked gold, silver and locked silver when given,
  // then its own reward item.
  static RewardList RewardItems(int32_t exp, int32_t lockedGold, int32_t silver, int32_t lockedSilver,
                                const std::shared_ptr<Item>& ownItem);
  // The width of a row's text as painted, its colour tags left out.
  static int32_t PlainWidth(const std::u16string& text);

  std::shared_ptr<VerticalTabBar> tabBar;
  std::array<std::shared_ptr<ScrollView>, TabCount> listViews;
  std::array<Rows, TabCount> tabRows;
  std::shared_ptr<Item> selectedItem;
  std::shared_ptr<Button> cancelQuestButton;
  Targets mainQuestTargets;
  Targets sideQuestTargets;
  std::vector<int32_t> achievementProgress;

 private:
  // Wraps lines into the rows of a tab; the targets follow the rows holding "c#task", and each
  // "===" row takes the next reward list.
  void BuildRows(int32_t tab, const std::vector<std::u16string>& lines, Targets& targets,
                 const std::vector<RewardList>& rewards);
  bool ShowsRewards(int32_t tab) const;
  void Navigate(int32_t index);
};

}  // namespace Nuvero::Game
