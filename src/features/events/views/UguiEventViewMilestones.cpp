// The milestone and top-list pages of the event view.
#include "core/TextUtils.h"
#include "core/Utils.h"
#include "data/Item.h"
#include "features/events/views/UguiEventView.h"
#include "features/events/views/UguiWelfareButton.h"
#include "features/events/views/UguiWelfareFill.h"
#include "render/GameFont.h"
#include "ui/Button.h"
#include "ui/ScrollView.h"
#include "views/UguiDraw.h"
#include "views/UguiItemSlot.h"
#include "views/UguiLabel.h"
#include "views/UguiPanelFrame.h"

namespace Nuvero::Game {

// ---- Milestones ---------------------------------------------------------------------------------

UguiEventView::MilestoneMark::MilestoneMark(Node* parent, int32_t index)
    : root(UguiDraw::Group(parent, "mark" + std::to_string(index), 0, 0)),
      tick(UguiDraw::NewIcon(root, "tick")),
      pointLabel(
          UguiDraw::Text(root, "point", *GameFont::regular, u"", 0, 0, UguiDraw::AlignCenter, RedColor)),
      slot(UguiItemSlot::Create(root, "reward")),
      slotLabel(UguiDraw::Text(root, "slotPoint", *GameFont::regular, u"", 0, 0, UguiDraw::AlignCenter,
                               WhiteColor)) {}

// Defaulted here and not in the header because deleting the slot needs the full UguiItemSlot type,
// which this file includes.
UguiEventView::MilestoneMark::~MilestoneMark() = default;

// Redraws the tick and rebuilds the texts only when their inputs change, but applies positions and
// slot contents on each call. A pooled mark can thus take on another milestone without keeping
// anything of the previous one.
void UguiEventView::MilestoneMark::Set(int32_t point, int32_t x, int32_t tickY, int32_t labelY,
                                       const GridView* grid, const std::shared_ptr<Item>& reward) {
  // The window draws its ticks one by sixteen surface pixels, whatever the zoom.
  const int32_t zoom = UguiDraw::Zoom();
  // The zoom has to be part of the test because the position is multiplied by it: x = 92 is drawn
  // at 92 with zoom 1 and at 184 with zoom 2.
  if (x != appliedTickX || tickY != appliedTickY || zoom != appliedZoom) {
    appliedTickX = x;
    appliedTickY = tickY;
    appliedZoom = zoom;
    UguiDraw::SolidPixels(tick, RedColor, static_cast<float>(x * zoom), static_cast<float>(tickY * zoom),
                          1.0F, static_cast<float>(MilestoneBox::TickHeight));
  }
  // One remembered number guards two labels, so both have to be written inside this block.
  if (point != appliedPoint) {
    appliedPoint = point;
    pointLabel->SetText(Utils::NumberFormat(point));
    // Under the slot the window writes the points without separators.
    slotLabel->SetText(Parenthesized(point));
  }
  // Outside the check above, since the same points can move when the window or the number of
  // milestones changes.
  pointLabel->SetPosition(x, labelY);
  hasSlot = grid != nullptr;
  slot->SetVisible(hasSlot);
  UguiDraw::SetVisible(slotLabel->Node(), hasSlot);
  if (hasSlot) {
    // A selectedIndex of 0 or more marks the slot as selected; a negative one means no selection.
    slot->Set(grid->cx, grid->cy, reward, grid->selectedIndex >= 0, MilestoneBox::EmptySlotLabel);
    // Centres the label below the cell: with a cellSize of 24 it stands at cx + 12 and cy + 26.
    slotLabel->SetPosition(grid->cx + grid->cellSize / 2,
                           grid->cy + grid->cellSize + MilestoneBox::SlotLabelGap);
  }
}

// Leaves the remembered values alone. The texts are still in the hidden labels, so a mark that
// returns with the same points needs no new text.
void UguiEventView::MilestoneMark::SetVisible(bool visible) {
  UguiDraw::SetVisible(root, visible);
}

void UguiEventView::MilestoneMark::PaintIslands() {
  if (hasSlot) slot->PaintIslands();
}

UguiEventView::MilestoneBox::MilestoneBox(Node* parent, const std::string& name,
                                          const std::u16string& boxTitle) {
  Node* group = UguiDraw::Group(parent, name, 0, 0);
  frame = UguiPanelFrame::Create(group, "frame");
  title = UguiDraw::Text(group, "title", *GameFont::large, boxTitle, 0, 0, UguiDraw::AlignLeft, WhiteColor);
  current = UguiDraw::Text(group, "current", *GameFont::regular, u"", 0, 0, UguiDraw::AlignRight, WhiteColor);
  line = std::make_unique<UguiWelfareFill>(group, "line");
  // The capture creates the group once, when the lambda is made, so all marks of this box share
  // one parent. The second function is how the pool shows or hides a mark.
  marks = std::make_unique<UguiWelfarePool<std::unique_ptr<MilestoneMark>>>(
      [markGroup = UguiDraw::Group(group, "marks", 0, 0)](int32_t index) {
        return std::make_unique<MilestoneMark>(markGroup, index);
      },
      [](std::unique_ptr<MilestoneMark>& mark, bool visible) { mark->SetVisible(visible); });
  button = std::make_unique<UguiWelfareButton>(group);
}

UguiEventView::MilestoneBox::~MilestoneBox() = default;

// Lays the box out from its top left corner; the positions of frame, title, line and marks all
// derive from x and y. Reward slots are the exception, as they follow their grids.
void UguiEventView::MilestoneBox::Set(EventWindow& window, int32_t x, int32_t y, int32_t w, int32_t h,
                                      const Counts& points, const Items& rewards, const Slots& slots,
                                      Button* receiveButton) {
  frame->Set(x, y, w, h, FrameFillIconId, FrameCornerIconId, FrameEdgeIconId);
  title->SetPosition(x + TitleX, y + TitleY);
  if (window.CurrentEventPoint() != appliedPoint) {
    appliedPoint = window.CurrentEventPoint();
    current->SetText(CurrentPrefix + Utils::NumberFormat(appliedPoint) + CurrentSuffix);
  }
  // The label is right-aligned, so this is its right end: a longer number grows to the left and
  // stays 8 inside the box.
  current->SetPosition(x + w - CurrentRightGap, y + CurrentY);
  line->Rgb(LineRgb, x + LineLeft, y + LineTop, LineWidth, LineHeight);
  const auto n = static_cast<int32_t>(points.size());
  // Whole-number division, with n - 1 gaps between n marks. Four points give 150 / 3 = 50 and
  // marks at 92, 142, 192 and 242. Five give 37, so the last mark is at 240, 2 short of the line's
  // end. A single point would divide by zero; it gets step 0 and stands at the start.
  const int32_t step = n > 1 ? LineWidth / (n - 1) : 0;
  marks->Begin();
  for (int32_t i = 0; i < n; ++i) {
    const auto index = static_cast<size_t>(i);
    // An empty pointer with a lasting address, so that reward can be a reference in both cases.
    static const std::shared_ptr<Item> none;
    // The slot is dropped if either array is too short. The mark itself is still taken from the
    // pool, so the scale keeps one mark per point.
    const GridView* grid = index < slots.size() && index < rewards.size() ? slots[index].get() : nullptr;
    const std::shared_ptr<Item>& reward = index < rewards.size() ? rewards[index] : none;
    // Even indexes go above the line and odd ones below, so neighbouring numbers are at different
    // heights and have twice the step to themselves.
    const int32_t labelY = i % 2 == 0 ? y + LineTop - UpperPointRise : y + LineTop + LowerPointDrop;
    marks->Next()->Set(points[index], x + LineLeft + i * step, y + LineTop - TickRise, labelY, grid, reward);
  }
  marks->End();
  PlaceOnButton(*button, receiveButton);
}

// Goes through the marks the pool counts; a mark without a slot skips itself.
void UguiEventView::MilestoneBox::PaintIslands() {
  for (int32_t i = 0; i < marks->Count(); ++i) (*marks)[static_cast<size_t>(i)]->PaintIslands();
  button->Repaint();
}

UguiEventView::MilestonePage::MilestonePage() : UguiTabPage<EventWindow>("milestones", MilestoneTab) {}
UguiEventView::MilestonePage::~MilestonePage() = default;

// Has to run before Refresh and PaintIslands, which use both boxes without a null check.
void UguiEventView::MilestonePage::Build(Node* page) {
  commonBox = std::make_unique<MilestoneBox>(page, "common", CommonTitle);
  personalBox = std::make_unique<MilestoneBox>(page, "personal", PersonalTitle);
}

void UguiEventView::MilestonePage::Refresh(EventWindow& window) {
  // Taken from the window on each refresh, so a resize reaches the boxes. With a width of 300 and
  // a top of 50, both boxes are 276 wide and start at y 59 and y 156.
  const int32_t top = window.GetContentTop();
  const int32_t w = window.width - BoxWidthTrim;
  commonBox->Set(window, BoxX, top + CommonBoxGap, w, BoxHeight, window.CommonMilestonePoints(),
                 window.CommonMilestoneRewards(), window.CommonMilestoneSlots(),
                 window.CommonMilestoneButton().get());
  personalBox->Set(window, BoxX, top + PersonalBoxGap, w, BoxHeight, window.PersonalMilestonePoints(),
                   window.PersonalMilestoneRewards(), window.PersonalMilestoneSlots(),
                   window.PersonalMilestoneButton().get());
}

void UguiEventView::MilestonePage::PaintIslands(EventWindow&) {
  commonBox->PaintIslands();
  personalBox->PaintIslands();
}

// ---- Top list -----------------------------------------------------------------------------------

UguiEventView::RankingRow::RankingRow(Node* parent, int32_t index)
    : root(UguiDraw::Group(parent, "row" + std::to_string(index), 0, 0)),
      highlight(std::make_unique<UguiWelfareFill>(root, "highlight")),
      rank(UguiDraw::Text(root, "rank", *GameFont::regular, u"", 0, 0, UguiDraw::AlignCenter,
                          RankingPage::RowColor)),
      name(UguiDraw::Text(root, "name", *GameFont::regular, u"", 0, 0, UguiDraw::AlignCenter,
                          RankingPage::RowColor)),
      points(UguiDraw::Text(root, "points", *GameFont::regular, u"", 0, 0, UguiDraw::AlignCenter,
                            RankingPage::RowColor)),
      view(UguiDraw::Text(root, "view", *GameFont::regular, RankingPage::ViewText, 0, 0,
                          UguiDraw::AlignCenter, RankingPage::ViewColor)) {}

UguiEventView::RankingRow::~RankingRow() = default;

void UguiEventView::RankingRow::Set(EventWindow& window, size_t i, int32_t rowY, int32_t tableWidth,
                                    int32_t rankX, int32_t nameX, int32_t pointX, int32_t rewardX) {
  // Goes by the place in the list and not by the number in TopRanks, so the first three rows are
  // highlighted whatever ranks they show.
  const bool top = i < static_cast<size_t>(RankingPage::HighlightedRows);
  highlight->SetVisible(top);
  if (top) {
    highlight->Rgb(RankingPage::HighlightRgb, RankingPage::TableX + RankingPage::RowFillInset,
                   rowY - RankingPage::RowFillRise, tableWidth - 2 * RankingPage::RowFillInset,
                   RankingPage::RowHeight);
  }
  const int32_t color = top ? RankingPage::TopRowColor : RankingPage::RowColor;
  const int32_t textY = rowY - RankingPage::RowTextRise;
  // A missing rank hides the label instead of leaving the text of an earlier refresh on screen;
  // points are handled the same way.
  UguiDraw::SetVisible(rank->Node(), i < window.TopRanks().size());
  if (i < window.TopRanks().size()) {
    const int32_t value = window.TopRanks()[i];
    if (value != appliedRank) {
      appliedRank = value;
      std::u16string text;
      TextUtils::AppendDecimal(text, value);
      rank->SetText(text);
    }
  }
  // The name has no remembered value and is set on each call; past the end of TopNames it becomes
  // the empty text.
  static const std::u16string noName;
  name->SetText(i < window.TopNames().size() ? window.TopNames()[i] : noName);
  UguiDraw::SetVisible(points->Node(), i < window.TopPoints().size());
  // The bounds check has to come first, as it keeps the second half from reading past the end.
  if (i < window.TopPoints().size() && window.TopPoints()[i] != appliedPoints) {
    appliedPoints = window.TopPoints()[i];
    points->SetText(Utils::NumberFormat(appliedPoints));
  }
  // The view label is left out on purpose of the colour: it keeps ViewColor in highlighted rows
  // too.
  for (UguiLabel* label : {rank, name, points}) label->SetColor(color);
  rank->SetPosition(rankX, textY);
  name->SetPosition(nameX, textY);
  points->SetPosition(pointX, textY);
  view->SetPosition(rewardX, textY);
}

void UguiEventView::RankingRow::SetVisible(bool visible) {
  UguiDraw::SetVisible(root, visible);
}

UguiEventView::RankingPage::RankingPage() : UguiTabPage<EventWindow>("ranking", RankingTab) {}
UguiEventView::RankingPage::~RankingPage() = default;

void UguiEventView::RankingPage::Build(Node* page) {
  headerFrame = UguiPanelFrame::Create(page, "headerFrame");
  bodyFrame = UguiPanelFrame::Create(page, "bodyFrame");
  // Refresh has four column positions, so the list must hold no more than four headers; clearing
  // keeps that true if Build runs again.
  headers.clear();
  for (const auto* text : {&RankHeader, &NameHeader, &PointHeader, &RewardHeader}) {
    headers.push_back(UguiDraw::Text(page, "header" + std::to_string(headers.size()), *GameFont::large, *text,
                                     0, 0, UguiDraw::AlignCenter, HeaderColor));
  }
  emptyLabel =
      UguiDraw::Text(page, "empty", *GameFont::regular, EmptyText, 0, 0, UguiDraw::AlignCenter, EmptyColor);
  rows = std::make_unique<UguiWelfarePool<std::unique_ptr<RankingRow>>>(
      [group = UguiDraw::Group(page, "rows", 0, 0)](int32_t index) {
        return std::make_unique<RankingRow>(group, index);
      },
      [](std::unique_ptr<RankingRow>& row, bool visible) { row->SetVisible(visible); });
  // Close button, reward slots and receive button are all created under this group, so one
  // visibility switch covers the whole preview.
  preview = UguiDraw::Group(page, "preview", 0, 0);
  previewFrame = UguiPanelFrame::Create(preview, "frame");
  previewTitle =
      UguiDraw::Text(preview, "title", *GameFont::large, u"", 0, 0, UguiDraw::AlignCenter, TopRowColor);
  previewClose = std::make_unique<UguiWelfareButton>(preview);
  previewSlots = std::make_unique<UguiWelfarePool<std::unique_ptr<UguiItemSlot>>>(
      [group = UguiDraw::Group(preview, "rewards", 0, 0)](int32_t index) {
        return UguiItemSlot::Create(group, "reward" + std::to_string(index));
      },
      [](std::unique_ptr<UguiItemSlot>& slot, bool visible) { slot->SetVisible(visible); });
  previewReceive = std::make_unique<UguiWelfareButton>(preview);
  // Matches the initial false of previewShown until the first refresh decides.
  UguiDraw::SetVisible(preview, false);
}

void UguiEventView::RankingPage::Refresh(EventWindow& window) {
  const int32_t w = window.width;
  const int32_t t = window.GetContentTop();
  // For a window 400 wide the table is 304 wide, which puts the columns at 48, 136, 250 and 296.
  const int32_t tableWidth = w - TableWidthTrim;
  headerFrame->Set(TableX, t, tableWidth, HeaderHeight, FrameFillIconId, FrameCornerIconId, FrameEdgeIconId);
  bodyFrame->Set(TableX, t + HeaderHeight, tableWidth, BodyHeight, FrameFillIconId, FrameCornerIconId,
                 FrameEdgeIconId);
  const int32_t rankX = TableX + RankOffset;
  const int32_t nameX = TableX + NameOffset;
  const int32_t pointX = TableX + tableWidth - PointRightGap;
  const int32_t rewardX = TableX + tableWidth - RewardRightGap;
  const int32_t xs[] = {rankX, nameX, pointX, rewardX};
  const int32_t headerY = t + TableTopGap - HeaderLabelRise;
  for (size_t i = 0; i < headers.size(); ++i) headers[i]->SetPosition(xs[i], headerY);
  // The names alone decide: without names the table counts as empty even if ranks or points are
  // present.
  const bool empty = window.TopNames().empty();
  UguiDraw::SetVisible(emptyLabel->Node(), empty);
  if (empty) emptyLabel->SetPosition(w / 2, t + TableTopGap + EmptyTextDrop);
  rows->Begin();
  for (size_t i = 0; i < window.TopNames().size() && i < static_cast<size_t>(MaxRows); ++i) {
    // Row 0 has its reference line at t + 72, row 2 at t + 108. RankingRow::Set goes up from
    // there, so the text of row 0 is at t + 42 and its fill at t + 33.
    const int32_t rowY = t + TableTopGap + HeaderHeight + RowTopGap + RowHeight * static_cast<int32_t>(i);
    rows->Next()->Set(window, i, rowY, tableWidth, rankX, nameX, pointX, rewardX);
  }
  rows->End();
  RefreshPreview(window);
}

// Shows the rewards of the selected rank in a panel centred in the window, or hides the panel if
// the selection is not an index of TopRewards.
void UguiEventView::RankingPage::RefreshPreview(EventWindow& window) {
  const int32_t s = window.SelectedTopReward();
  previewShown = s >= 0 && static_cast<size_t>(s) < window.TopRewards().size();
  UguiDraw::SetVisible(preview, previewShown);
  // The rest indexes TopRewards with s, so it must not run without a valid selection.
  if (!previewShown) return;
  const int32_t w = window.width;
  const int32_t t = window.GetContentTop();
  previewFrame->Set(w / 2 - PreviewHalfWidth, t + PreviewTopGap, PreviewWidth, PreviewHeight, FrameFillIconId,
                    FrameCornerIconId, FrameEdgeIconId);
  // The selection counts from 0 and the title from 1: s = 0 gives "Quà TOP 1".
  if (s != appliedPreview) {
    appliedPreview = s;
    std::u16string text = PreviewTitlePrefix;
    TextUtils::AppendDecimal(text, s + 1);
    previewTitle->SetText(text);
  }
  previewTitle->SetPosition(w / 2, t + PreviewTopGap + PreviewTitleY);
  PlaceOnButton(*previewClose, window.TopRewardCloseButton().get());
  const Items& rewards = window.TopRewards()[static_cast<size_t>(s)];
  const Slots& grids = window.TopRewardSlots();
  previewSlots->Begin();
  // Every slot of the preview is shown, as the window paints it: the rank's rewards first, then
  // empty slots under their label; a rank with more rewards than slots shows as many as fit.
  static const std::shared_ptr<Item> none;
  for (size_t i = 0; i < grids.size(); ++i) {
    const GridView* grid = grids[i].get();
    // A null grid takes no pool slot, but rewards are still matched by grid index. If the middle
    // one of three grids is null, pool slots 0 and 1 show rewards 0 and 2.
    if (grid == nullptr) continue;
    previewSlots->Next()->Set(grid->cx, grid->cy, i < rewards.size() ? rewards[i] : none,
                              grid->selectedIndex >= 0, EmptyRewardLabel);
  }
  previewSlots->End();
  PlaceOnButton(*previewReceive, window.TopRewardButton().get());
}

// Works only on the preview, because table rows consist of labels and a fill and have no slots or
// buttons to repaint.
void UguiEventView::RankingPage::PaintIslands(EventWindow&) {
  if (!previewShown) return;
  previewClose->Repaint();
  for (int32_t i = 0; i < previewSlots->Count(); ++i) (*previewSlots)[static_cast<size_t>(i)]->PaintIslands();
  previewReceive->Repaint();
}

}  // namespace Nuvero::Game
