/*
 * Draws the blessing wheel, its pointer, the spin texts and two columns of reward slots from the
 * window's state. BuildContent creates the nodes and clears the remembered values, and
 * RefreshContent positions the nodes and rewrites a label only when its value has changed. Both
 * reward columns read one item list, each from its own starting index.
 */
#include "features/events/views/UguiBlessingWheelView.h"

#include "core/TextUtils.h"
#include "data/Caption.h"
#include "features/events/views/UguiWelfareIcon.h"
#include "render/GameFont.h"
#include "ui/ScrollView.h"
#include "views/UguiDraw.h"
#include "views/UguiItemSlot.h"
#include "views/UguiLabel.h"
#include "views/UguiScrollArea.h"

namespace Nuvero::Game {

using Localization::Caption;

// The slot factory captures the area's content node, so area has to be declared before slots in
// the class: members are initialised in declaration order, whatever the order written here.
UguiBlessingWheelView::RewardColumn::RewardColumn(Node* parent, const std::string& name)
    : area(UguiScrollArea::Create(parent, name)),
      slots([content = area->Content()](
                int32_t index) { return UguiItemSlot::Create(content, "reward" + std::to_string(index)); },
            [](std::unique_ptr<UguiItemSlot>& slot, bool visible) { slot->SetVisible(visible); }) {}

UguiBlessingWheelView::RewardColumn::~RewardColumn() = default;

void UguiBlessingWheelView::RewardColumn::Set(const GridView* grid, const Items& items, size_t firstItem) {
  area->Refresh(grid);
  slots.Begin();
  if (grid != nullptr) {
    // Cells are stacked in a single vertical line, whatever the grid's column count. With
    // itemCount 4, one column and cellSize 30, the slots lie 0, 30, 60 and 90 below SlotTop.
    for (int32_t i = 0; i < grid->itemCount * grid->columns; ++i) {
      const size_t index = firstItem + static_cast<size_t>(i);
      static const std::shared_ptr<Item> none;
      // A cell past the end of the items still gets a slot, with a null item. The static gives the
      // reference something lasting to bind to, so no shared_ptr is copied.
      const std::shared_ptr<Item>& item = index < items.size() ? items[index] : none;
      slots.Next()->Set(SlotX, i * grid->cellSize + SlotTop, item, i == grid->selectedIndex, Caption::reward);
    }
  }
  slots.End();
}

void UguiBlessingWheelView::RewardColumn::PaintIslands() {
  for (int32_t i = 0; i < slots.Count(); ++i) slots[static_cast<size_t>(i)]->PaintIslands();
}

UguiBlessingWheelView::UguiBlessingWheelView() = default;
UguiBlessingWheelView::~UguiBlessingWheelView() = default;

void UguiBlessingWheelView::BuildContent(Node* content) {
  wheel = std::make_unique<UguiWelfareIcon>(content, "wheel");
  pointer = std::make_unique<UguiWelfareIcon>(content, "pointer");
  spinCount =
      UguiDraw::Text(content, "spinCount", *GameFont::regular, u"", 0, 0, UguiDraw::AlignLeft, TextColor);
  element = UguiDraw::Text(content, "element", *GameFont::regular, u"", 0, 0, UguiDraw::AlignLeft, TextColor);
  level = UguiDraw::Text(content, "level", *GameFont::regular, u"", 0, 0, UguiDraw::AlignLeft, TextColor);
  leftColumn = std::make_unique<RewardColumn>(content, "leftRewards");
  rightColumn = std::make_unique<RewardColumn>(content, "rightRewards");
  // The labels have just been created empty, so the old values must be forgotten or an unchanged
  // number would leave its label blank.
  appliedSpinCount = INT_MIN;
  appliedElement = INT_MIN;
  appliedElementName = nullptr;
  appliedLevel = INT_MIN;
}

void UguiBlessingWheelView::RefreshFrame(BlessingWheelWindow&) {
  SetStyledFrame(BlessingWheelWindow::Title());
}

void UguiBlessingWheelView::RefreshContent(BlessingWheelWindow& window) {
  // The inset is taken off both sides and added back once, which gives the window's middle: width
  // 300 with an inset of 10 yields 280 / 2 + 10 = 150.
  const int32_t center = (window.width - 2 * SideInset) / 2 + SideInset;
  const int32_t top = window.GetContentTop();
  wheel->Rotated(WheelIconId, window.WheelAngle(), center, top + WheelDrop);
  pointer->Natural(PointerIconId, 0, center, top + PointerDrop, AnchorBottomCenter);
  if (window.SpinCount() != appliedSpinCount) {
    appliedSpinCount = window.SpinCount();
    // One string buffer serves all three labels, so each use starts by assigning its prefix over
    // whatever the last one left.
    text = Caption::topUpSpinCountPrefix;
    TextUtils::AppendDecimal(text, appliedSpinCount);
    spinCount->SetText(text);
  }
  spinCount->SetPosition(TextX, window.height - SpinCountRise);
  // Relies on the order of the spin states: Spun and the states above it show the accumulated
  // lines.
  const bool accumulated = window.SpinState() >= BlessingWheelWindow::Spun;
  UguiDraw::SetVisible(element->Node(), accumulated);
  UguiDraw::SetVisible(level->Node(), accumulated);
  if (accumulated) {
    const std::u16string* name = BlessingWheelWindow::ElementName(window.AccumulatedElement());
    // The name is compared by address, not by its characters, and a change in either the element
    // or that address renews the text.
    if (window.AccumulatedElement() != appliedElement || name != appliedElementName) {
      appliedElement = window.AccumulatedElement();
      appliedElementName = name;
      if (name != nullptr) {
        text = Caption::accumulatedPointsPrefix;
        text += *name;
        element->SetText(text);
      } else {
        // Clears the label so that the name of an earlier element does not remain.
        element->SetText(u"");
      }
    }
    element->SetPosition(TextX, window.height - ElementRise);
    if (window.AccumulatedLevel() != appliedLevel) {
      appliedLevel = window.AccumulatedLevel();
      text = Caption::blessingAccumulatedLevelPrefix;
      TextUtils::AppendDecimal(text, appliedLevel);
      level->SetText(text);
    }
    level->SetPosition(TextX, window.height - LevelRise);
  }
  leftColumn->Set(window.RewardGrids()[0].get(), window.RewardItems(), 0);
  // Takes its items from SecondColumnOffset on, so the window's item list has to keep the second
  // grid's rewards there.
  rightColumn->Set(window.RewardGrids()[1].get(), window.RewardItems(), SecondColumnOffset);
}

void UguiBlessingWheelView::PaintContentIslands(BlessingWheelWindow&) {
  leftColumn->PaintIslands();
  rightColumn->PaintIslands();
}

}  // namespace Nuvero::Game
