/*
 * Fills pooled rows from the selected quest tab. RefreshContent goes through the list's items,
 * skips those out of sight and hands each visible one to the next pooled row, which sets its text
 * and reward slots. Reward slots are pooled again inside each row, and the number in use, left by
 * the last Set, tells the later painting step how many to paint.
 */
#include "features/quests/views/UguiQuestView.h"

#include <any>
#include <utility>

#include "data/Caption.h"
#include "data/Item.h"
#include "render/GameFont.h"
#include "ui/OptionList.h"
#include "ui/ScrollView.h"
#include "views/UguiDraw.h"
#include "views/UguiItemSlot.h"
#include "views/UguiRichText.h"
#include "views/UguiScrollArea.h"
#include "views/UguiScrollBar.h"
#include "views/UguiVerticalTabBar.h"

namespace Nuvero::Game {

using Localization::Caption;

// The root is declared first and so is created first; the text and the reward group are its
// children.
UguiQuestView::QuestRow::QuestRow(Node* parent, int32_t index)
    : root(UguiDraw::Group(parent, "row" + std::to_string(index), 0, 0)),
      text(UguiRichText::Create(root, "text", GameFont::regular)),
      rewardGroup(UguiDraw::Group(root, "rewards", 0, 0)) {}

UguiQuestView::QuestRow::~QuestRow() = default;

// A null row gives an empty text and no rewards, which also wipes what a reused row showed before.
void UguiQuestView::QuestRow::Set(const IdTextItem* row, int32_t top, int32_t itemSize, bool withRewards,
                                  const QuestWindow& window) {
  static const std::u16string none;
  // The text goes to the row's middle: item 2 with a height of 40 has top 80 and text y 100.
  text->Set(row != nullptr ? row->text : none, RowTextX, top + itemSize / 2, UguiDraw::AlignLeft,
            RowTextColor);
  usedRewards = 0;
  if (withRewards && row != nullptr) {
    for (const std::any& child : row->children) {
      const auto k = static_cast<size_t>(usedRewards);
      // Slots are added one at a time as a longer reward list needs them, so k is never beyond the
      // end.
      if (k == rewards.size())
        rewards.push_back(UguiItemSlot::Create(rewardGroup, "reward" + std::to_string(k)));
      // The pointer form of any_cast returns null for another type instead of throwing. Such a
      // child still takes a slot, shown with no item, so the slots after it keep their places.
      const auto* item = std::any_cast<std::shared_ptr<Item>>(&child);
      static const std::shared_ptr<Item> noItem;
      const std::shared_ptr<Item>& shown = item != nullptr ? *item : noItem;
      UguiItemSlot& slot = *rewards[k];
      slot.SetVisible(true);
      slot.Set(RewardSlotX + RewardSlotSpacing * usedRewards, top, shown,
               shown && window.IsSelectedItem(shown));
      ++usedRewards;
    }
  }
  // Covers fewer rewards than before as well as a tab without rewards, where the count is 0 and
  // every slot is hidden.
  for (size_t k = static_cast<size_t>(usedRewards); k < rewards.size(); ++k) rewards[k]->SetVisible(false);
}

void UguiQuestView::QuestRow::SetVisible(bool visible) {
  UguiDraw::SetVisible(root, visible);
}

// Leaves out the hidden slots past usedRewards, which may still hold an earlier row's item.
void UguiQuestView::QuestRow::PaintIslands() {
  for (size_t k = 0; k < static_cast<size_t>(usedRewards); ++k) rewards[k]->PaintIslands();
}

// The factory runs only when the pool needs a row and reads listArea then, so no row may be
// requested before BuildContent has made the area.
UguiQuestView::UguiQuestView()
    : rows([this](int32_t index) { return std::make_unique<QuestRow>(listArea->Content(), index); },
           [](std::unique_ptr<QuestRow>& row, bool visible) { row->SetVisible(visible); }) {}

UguiQuestView::~UguiQuestView() = default;

void UguiQuestView::BuildContent(Node* content) {
  tabBar = UguiVerticalTabBar::Create(content, "questTabs");
  listArea = UguiScrollArea::Create(content, "questList");
  scrollBar = UguiScrollBar::Create(content, "scrollBar");
}

void UguiQuestView::RefreshFrame(QuestWindow&) {
  SetFrame(Caption::quests, TitleCenter);
}

void UguiQuestView::RefreshContent(QuestWindow& window) {
  tabBar->Refresh(window.tabBar.get(), TabPanelImageId);
  // The local shared pointer keeps the view alive for the whole refresh.
  const std::shared_ptr<ScrollView> view = window.SelectedListView();
  listArea->Refresh(view.get());
  rows.Begin();
  if (view) {
    const QuestWindow::Rows& tabRows = window.SelectedTabRows();
    const bool withRewards = window.SelectedTab() != SideQuestTab;
    for (int32_t i = 0; i < view->itemCount; ++i) {
      // Hidden items take no pooled row, so the number of rows follows what is on screen and not
      // the length of the list.
      if (!view->IsItemVisible(i)) continue;
      // The view may count more items than the tab has rows; the extra ones are set with no row
      // and stay blank.
      const IdTextItem* row =
          static_cast<size_t>(i) < tabRows.size() ? &tabRows[static_cast<size_t>(i)] : nullptr;
      // The position comes from the item index, not from the pooled row: if item 3 is the first
      // visible one at height 40, the first row goes to 120.
      rows.Next()->Set(row, i * view->itemSize, view->itemSize, withRewards, window);
    }
  }
  rows.End();
  scrollBar->Refresh(view.get(), ScrollBarOffsetX, ScrollBarOffsetY);
}

// Relies on the reward counts set by the last content refresh.
void UguiQuestView::PaintContentIslands(QuestWindow&) {
  for (int32_t i = 0; i < rows.Count(); ++i) rows[static_cast<size_t>(i)]->PaintIslands();
}

}  // namespace Nuvero::Game
