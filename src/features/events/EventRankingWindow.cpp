/*
 * Shows the event ranking on one tab and the event's description with its rewards on another.
 * Showing a tab sends the requests it needs; ranking rows are put into allRows from outside and
 * listed by RefreshRows, while ReadEventInfo turns the information message into text lines and a
 * scroll view. Until that view exists, the reward tab paints its frames alone and adds no regions
 * of its own. The last clicked tab is static, so a new window opens on it.
 */
#include "features/events/EventRankingWindow.h"

#include <exception>

#include "core/Message.h"
#include "data/Caption.h"
#include "data/Item.h"
#include "net/GameService.h"
#include "render/GameFont.h"
#include "render/Graphics.h"
#include "render/SizedEntity.h"
#include "ui/OptionList.h"
#include "ui/ScrollView.h"
#include "ui/TabBar.h"

namespace Nuvero::Game {

using Localization::Caption;

namespace {

using W = RankingListWindow;

constexpr int8_t Vertical = 1;
constexpr int32_t White = static_cast<int32_t>(0xFFFFFFFFu);
constexpr int32_t InfoListTop = 60;
constexpr int32_t InfoListHeight = 105;

std::vector<RankingListWindow::Column> EventColumns() {
  return {{20, Caption::rankHeader, W::RankCell, {}, 0},
          {70, Caption::nameHeader, W::NameCell, {}, 0},
          {130, Caption::points, W::ValueCell, {}, 0},
          {195, Caption::classColumn, W::ClassCell, {}, 0},
          {260, Caption::clanColumn, W::ClanCell, {}, 0}};
}

}  // namespace

// The tab bar has to exist before the two calls below: RefreshRows dereferences it to place the
// list, and ShowTab selects on it. ShowTab also sends requests, so constructing the window already
// causes network traffic.
EventRankingWindow::EventRankingWindow(MainScreen* ownerScreen)
    : RankingListWindow(ownerScreen, EventColumns()) {
  paintsScrollBar = true;
  tabBar = MakeTabBar(Caption::eventRewardTabs, 4, TabWidth);
  RefreshRows();
  ShowTab(lastTabIndex);
}

// Returns null off the ranking tab, so that code asking through this method finds no row list
// there, although rankListView itself is kept.
std::shared_ptr<ScrollView> EventRankingWindow::RankListView() const {
  return SelectedTab() == RankingTab ? rankListView : nullptr;
}

void EventRankingWindow::RefreshRows() {
  shownRows = allRows;
  rankListView = MakeRankList(*tabBar, shownRows.size());
  infoListView = nullptr;
}

void EventRankingWindow::ShowTab(int32_t tabIndex) {
  // Selecting comes first because SendRankingRequest passes on SelectedTab().
  tabBar->SelectTab(tabIndex);
  if (tabIndex == RankingTab) SendRankingRequest();
  SendEventInfoRequest();
}

void EventRankingWindow::OnTabClicked(int32_t tabIndex) {
  lastTabIndex = tabIndex;
  ShowTab(tabIndex);
}

void EventRankingWindow::SendRankingRequest() {
  SendGuarded("EventRankingWindow.SendRankingRequest",
              [this] { GameService::RequestEventRanking(SelectedTab(), 0); });
}

void EventRankingWindow::SendEventInfoRequest() {
  // Once the information has been read, later tab changes do not request it again.
  if (eventInfo) return;
  SendGuarded("EventRankingWindow.SendEventInfoRequest", [] { GameService::RequestEventRankingInfo(); });
}

void EventRankingWindow::ReadEventInfo(Message& msg) {
  std::shared_ptr<EventInfo> info;
  try {
    info = EventInfoRecord::Read(msg, "EventRankingWindow.ReadEventInfo");
  } catch (const std::exception&) {
    // Information that fails to read stays absent; the next tab asks again.
  }
  if (!info) return;
  // Reached with a complete record only, so a later message that fails to read does not disturb
  // information already held.
  eventInfo = std::move(info);
  detail = EventInfoRecord::BuildDetail(*eventInfo, width - 48);
  // The view is 105 high with lines of 15, so 7 lines fill it and an eighth makes it scroll.
  infoListView =
      std::make_shared<ScrollView>(Vertical, 13, GetContentTop() + InfoListTop, width - 26, InfoListHeight,
                                   InfoLineHeight, static_cast<int32_t>(detail.lines.size()));
}

void EventRankingWindow::Update() {
  RankingListWindow::Update();
  // RankListView hides the list on the other tab, so its scrolling is advanced here directly.
  if (rankListView && SelectedTab() != RankingTab) rankListView->UpdateScroll();
  if (infoListView) infoListView->UpdateScroll();
}

void EventRankingWindow::CreateTouchRegions(std::vector<TouchRegion>& regions) {
  RankingListWindow::CreateTouchRegions(regions);
  if (SelectedTab() != RewardTab || !eventInfo || !infoListView) return;
  // The item regions are added ahead of the region of the list they lie in.
  EventInfoRecord::AddItemRegions(regions, infoListView, *eventInfo, detail.firstRewardLine, this);
  regions.push_back(infoListView->CreateRegion(InfoListAction, this));
}

void EventRankingWindow::OnClick(const TouchRegion& region, int32_t x, int32_t y) {
  if (region.actionId == EventInfoRecord::ItemAction) {
    // The pointer form of any_cast yields null for a tag of another type instead of throwing. The
    // click ends here in either case and does not reach the base class.
    if (const auto* item = std::any_cast<std::shared_ptr<Item>>(&region.tag)) {
      selectedItem = *item;
      popup = SizedEntity::ShowItemInfo(this, x, y, EventInfoRecord::SlotSize, *item);
    }
    return;
  }
  RankingListWindow::OnClick(region, x, y);
}

void EventRankingWindow::Paint(Graphics& g) {
  RankingListWindow::Paint(g);
  if (SelectedTab() == RewardTab) PaintRewardTab(g);
  TranslateTo(g, cx, cy);
}

void EventRankingWindow::PaintRewardTab(Graphics& g) {
  TranslateTo(g, cx, cy);
  const int32_t top = GetContentTop();
  PaintFrame(g, 4, top + 23, width - 8, GetContentHeight() - 30, 4, 55, 56);
  PaintFrame(g, 9, top + 29, width - 18, 26, -17, 84, 5, 1, 1);
  if (!eventInfo || !infoListView) return;
  // The first text is drawn outside the scroll view, so it stays in place while the lines move.
  GameFont::DrawPlainString(g, eventInfo->texts[0], 19, top + 42, 0, White);
  auto& view = *infoListView;
  TranslateTo(g, cx + view.cx, cy + view.cy);
  BeginScrollView(g, view);
  EventInfoRecord::PaintDetail(g, detail, *eventInfo, selectedItem);
  EndScrollView(g);
  // The origin was moved to the list for its content; it goes back to the window before the scroll
  // bar is painted.
  TranslateTo(g, cx, cy);
  view.PaintScrollBar(g, -14, -11);
}

}  // namespace Nuvero::Game
