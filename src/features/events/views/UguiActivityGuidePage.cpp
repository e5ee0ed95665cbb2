/*
 * Draws one guide tab of the activity window; the same class serves two tabs, which differ in
 * where their text comes from and whether entries carry rewards. Build creates the retained nodes,
 * and Refresh copies the window's current state into them, showing either the entry list or the
 * detail of the open entry. List rows, text lines and reward slots come from pools: a refresh
 * calls Begin, takes one object with Next for each thing to draw, and closes with End.
 * PaintIslands then works on the reward slots that Refresh has filled.
 */
#include "features/events/views/UguiActivityGuidePage.h"

#include <algorithm>

#include "data/Caption.h"
#include "data/DataCenter.h"
#include "data/Item.h"
#include "data/ItemTemplate.h"
#include "features/events/views/UguiWelfareIcon.h"
#include "render/GameFont.h"
#include "ui/ScrollView.h"
#include "views/UguiDraw.h"
#include "views/UguiIcon.h"
#include "views/UguiItemSlot.h"
#include "views/UguiLabel.h"
#include "views/UguiPanelDraw.h"
#include "views/UguiPanelFrame.h"
#include "views/UguiRichText.h"
#include "views/UguiScrollArea.h"
#include "views/UguiScrollBar.h"

namespace Nuvero::Game {

using Localization::Caption;

// The packed tint is converted once here, in the colour type that SetTint takes.
const Engine::Platform::Color UguiActivityGuidePage::DarkenColor = UguiPanelDraw::ColorOf(DarkenTint);

namespace {

// As a 32-bit integer, -1 has all bits set, so every channel is at its full value; the close icon
// returns to this tint once it is no longer darkened.
const Engine::Platform::Color White = UguiPanelDraw::ColorOf(-1);

}  // namespace

// ---- RewardCell -------------------------------------------------------------------------------

UguiActivityGuidePage::RewardCell::RewardCell(Node* parent, int32_t index)
    : root(UguiDraw::Group(parent, "reward" + std::to_string(index), 0, 0)),
      slot(std::make_unique<UguiWelfareIcon>(root, "slot")),
      icon(std::make_unique<UguiWelfareIcon>(root, "icon")),
      lock(std::make_unique<UguiWelfareIcon>(root, "lock")) {}

// The destructors are defined in this file because the header only forward-declares the icon and
// frame classes, and a unique_ptr needs the complete type to delete its object.
UguiActivityGuidePage::RewardCell::~RewardCell() = default;

void UguiActivityGuidePage::RewardCell::SetVisible(bool visible) {
  UguiDraw::SetVisible(root, visible);
}

// Places the cell for an item that must not be null; EntryRow::Set filters out the nulls. With x
// 100 and top 52, the slot starts at (100, 54), the icon is anchored at (112, 65) and the lock at
// (102, 56).
void UguiActivityGuidePage::RewardCell::Set(const std::shared_ptr<Item>& item, int32_t x, int32_t top) {
  slot->Stretched(RewardSlotIconId, 0, x, top + RewardSlotTop, RewardSlotSize, RewardSlotSize);
  const auto templ = item->GetItemTemplate();
  // Cells are reused for other items, so visibility is written in both directions; otherwise an
  // item without a template would keep the icon of the item shown before it.
  icon->SetVisible(templ != nullptr);
  if (templ) {
    icon->Scaled(templ->idIcon, 0, x + RewardIconOffset, top + RewardIconOffset + 1, RewardIconPercent,
                 AnchorCenter);
  }
  // The lock also needs the template, so a locked item without one shows the bare slot.
  const bool locked = templ != nullptr && item->isLock;
  lock->SetVisible(locked);
  if (locked) {
    lock->Scaled(RewardLockIconId, 0, x + RewardLockOffset, top + RewardLockOffset * 2, RewardLockPercent,
                 AnchorTopLeft);
  }
}

// ---- EntryRow ---------------------------------------------------------------------------------

UguiActivityGuidePage::EntryRow::EntryRow(Node* parent, int32_t index)
    : root(UguiDraw::Group(parent, "entry" + std::to_string(index), 0, 0)),
      frame(UguiPanelFrame::Create(root, "frame")),
      icon(std::make_unique<UguiWelfareIcon>(root, "icon")),
      label(UguiDraw::PlainText(root, "label", u"", 0, 0, UguiDraw::AlignLeft, WhiteColor)),
      rewardGroup(UguiDraw::Group(root, "rewards", 0, 0)) {}

UguiActivityGuidePage::EntryRow::~EntryRow() = default;

void UguiActivityGuidePage::EntryRow::SetVisible(bool visible) {
  UguiDraw::SetVisible(root, visible);
}

// Lays the row out in the list's content coordinates, with no scroll offset added: index 3 with an
// itemSize of 28 gives a top of 84. A null items pointer means a row without rewards.
void UguiActivityGuidePage::EntryRow::Set(const ScrollView& view, int32_t index, const std::u16string& title,
                                          const std::vector<std::shared_ptr<Item>>* items) {
  const int32_t top = index * view.itemSize;
  frame->Set(0, top, view.width, EntryHeight, EntryFillIconId, EntryCornerIconId, EntryEdgeIconId, EntryInset,
             EntryInset);
  icon->Natural(EntryIconId, 0, EntryIconX, top + EntryIconY, AnchorTopLeft);
  label->SetText(title);
  // Only the title moves down while the row is pressed; the frame and the icon stay where they
  // are.
  label->SetPosition(EntryTextX, top + EntryTextY + (view.pressedIndex == index ? PressedShift : 0));
  const auto count = items != nullptr ? static_cast<int32_t>(items->size()) : 0;
  // Cells are added when an entry needs more than the row has ever had, and are not removed for an
  // entry with fewer.
  while (static_cast<int32_t>(rewards.size()) < count)
    rewards.push_back(std::make_unique<RewardCell>(rewardGroup, static_cast<int32_t>(rewards.size())));
  // The loop covers all the cells the row owns, not just count, so that leftovers from a longer
  // entry get hidden. Testing cell < count first also keeps a null items pointer from being read,
  // since count is then 0.
  for (size_t k = 0; k < rewards.size(); ++k) {
    const auto cell = static_cast<int32_t>(k);
    const bool shown = cell < count && (*items)[k] != nullptr;
    rewards[k]->SetVisible(shown);
    // Rewards are aligned to the right: with a width of 200 and three rewards the cells start at
    // 125, 150 and 175, the last slot ending at 197. A null reward leaves its place empty, because
    // positions follow k.
    if (shown)
      rewards[k]->Set((*items)[k], RewardCellSpacing * cell + view.width - RewardCellSpacing * count, top);
  }
}

// ---- The page ---------------------------------------------------------------------------------

UguiActivityGuidePage::UguiActivityGuidePage(int32_t tabIndex, bool withRewards)
    : UguiTabPage<ActivityWindow>(withRewards ? "handbook" : "stronger", tabIndex),
      showsRewards(withRewards) {}

UguiActivityGuidePage::~UguiActivityGuidePage() = default;

// Has to run before Refresh, which uses these nodes without checking them. The regular font must
// be loaded by then too, as it is dereferenced here. The list and the detail get separate groups
// so that Refresh can switch between them as a whole.
void UguiActivityGuidePage::Build(Node* page) {
  panel = UguiPanelFrame::Create(page, "panel");
  listGroup = UguiDraw::Group(page, "list", 0, 0);
  listArea = UguiScrollArea::Create(listGroup, "entries");
  Node* listContent = listArea->Content();
  // The first callback makes a row under the list's content node, the second shows or hides it.
  // The node pointer is captured by value, so the rows depend on listArea staying in place.
  entries = std::make_unique<Entries>(
      [listContent](int32_t index) { return std::make_unique<EntryRow>(listContent, index); },
      [](std::unique_ptr<EntryRow>& row, bool visible) { row->SetVisible(visible); });
  listScrollBar = UguiScrollBar::Create(listGroup, "scrollBar");

  detailGroup = UguiDraw::Group(page, "detail", 0, 0);
  headerArea = UguiScrollArea::Create(detailGroup, "header");
  headerFrame = UguiPanelFrame::Create(headerArea->Content(), "frame");
  headerLabel = UguiDraw::Text(headerArea->Content(), "title", *GameFont::regular, u"", 0, 0,
                               UguiDraw::AlignLeft, WhiteColor);
  closeIcon = std::make_unique<UguiWelfareIcon>(headerArea->Content(), "close");
  openEntryIcon = std::make_unique<UguiWelfareIcon>(headerArea->Content(), "entryIcon");
  linesArea = UguiScrollArea::Create(detailGroup, "lines");
  Node* linesContent = linesArea->Content();
  lines = std::make_unique<Lines>(
      [linesContent](int32_t index) {
        return UguiRichText::Create(linesContent, "line" + std::to_string(index), GameFont::regular);
      },
      [](UguiRichText*& line, bool visible) { line->SetVisible(visible); });
  linesScrollBar = UguiScrollBar::Create(detailGroup, "scrollBar");
  rewardLabel = UguiDraw::Text(detailGroup, "rewardLabel", *GameFont::regular, u"", 0, 0, UguiDraw::AlignLeft,
                               WhiteColor);
  rewardGroup = UguiDraw::Group(detailGroup, "rewards", 0, 0);
  // A member cannot be captured by its name alone, so the group pointer is copied into the
  // closure, which then does not need this.
  rewardSlots = std::make_unique<Slots>(
      [group = rewardGroup](int32_t index) {
        return UguiItemSlot::Create(group, "reward" + std::to_string(index));
      },
      [](std::unique_ptr<UguiItemSlot>& slot, bool visible) { slot->SetVisible(visible); });
}

// The tab index selects the titles and the open state, while the panel is placed the same way for
// both tabs. The titles are element 0 of the window's entries, so that element has to exist.
void UguiActivityGuidePage::Refresh(ActivityWindow& window) {
  panel->Set(PanelX, window.GetContentTop() + PanelTopGap, window.width - PanelWidthTrim,
             window.GetContentHeight() - PanelHeightTrim, PanelFillIconId, PanelCornerIconId,
             PanelEdgeIconId);
  const bool handbook = TabIndex() == ActivityWindow::HandbookTab;
  const auto& titles = handbook ? window.HandbookEntries()[0] : window.StrongerEntries()[0];
  const bool detail = handbook ? window.IsHandbookDetailOpen() : window.IsStrongerDetailOpen();
  UguiDraw::SetVisible(listGroup, !detail);
  UguiDraw::SetVisible(detailGroup, detail);
  // Only one of the two refresh methods runs, so the pools of the other side are hidden here.
  if (detail) {
    entries->HideAll();
    RefreshDetail(window, titles);
  } else {
    lines->HideAll();
    rewardSlots->HideAll();
    RefreshList(window, titles);
  }
}

// Without a view, no row is taken from the pool and the scroll bar is hidden.
void UguiActivityGuidePage::RefreshList(ActivityWindow& window, const std::vector<std::u16string>& titles) {
  const std::shared_ptr<ScrollView> view = window.TabView(TabIndex(), ListViewIndex);
  listArea->Refresh(view.get());
  entries->Begin();
  if (view) {
    const auto& rewards = window.HandbookRewards();
    // A negative itemCount is raised to 0 before the cast, which would otherwise turn it into a
    // huge size. The smaller number wins: 12 items in the view but 10 titles give 10 rows.
    const auto count = std::min<size_t>(static_cast<size_t>(std::max(0, view->itemCount)), titles.size());
    for (size_t i = 0; i < count; ++i) {
      const auto index = static_cast<int32_t>(i);
      // Entries out of view take no row, so a row object is not tied to one entry: the first row
      // may show entry 7. That is why Set rewrites everything it draws.
      if (!view->IsItemVisible(index)) continue;
      const auto* items = showsRewards && i < rewards.size() ? &rewards[i] : nullptr;
      entries->Next()->Set(*view, index, titles[i], items);
    }
  }
  entries->End();
  listScrollBar->SetVisible(view != nullptr);
  if (view) listScrollBar->Refresh(view.get(), ListScrollBarOffsetX, ListScrollBarOffsetY);
}

// Fills the header, the text and the rewards independently; a missing view for the header or the
// text leaves the other parts working.
void UguiActivityGuidePage::RefreshDetail(ActivityWindow& window, const std::vector<std::u16string>& titles) {
  const bool handbook = TabIndex() == ActivityWindow::HandbookTab;
  const int32_t selected = handbook ? window.SelectedHandbookEntry() : window.SelectedStrongerEntry();
  const std::shared_ptr<ScrollView> header = window.TabView(TabIndex(), HeaderViewIndex);
  headerArea->Refresh(header.get());
  if (header) {
    // An empty string with static lifetime gives the title reference something to bind to when the
    // selection is out of range, and lets both branches avoid a copy.
    static const std::u16string none;
    const std::u16string& title = selected >= 0 && static_cast<size_t>(selected) < titles.size()
                                      ? titles[static_cast<size_t>(selected)]
                                      : none;
    const int32_t w = header->width;
    const bool pressed = header->pressedIndex == 0;
    const int32_t shift = pressed ? PressedShift : 0;
    headerFrame->Set(0, 0, w, EntryHeight, EntryFillIconId, EntryCornerIconId, EntryEdgeIconId, EntryInset,
                     EntryInset);
    headerLabel->SetText(title);
    headerLabel->SetPosition(EntryTextX, EntryTextY + shift);
    // The icon moves on both axes when pressed, the title only down: with a width of 200 it goes
    // from (178, 4) to (179, 5).
    closeIcon->Natural(CloseIconId, 0, w - CloseIconRightGap + shift, CloseIconY + shift, AnchorTopLeft);
    const bool darkened = pressed && DataCenter::GetInstance().UsesStandardBatch();
    closeIcon->SetTint(darkened ? DarkenColor : White);
    openEntryIcon->Natural(OpenEntryIconId, 0, EntryIconX, EntryIconY, AnchorTopLeft);
  }

  const std::shared_ptr<ScrollView> text = window.TabView(TabIndex(), LinesViewIndex);
  linesArea->Refresh(text.get());
  lines->Begin();
  if (text) {
    const auto& source = handbook ? window.HandbookLines() : window.StrongerLines();
    const auto count = std::min<size_t>(static_cast<size_t>(std::max(0, text->itemCount)), source.size());
    for (size_t i = 0; i < count; ++i) {
      const auto index = static_cast<int32_t>(i);
      if (!text->IsItemVisible(index)) continue;
      lines->Next()->Set(source[i], LineX, index * text->itemSize + LineTop, UguiDraw::AlignLeft, WhiteColor);
    }
  }
  lines->End();
  linesScrollBar->SetVisible(text != nullptr);
  if (text) linesScrollBar->Refresh(text.get(), LinesScrollBarOffsetX, LinesScrollBarOffsetY);

  const auto& rewards = window.HandbookRewards();
  // The range tests come before the subscript, so a selection of -1 or one past the last reward
  // list simply shows no rewards.
  const bool withRewards = showsRewards && selected >= 0 && static_cast<size_t>(selected) < rewards.size() &&
                           !rewards[static_cast<size_t>(selected)].empty();
  UguiDraw::SetVisible(rewardLabel->Node(), withRewards);
  rewardSlots->Begin();
  if (withRewards) {
    // Despite its name this is the line the rewards are measured up from: content top 30 and
    // height 240 give 270, so the label is at y 218 and the slots at 198.
    const int32_t top = window.GetContentTop() + window.height;
    rewardLabel->SetText(Caption::topUpSpinRewardPrefix);
    rewardLabel->SetPosition(RewardLabelX, top - RewardLabelRise);
    const auto& items = rewards[static_cast<size_t>(selected)];
    for (size_t k = 0; k < items.size(); ++k) {
      // A null item is skipped but keeps its place: items 0 and 2 stand at x 75 and 145.
      if (!items[k]) continue;
      rewardSlots->Next()->Set(DetailRewardX + DetailRewardSpacing * static_cast<int32_t>(k),
                               top - DetailRewardRise, items[k], window.IsSelectedRewardItem(items[k]));
    }
  }
  rewardSlots->End();
}

// Covers only the detail's item slots; the rewards in list rows are made of plain icons and take
// no part in this pass.
void UguiActivityGuidePage::PaintIslands(ActivityWindow&) {
  for (int32_t i = 0; i < rewardSlots->Count(); ++i) (*rewardSlots)[static_cast<size_t>(i)]->PaintIslands();
}

}  // namespace Nuvero::Game
