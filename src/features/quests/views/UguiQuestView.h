#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "features/events/views/UguiWelfarePool.h"
#include "features/quests/QuestWindow.h"
#include "views/UguiWindowView.h"

namespace Nuvero::Game {

class IdTextItem;
class UguiItemSlot;
class UguiRichText;
class UguiScrollArea;
class UguiScrollBar;
class UguiVerticalTabBar;

// The quest book: its frame, the tab column, the selected tab's rows with their reward slots and
// the list's scroll bar, all read from the window. Rows are pooled and only the ones the list
// shows are set; taps still reach the window.
class UguiQuestView : public UguiWindowView<QuestWindow> {
 public:
  static constexpr int32_t TabPanelImageId = -11;
  static constexpr int32_t SideQuestTab = QuestWindow::SideTab;
  static constexpr int32_t RowTextX = 6;
  static constexpr int32_t RowTextColor = -1;
  static constexpr int32_t RewardSlotX = 4;
  static constexpr int32_t RewardSlotSpacing = QuestWindow::RewardSlotStep;
  static constexpr int32_t ScrollBarOffsetX = -12;
  static constexpr int32_t ScrollBarOffsetY = -13;

  class QuestRow {
   public:
    QuestRow(Node* parent, int32_t index);
    ~QuestRow();
    QuestRow(const QuestRow&) = delete;
    QuestRow& operator=(const QuestRow&) = delete;

    // The row (or none) at `top`, its reward slots only when `withRewards`.
    void Set(const IdTextItem* row, int32_t top, int32_t itemSize, bool withRewards,
             const QuestWindow& window);
    void SetVisible(bool visible);
    void PaintIslands();

    Node* Root() const { return root; }
    UguiRichText* Text() const { return text; }
    Node* RewardGroup() const { return rewardGroup; }
    const std::vector<std::unique_ptr<UguiItemSlot>>& Rewards() const { return rewards; }
    int32_t UsedRewards() const { return usedRewards; }

   private:
    Node* root;
    UguiRichText* text;
    Node* rewardGroup;
    std::vector<std::unique_ptr<UguiItemSlot>> rewards;
    int32_t usedRewards = 0;
  };
  using RowPool = UguiWelfarePool<std::unique_ptr<QuestRow>>;

  UguiQuestView();
  ~UguiQuestView() override;

  std::string ViewName() const override { return "Nuvero Quest"; }

  UguiVerticalTabBar* TabBar() const { return tabBar.get(); }
  UguiScrollArea* ListArea() const { return listArea.get(); }
  UguiScrollBar* ScrollBar() const { return scrollBar.get(); }
  const RowPool& Rows() const { return rows; }

 protected:
  void BuildContent(Node* content) override;
  void RefreshFrame(QuestWindow& window) override;
  void RefreshContent(QuestWindow& window) override;
  void RunFrameLogic(QuestWindow& window) override { window.RunFrameLogic(); }
  void PaintContentIslands(QuestWindow& window) override;

 private:
  std::unique_ptr<UguiVerticalTabBar> tabBar;
  std::unique_ptr<UguiScrollArea> listArea;
  std::unique_ptr<UguiScrollBar> scrollBar;
  RowPool rows;
};

}  // namespace Nuvero::Game
