/*
 * Shows a ranking table or a reward description, depending on the tab selected in the window.
 * RefreshContent reads the selected index first and hands the table a null view unless the ranking
 * tab is chosen, then shows or hides the whole reward group. RefreshReward runs only for the
 * reward tab and places its panels relative to the content's top. The table's column layout is
 * built once and shared by all instances.
 */
#include "features/events/views/UguiEventRankingView.h"

#include "data/Caption.h"
#include "data/Item.h"
#include "features/events/views/UguiRankingRewardLines.h"
#include "render/GameFont.h"
#include "ui/TabBar.h"
#include "views/UguiDraw.h"
#include "views/UguiLabel.h"
#include "views/UguiPanelFrame.h"

namespace Nuvero::Game {

using Localization::Caption;

const std::u16string& UguiRankingListTitle::Text() {
  return Caption::leaderboard;
}

UguiEventRankingView::UguiEventRankingView() = default;
UguiEventRankingView::~UguiEventRankingView() = default;

const UguiEventRankingView::Table::Layout& UguiEventRankingView::Layout() {
  using W = RankingListWindow;
  // Built on the first call and kept for the rest of the program, so callers may hold the
  // reference. The columns store the addresses of the captions, not copies.
  static const Table::Layout points = [] {
    Table::Layout layout;
    layout.columns = {{&Caption::rankHeader, RankX, W::RankCell},
                      {&Caption::nameHeader, NameX, W::NameCell},
                      {&Caption::points, PointsX, W::ValueCell},
                      {&Caption::classColumn, ClassX, W::ClassCell},
                      {&Caption::clanColumn, ClanX, W::ClanCell}};
    layout.scrollBar = true;
    layout.scrollBarOffsetX = RankingScrollBarOffsetX;
    layout.scrollBarOffsetY = RankingScrollBarOffsetY;
    return layout;
  }();
  return points;
}

void UguiEventRankingView::BuildMore(Node* content) {
  // Panels, title and lines all hang under this one group, so a single visibility call switches
  // the reward page.
  rewardGroup = UguiDraw::Group(content, "reward", 0, 0);
  rewardPanel = UguiPanelFrame::Create(rewardGroup, "panel");
  titlePanel = UguiPanelFrame::Create(rewardGroup, "titlePanel");
  rewardTitle = UguiDraw::Text(rewardGroup, "title", *GameFont::regular, u"", TitleX, 0, UguiDraw::AlignLeft,
                               WhiteColor);
  rewardLines = std::make_unique<UguiRankingRewardLines>(rewardGroup, "lines");
}

void UguiEventRankingView::RefreshContent(EventRankingWindow& window) {
  const auto& bar = window.RewardTabs();
  tabs->Refresh(bar.get());
  // A missing bar or missing tabs gives -1, which matches neither tab, so both the table and the
  // reward page stay empty.
  const int32_t selected = bar && bar->tabs ? bar->tabs->selectedIndex : -1;
  ScrollView* view = bar && selected == RankingTab ? window.rankListView.get() : nullptr;
  // Called on every tab; the null view is what tells the table that it has nothing to show.
  Table::Refresh(*list, view, &Layout(), &window.shownRows);
  UguiDraw::SetVisible(rewardGroup, selected == RewardTab);
  if (selected == RewardTab) RefreshReward(window);
}

void UguiEventRankingView::RefreshReward(EventRankingWindow& window) {
  const int32_t top = window.GetContentTop();
  // The trim is twice the left offset, so the margins are equal: in a window 300 wide this panel
  // spans 4 to 296 and the title panel 9 to 291.
  rewardPanel->Set(RewardPanelX, top + RewardPanelTop, window.width - RewardPanelWidthTrim,
                   window.GetContentHeight() - RewardPanelHeightTrim, RewardPanelFillIconId,
                   PanelCornerIconId, PanelEdgeIconId);
  titlePanel->Set(TitlePanelX, top + TitlePanelTop, window.width - TitlePanelWidthTrim, TitlePanelHeight,
                  TitlePanelFillIconId, TitlePanelCornerIconId, TitlePanelEdgeIconId, TitlePanelInset,
                  TitlePanelInset);
  const auto& info = window.RewardEvent();
  UguiDraw::SetVisible(rewardTitle->Node(), info != nullptr);
  // Without an event the title and lines are hidden and the method leaves before info is
  // dereferenced; the two panels stay as an empty frame.
  if (!info) {
    rewardLines->SetVisible(false);
    return;
  }
  // Requires the event to carry at least one text, since the first one is read without a check.
  rewardTitle->SetText(info->texts[0]);
  rewardTitle->SetPosition(TitleX, top + TitlePanelTop + TitleCenterOffsetY);
  rewardLines->Refresh(window.RewardLinesView().get(), &window.RewardLines(), info.get(),
                       window.FirstRewardLine(), window.SelectedRewardItem().get(), RewardScrollBarOffsetX,
                       RewardScrollBarOffsetY);
}

void UguiEventRankingView::PaintContentIslands(EventRankingWindow&) {
  // Skips painting while the reward group is hidden, because its lines were not refreshed for the
  // current tab.
  if (rewardGroup->ActiveSelf()) rewardLines->PaintIslands();
}

}  // namespace Nuvero::Game
