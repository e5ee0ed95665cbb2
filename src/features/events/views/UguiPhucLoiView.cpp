/*
 * Mirrors the welfare window's state into retained nodes through one page. A refresh first updates
 * the sub-tab bar, whose width and top position the rest, then shows either the wheel group or the
 * entry's texts, and finally fills pooled reward cells from the selected grid, rewards and claim
 * buttons. Texts that are costly to build are cached in applied values, while positions are set
 * again on each pass. Build must run before the first refresh, since the pools create their
 * elements under nodes made there.
 */
#include "features/events/views/UguiPhucLoiView.h"

#include "core/TextUtils.h"
#include "core/Utils.h"
#include "data/Caption.h"
#include "features/events/views/UguiWelfareButton.h"
#include "features/events/views/UguiWelfareFill.h"
#include "features/events/views/UguiWelfareIcon.h"
#include "render/GameFont.h"
#include "ui/Button.h"
#include "ui/ScrollView.h"
#include "ui/TabBar.h"
#include "views/UguiDraw.h"
#include "views/UguiItemSlot.h"
#include "views/UguiLabel.h"
#include "views/UguiPanelFrame.h"
#include "views/UguiScrollArea.h"
#include "views/UguiVerticalTabBar.h"

namespace Nuvero::Game {

using Localization::Caption;

namespace {

using Welfare = UguiPhucLoiView::WelfarePage;

// Starts the label empty at 0, 0; the refresh methods supply its text and position.
UguiLabel* RegularText(UguiDraw::Node* parent, const std::string& name, int32_t align, int32_t color) {
  return UguiDraw::Text(parent, name, *GameFont::regular, u"", 0, 0, align, color);
}

}  // namespace

// Root is initialised first because the other parts are created under it.
UguiPhucLoiView::RewardCell::RewardCell(Node* parent, int32_t index)
    : root(UguiDraw::Group(parent, "cell" + std::to_string(index), 0, 0)),
      frame(UguiPanelFrame::Create(root, "frame")),
      title(UguiDraw::Text(root, "title", *GameFont::small, u"", 0, 0, UguiDraw::AlignCenter,
                           Welfare::WhiteColor)),
      slot(UguiItemSlot::Create(root, "item")),
      claimButton(std::make_unique<UguiWelfareButton>(root)) {}

UguiPhucLoiView::RewardCell::~RewardCell() = default;

void UguiPhucLoiView::RewardCell::Set(const WelfareReward& reward, Button* button, int32_t cellX,
                                      int32_t cellY, int32_t cellWidth, int32_t cellHeight, bool selected) {
  // The frame is 3 smaller than the cell each way, which leaves a gap between neighbours: a 60 by
  // 50 cell gets a 57 by 47 frame.
  frame->Set(cellX, cellY, cellWidth - Welfare::CellFrameTrim, cellHeight - Welfare::CellFrameTrim,
             Welfare::CellFillIconId, Welfare::CellCornerIconId, Welfare::CellEdgeIconId);
  title->SetText(reward.title);
  title->SetPosition(cellX + cellWidth / 2, cellY + Welfare::CellTitleY);
  slot->Set(cellX + Welfare::CellSlotX, cellY + Welfare::CellSlotY, reward.item, selected);
  // The button keeps its own cx and cy and is not placed from the cell's position. A null button
  // hides the mirror, which may still show the one from the cell's previous use.
  if (button != nullptr) {
    claimButton->Place(button, button->cx, button->cy);
  } else {
    claimButton->Hide();
  }
}

void UguiPhucLoiView::RewardCell::SetVisible(bool visible) {
  UguiDraw::SetVisible(root, visible);
}

void UguiPhucLoiView::RewardCell::PaintIslands() {
  claimButton->Repaint();
  slot->PaintIslands();
}

// The factories capture this and read intro and rewardArea when called. Both are still null here,
// so neither pool may create an element before Build has run.
UguiPhucLoiView::WelfarePage::WelfarePage()
    : UguiTabPage<PhucLoiWindow>("welfare", AnyTab),
      introLines(
          [this](int32_t index) {
            return RegularText(intro, "line" + std::to_string(index), UguiDraw::AlignLeft, WhiteColor);
          },
          [](UguiLabel*& line, bool visible) { UguiDraw::SetVisible(line->Node(), visible); }),
      cells([this](int32_t index) { return std::make_unique<RewardCell>(rewardArea->Content(), index); },
            [](std::unique_ptr<RewardCell>& cell, bool visible) { cell->SetVisible(visible); }) {}

UguiPhucLoiView::WelfarePage::~WelfarePage() = default;

void UguiPhucLoiView::WelfarePage::Build(Node* page) {
  subTabBar = UguiVerticalTabBar::Create(page, "subTabs");
  spinWheel = UguiDraw::Group(page, "spinWheel", 0, 0);
  wheel = std::make_unique<UguiWelfareIcon>(spinWheel, "wheel");
  wheelPointer = std::make_unique<UguiWelfareIcon>(spinWheel, "wheelPointer");
  spinPoints = RegularText(spinWheel, "spinPoints", UguiDraw::AlignCenter, SpinPointsColor);
  wheelDetails = RegularText(spinWheel, "details", UguiDraw::AlignLeft, DetailsColor);
  wheelDetailsUnderline = std::make_unique<UguiWelfareFill>(spinWheel, "detailsUnderline");
  spinCount = RegularText(spinWheel, "spinCount", UguiDraw::AlignLeft, WhiteColor);
  spinReward = RegularText(spinWheel, "spinReward", UguiDraw::AlignLeft, WhiteColor);
  entryInfo = UguiDraw::Group(page, "entryInfo", 0, 0);
  entryDetails = RegularText(entryInfo, "details", UguiDraw::AlignLeft, DetailsColor);
  // Intro lines get a group of their own under entryInfo, so hiding the entry's texts for the
  // wheel hides them too.
  intro = UguiDraw::Group(entryInfo, "intro", 0, 0);
  firstText = RegularText(entryInfo, "text1", UguiDraw::AlignLeft, WhiteColor);
  secondText = RegularText(entryInfo, "text2", UguiDraw::AlignLeft, WhiteColor);
  rewardArea = UguiScrollArea::Create(page, "rewards");
  // The labels above were just created empty, so the caches are reset to values that make the next
  // refresh write them.
  appliedSpinPoints = INT_MIN;
  appliedSpinCount = INT_MIN;
  appliedSpinReward = INT_MIN;
  appliedSpinPointsFormat.clear();
  appliedIntroSource.clear();
  introSplit.clear();
}

void UguiPhucLoiView::WelfarePage::Refresh(PhucLoiWindow& window) {
  const VerticalTabBar* bar = window.SelectedSubTabBar();
  subTabBar->Refresh(bar, SubTabPanelImageId);
  // The same fallback geometry is used for whichever content is shown: without a bar, the width is
  // 87 and the top is 3 above the content top.
  const int32_t barWidth = bar != nullptr ? bar->width : DefaultBarWidth;
  const int32_t barTop = bar != nullptr ? bar->cy : window.GetContentTop() - DefaultBarRise;
  const auto entry = window.SelectedEntry();
  // The two groups exclude each other, and with no selected entry both are hidden.
  const bool isWheel = entry != nullptr && entry->isVongXoay;
  UguiDraw::SetVisible(spinWheel, isWheel);
  UguiDraw::SetVisible(entryInfo, entry != nullptr && !isWheel);
  if (isWheel) {
    RefreshWheel(window, barWidth, barTop);
  } else if (entry != nullptr) {
    RefreshEntryInfo(window, *entry, barWidth, barTop);
  }
  RefreshCells(window);
}

void UguiPhucLoiView::WelfarePage::RefreshWheel(PhucLoiWindow& window, int32_t barWidth, int32_t barTop) {
  // Centre of the area right of and below the bar's origin. With bar width 87, top 30 and a 287 by
  // 230 window it is 187, 130, so the wheel goes to 187, 125 and the pointer to 187, 60.
  const int32_t x = barWidth + (window.width - barWidth) / 2;
  const int32_t y = barTop + (window.height - barTop) / 2;
  const int32_t left = barWidth + TextOffsetX;
  const int32_t h = window.height;
  wheel->Rotated(WheelIconId, window.WheelAngle(), x, y - WheelCenterLift);
  wheelPointer->Natural(WheelPointerIconId, 0, x, y - PointerLift, AnchorCenter);
  // The format is compared as well as the number, so a changed caption also rewrites the text.
  if (window.spinPoints != appliedSpinPoints ||
      appliedSpinPointsFormat != Caption::accumulatedSpinPointsFormat) {
    appliedSpinPoints = window.spinPoints;
    appliedSpinPointsFormat = Caption::accumulatedSpinPointsFormat;
    spinPoints->SetText(Utils::ReplaceAll(appliedSpinPointsFormat, Utils::NumberFormat(appliedSpinPoints)));
  }
  spinPoints->SetPosition(barWidth + SpinPointsOffsetX, SpinPointsY);
  wheelDetails->SetText(Caption::details);
  wheelDetails->SetPosition(left, h - WheelDetailsRise);
  // The underline is as wide as the caption measured in the label's font, 1 thick, and starts 4
  // below the label's y.
  wheelDetailsUnderline->Argb(DetailsColor, left, h - WheelDetailsUnderlineRise,
                              GameFont::GetWidth(GameFont::regular, Caption::details), 1);
  // The decimal text is built only when the count changes; the position below is set regardless.
  if (window.AvailableSpins() != appliedSpinCount) {
    appliedSpinCount = window.AvailableSpins();
    std::u16string text = Caption::topUpSpinCountPrefix;
    TextUtils::AppendDecimal(text, appliedSpinCount);
    spinCount->SetText(text);
  }
  spinCount->SetPosition(left, h - SpinCountRise);
  if (window.NextSpinReward() != appliedSpinReward) {
    appliedSpinReward = window.NextSpinReward();
    std::u16string text = Caption::topUpSpinRewardPrefix;
    TextUtils::AppendDecimal(text, appliedSpinReward);
    text += Caption::spinRateSuffix;
    spinReward->SetText(text);
  }
  spinReward->SetPosition(left, h - SpinRewardRise);
}

void UguiPhucLoiView::WelfarePage::RefreshEntryInfo(PhucLoiWindow& window,
                                                    const PhucLoiWindow::PhucLoi& entry, int32_t barWidth,
                                                    int32_t barTop) {
  const int32_t left = barWidth + TextOffsetX;
  const int32_t h = window.height;
  UguiDraw::SetVisible(entryDetails->Node(), entry.isChiTiet);
  if (entry.isChiTiet) {
    entryDetails->SetText(Caption::details);
    entryDetails->SetPosition(left, h - EntryDetailsRise);
  }
  // An intro replaces the two plain texts, and needs both the flag and a non-empty string.
  const bool hasIntro = entry.isMuaGoi && !entry.textGioiThieuGoi.empty();
  // Begin and End run even without an intro, so the pool learns that no lines are in use.
  introLines.Begin();
  if (hasIntro) {
    // Splits again only when the source changes. "a@b@c" becomes three lines at 25, 40 and 55
    // below the bar's top.
    if (entry.textGioiThieuGoi != appliedIntroSource) {
      appliedIntroSource = entry.textGioiThieuGoi;
      introSplit = Utils::Split(appliedIntroSource, u"@");
    }
    for (size_t i = 0; i < introSplit.size(); ++i) {
      UguiLabel* line = introLines.Next();
      line->SetText(introSplit[i]);
      line->SetPosition(left, barTop + IntroTop + IntroLineSpacing * static_cast<int32_t>(i));
    }
  }
  introLines.End();
  UguiDraw::SetVisible(firstText->Node(), !hasIntro);
  UguiDraw::SetVisible(secondText->Node(), !hasIntro);
  // The plain texts were hidden just above, so there is nothing to fill in for them.
  if (hasIntro) return;
  firstText->SetText(entry.text1);
  firstText->SetColor(entry.color1);
  firstText->SetPosition(left, h - FirstTextRise);
  secondText->SetText(entry.text2);
  secondText->SetColor(entry.color2);
  secondText->SetPosition(left, h - SecondTextRise);
}

void UguiPhucLoiView::WelfarePage::RefreshCells(PhucLoiWindow& window) {
  GridView* grid = window.SelectedRewardGrid();
  const PhucLoiWindow::RewardList* rewards = window.SelectedRewards();
  const auto* buttons = window.SelectedClaimButtons();
  rewardArea->Refresh(grid);
  cells.Begin();
  // The empty check matters because the count is tested only after a cell is handled; without it
  // the first pass would read button 0 of an empty list.
  if (grid != nullptr && rewards != nullptr && buttons != nullptr && !buttons->empty()) {
    const size_t claimCount = buttons->size();
    bool ended = false;
    for (int32_t row = 0; !ended && row < grid->itemCount; ++row) {
      // Rows out of view take no pooled cell, so a cell's place in the pool is not its reward
      // index.
      const bool visible = grid->IsItemVisible(row);
      for (int32_t column = 0; column < grid->columns; ++column) {
        const auto index =
            static_cast<size_t>(row) * static_cast<size_t>(grid->columns) + static_cast<size_t>(column);
        if (visible) {
          // A null reward, or the end of a list shorter than the buttons, ends the walk.
          if (index >= rewards->size() || (*rewards)[index] == nullptr) {
            ended = true;
            break;
          }
          // The cell is placed in grid coordinates and compared by flat index, so selection holds
          // whichever pooled cell shows the reward.
          cells.Next()->Set(*(*rewards)[index], (*buttons)[index].get(), column * window.cellWidth,
                            row * window.cellHeight, window.cellWidth, window.cellHeight,
                            static_cast<int32_t>(index) == window.selectedRewardIndex);
        }
        // The button count ends the walk, also in rows out of view. With 3 columns and 5 buttons,
        // row 1 column 1 is index 4 and is the last one handled.
        if (index + 1 >= claimCount) {
          ended = true;
          break;
        }
      }
    }
  }
  cells.End();
}

// Goes through the pool's current count; each cell repaints its claim button before its slot's
// islands.
void UguiPhucLoiView::WelfarePage::PaintIslands(PhucLoiWindow&) {
  for (int32_t i = 0; i < cells.Count(); ++i) cells[static_cast<size_t>(i)]->PaintIslands();
}

void UguiPhucLoiView::AddTabPages() {
  AddTabPage(std::make_unique<WelfarePage>());
}

}  // namespace Nuvero::Game
