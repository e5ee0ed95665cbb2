/*
 * Lays out reward text and item slots inside one scroll area. Refresh does all the positioning
 * from the view's item size and reuses lines and slots by index, growing the lists when needed and
 * hiding the surplus. PaintIslands works on the slots the last Refresh filled, so it belongs after
 * Refresh in a frame.
 */
#include "features/events/views/UguiRankingRewardLines.h"

#include <algorithm>

#include "data/EventInfo.h"
#include "render/GameFont.h"
#include "ui/ScrollView.h"
#include "views/UguiDraw.h"
#include "views/UguiItemSlot.h"
#include "views/UguiRichText.h"
#include "views/UguiScrollArea.h"
#include "views/UguiScrollBar.h"

namespace Nuvero::Game {

// The two groups hang on the area's content node, so area must be initialised before them.
UguiRankingRewardLines::UguiRankingRewardLines(Node* parent, const std::string& name)
    : root(UguiDraw::Group(parent, name, 0, 0)),
      area(UguiScrollArea::Create(root, "lines")),
      lineGroup(UguiDraw::Group(area->Content(), "text", 0, 0)),
      slotGroup(UguiDraw::Group(area->Content(), "items", 0, 0)) {}

UguiRankingRewardLines::~UguiRankingRewardLines() = default;

void UguiRankingRewardLines::SetVisible(bool visible) {
  UguiDraw::SetVisible(root, visible);
}

void UguiRankingRewardLines::Refresh(ScrollView* view, const std::vector<std::u16string>* detailLines,
                                     const EventInfo* info, int32_t firstRewardLine, const Item* selectedItem,
                                     int32_t scrollBarOffsetX, int32_t scrollBarOffsetY) {
  const bool shown = view != nullptr && detailLines != nullptr && info != nullptr;
  SetVisible(shown);
  if (!shown) return;
  area->Refresh(view);
  // The smaller of item count and line count, so neither is overrun: 5 items with 3 lines give 3.
  // Clamping to 0 comes before the cast, as a negative count would turn into a huge size_t.
  const size_t count = std::min(static_cast<size_t>(std::max(0, view->itemCount)), detailLines->size());
  while (lines.size() < count) {
    lines.push_back(
        UguiRichText::Create(lineGroup, "line" + std::to_string(lines.size()), GameFont::regular));
  }
  // Runs over all lines ever created, so those beyond a shorter text are hidden.
  for (size_t k = 0; k < lines.size(); ++k) {
    lines[k]->SetVisible(k < count);
    if (k < count) {
      lines[k]->Set((*detailLines)[k], LineX, static_cast<int32_t>(k) * view->itemSize + LineY,
                    UguiDraw::AlignLeft, LineColor);
    }
  }
  usedSlots = 0;
  for (size_t t = 0; t < info->tierItems.size(); ++t) {
    const auto& tier = info->tierItems[t];
    // With item size 20 and firstRewardLine 2, the second tier (t = 1) starts at 20 * (2 + 3) + 15
    // = 115.
    const int32_t y = view->itemSize * (firstRewardLine + static_cast<int32_t>(t) * LinesPerTier) + ItemY;
    for (size_t k = 0; k < tier.size(); ++k) {
      if (usedSlots == slots.size()) {
        slots.push_back(UguiItemSlot::Create(slotGroup, "item" + std::to_string(slots.size())));
      }
      // usedSlots runs on across tiers, so a slot may show a different tier's item after the data
      // changes.
      UguiItemSlot& slot = *slots[usedSlots++];
      slot.SetVisible(true);
      // The third item of a tier sits at 2 * 35 + 4 = 74. Selection goes by object identity; the
      // null test keeps an empty entry from counting as selected when nothing is selected.
      slot.Set(static_cast<int32_t>(k) * ItemSpacing + ItemX, y, tier[k],
               selectedItem != nullptr && tier[k].get() == selectedItem);
    }
  }
  for (size_t i = usedSlots; i < slots.size(); ++i) slots[i]->SetVisible(false);
  if (!scrollBar) scrollBar = UguiScrollBar::Create(root, "scrollBar");
  scrollBar->Refresh(view, scrollBarOffsetX, scrollBarOffsetY);
}

void UguiRankingRewardLines::PaintIslands() {
  // A Refresh that hides the block returns before resetting usedSlots, so without this test the
  // old slots would still be painted.
  if (!root->ActiveSelf()) return;
  for (size_t i = 0; i < usedSlots; ++i) slots[i]->PaintIslands();
}

}  // namespace Nuvero::Game
