/*
 * Runs the ranking window with its three ranking tabs and its reward tab. Choosing a ranking tab
 * rebuilds the category strip, and choosing a category empties the rows, sets the columns and
 * requests the table. The reward tab has a state of its own: a list of events or the detail of
 * one, switched by isRewardDetailOpen and drawn from three scroll views. Painting and touch
 * regions both follow RaceTab and that flag, so a change to one usually needs the matching change
 * in the other. The last ranking tab and categories are static and outlive the window.
 */
#include "features/events/TopRaceWindow.h"

#include <exception>
#include <string>
#include <utility>

#include "core/Message.h"
#include "core/TextUtils.h"
#include "core/Utils.h"
#include "data/Caption.h"
#include "data/Item.h"
#include "net/GameService.h"
#include "render/GameFont.h"
#include "render/Graphics.h"
#include "render/IconManager.h"
#include "render/SizedEntity.h"
#include "ui/ComboBox.h"
#include "ui/OptionList.h"
#include "ui/ScrollView.h"
#include "ui/TabBar.h"

namespace Nuvero::Game {

using Localization::Caption;

namespace {

using W = RankingListWindow;
using Column = RankingListWindow::Column;

constexpr int8_t Vertical = 1;
constexpr int32_t White = static_cast<int32_t>(0xFFFFFFFFu);
constexpr int32_t RaceTabX = 3;
constexpr int32_t RaceTabY = 3;
constexpr int32_t EventCardHeight = 27;
constexpr int32_t DetailLinesTop = 45;
constexpr int32_t DetailLinesHeight = 120;
constexpr int32_t EventListTop = 11;
// Room for exactly six event cards of 27.
constexpr int32_t EventListHeight = 162;
// The reward views leave this margin on both sides, hence their width of width - 26.
constexpr int32_t ListX = 13;
// Pictures of the reward tab.
constexpr int32_t PanelFill = 4;
constexpr int32_t PanelCorner = 55;
constexpr int32_t PanelEdge = 56;
constexpr int32_t CardFill = -17;
constexpr int32_t CardCorner = 84;
constexpr int32_t CardEdge = 5;
constexpr int32_t EventIcon = 395;
constexpr int32_t OpenEventIcon = 396;
constexpr int32_t CloseIcon = 398;

// Name, the value column under its header, class and clan: the columns of every player table.
std::vector<Column> PlayerColumns(const std::u16string& valueHeader, bool valueIsLevel) {
  return {{20, Caption::rankHeader, W::RankCell, {}, {}},
          {70, Caption::nameColumn, W::NameCell, {}, {}},
          {140, valueHeader, valueIsLevel ? W::LevelCell : W::ValueCell, {}, {}},
          {208, Caption::classColumn, W::ClassCell, {}, {}},
          {274, Caption::clanColumn, W::ClanCell, {}, {}}};
}

// Uses the same five column positions as the player tables. The clan's name has a cell function of
// its own, because NameCell supplies the leader in the last column.
std::vector<Column> ClanColumns() {
  return {{20, Caption::rankHeader, W::RankCell, {}, {}},
          {70, Caption::nameHeader, W::ClanNameCell, {}, {}},
          {140, Caption::levelColumn, W::ClanLevelCell, {}, {}},
          {208, Caption::member, W::MembersCell, {}, {}},
          {274, Caption::clanLeader, W::NameCell, {}, {}}};
}

// Gives an empty text past the end, so a caption list with fewer entries leads to a blank header
// instead of a read out of bounds. A negative category, cast to size_t, ends up here as well.
std::u16string Label(const std::vector<std::u16string>& labels, size_t index) {
  return index < labels.size() ? labels[index] : u"";
}

// The header of the value column of a ranking tab's category.
std::u16string ValueHeader(int32_t tab, int32_t category) {
  const auto c = static_cast<size_t>(category);
  // Category 0 ranks by level on tabs 0 and 1, while tab 2 takes its header from the weekly list
  // for every category. SelectCategory repeats this test to choose the level cell, so the two must
  // change together.
  if (category == 0 && tab != 2) return Caption::levelColumn;
  if (tab == 0) {
    const std::vector<std::u16string> headers{Caption::levelColumn, Label(Caption::rankingCategories, 1),
                                              Caption::wealthColumn, Caption::diligenceColumn};
    return Label(headers, c);
  }
  if (tab == 1) {
    // The first entry is never picked, since category 0 has returned above; it keeps the others at
    // their category's index. Category 3, for example, takes entry 3 of the event tab labels.
    const std::vector<std::u16string> headers{
        Caption::levelColumn, Caption::trainingColumn, Label(Caption::rankingCategories, 1),
        Label(Caption::kidsEventRankingTabs, 3), Label(Caption::kidsEventRankingTabs, 4)};
    return Label(headers, c);
  }
  return Label(Caption::weeklyRankingHeaders, c);
}

const std::vector<std::u16string>& CategoryLabels(int32_t tab) {
  if (tab == 1) return Caption::kidsEventRankingTabs;
  if (tab == 2) return Caption::weeklyRankingTabs;
  return Caption::rankingCategories;
}

}  // namespace

// The order counts: the size comes first because the strips use width, the filter is made from an
// existing category strip, and SelectTab comes last because it needs the race tabs and sends the
// first request. SelectTab never stores the reward tab in lastTab, so the window opens on a
// ranking tab.
TopRaceWindow::TopRaceWindow(MainScreen* screen) : RankingListWindow(screen, {}) {
  SetWindowSize(Width, WindowHeight);
  raceTabs = std::make_shared<TabBar>(std::make_shared<OptionList>(RaceTabAction, Caption::topRaceTabs),
                                      RaceTabX, RaceTabY, width - 2 * RaceTabX, 0, RaceTabWidth, this);
  categoryTabs = std::make_shared<TabBar>(std::make_shared<OptionList>(TabStripAction, CategoryLabels(0)), 3,
                                          GetContentTop(), width - 6, 0, CategoryTabWidth, this);
  classFilterCombo = MakeFilter(*categoryTabs, FilterX, FilterRows, Caption::classFilters);
  MakeRewardViews(0);
  SelectTab(lastTab);
}

// View 0 lists the events, view 1 scrolls the lines of an open event, and view 2 is a single card
// above them that closes the detail. Item counts are fixed at construction here, so the views are
// made again once the events have arrived.
void TopRaceWindow::MakeRewardViews(int32_t eventCount) {
  const int32_t top = GetContentTop();
  rewardViews[0] = std::make_shared<ScrollView>(Vertical, ListX, top + EventListTop, width - 26,
                                                EventListHeight, EventCardHeight, eventCount);
  rewardViews[1] = std::make_shared<ScrollView>(Vertical, ListX, top + DetailLinesTop, width - 26,
                                                DetailLinesHeight, EventInfoRecord::LineHeight, 0);
  rewardViews[2] = std::make_shared<ScrollView>(Vertical, ListX, top + EventListTop, width - 26,
                                                EventCardHeight, EventCardHeight, 1);
}

int32_t TopRaceWindow::RaceTab() const {
  return raceTabs && raceTabs->tabs ? raceTabs->tabs->selectedIndex : 0;
}

int32_t TopRaceWindow::Category() const {
  return categoryTabs && categoryTabs->tabs ? categoryTabs->tabs->selectedIndex : 0;
}

int32_t TopRaceWindow::FilterIndex() const {
  return classFilterCombo && classFilterCombo->options ? classFilterCombo->options->selectedIndex : 0;
}

// The filter shows for the first category of tab 0 and for every category of tab 2, and only while
// the race is open.
bool TopRaceWindow::FilterShown() const {
  const int32_t tab = RaceTab();
  return isRaceOpen && ((tab == 0 && Category() == 0) || tab == 2);
}

std::shared_ptr<TabBar> TopRaceWindow::RankingTabs() const {
  return RaceTab() == RewardTab ? nullptr : categoryTabs;
}

std::shared_ptr<ScrollView> TopRaceWindow::RankListView() const {
  return RaceTab() == RewardTab || !isRaceOpen ? nullptr : rankListView;
}

// Tab 0 uses the category as the table, tab 1 looks it up and gives 0 outside the list, and tab 2
// adds 20. Category 2 thus becomes 2, 10 or 22.
int32_t TopRaceWindow::TableFor(int32_t tab, int32_t category) {
  if (tab == 1) {
    return category >= 0 && static_cast<size_t>(category) < EVENT_TOP_ID.size()
               ? EVENT_TOP_ID[static_cast<size_t>(category)]
               : 0;
  }
  return tab == 2 ? category + 20 : category;
}

// Expects an index from 0 to 3, because a ranking tab's index goes unchecked into lastSubTabs.
void TopRaceWindow::SelectTab(int32_t tabIndex) {
  raceTabs->SelectTab(tabIndex);
  if (tabIndex != RewardTab) {
    lastTab = tabIndex;
    // Each tab has its own labels, so the strip is built anew before SelectCategory selects and
    // scrolls in it.
    categoryTabs =
        std::make_shared<TabBar>(std::make_shared<OptionList>(TabStripAction, CategoryLabels(tabIndex)), 3,
                                 GetContentTop(), width - 6, 0, CategoryTabWidth, this);
    SelectCategory(lastSubTabs[static_cast<size_t>(tabIndex)]);
    return;
  }
  // Until a list has been accepted, each choice of this tab asks again; after that the kept list
  // is used.
  if (!rewardEvents) {
    SendGuarded("TopRaceWindow.RequestRankingRewardList", [] { GameService::RequestRankingRewardList(); });
  }
}

void TopRaceWindow::SelectCategory(int32_t categoryIndex) {
  // The rows go before the columns change, so entries of the old table never appear under the new
  // headers while the answer is on its way.
  rankEntries.clear();
  RebuildRankList();
  categoryTabs->SelectTab(categoryIndex);
  const int32_t tab = RaceTab();
  const bool clans = tab == 0 && categoryIndex == ClanCategory;
  columns =
      clans ? ClanColumns() : PlayerColumns(ValueHeader(tab, categoryIndex), categoryIndex == 0 && tab != 2);
  paintsScrollBar = !clans;
  // Must follow the tab selection above, since the request reads the category back from the strip.
  RequestRanking();
  if (const auto& strip = categoryTabs->tabStrip)
    strip->ScrollTo(categoryIndex > LastCategoryAtStart ? strip->itemCount : 0);
}

void TopRaceWindow::RequestRanking() {
  SendGuarded("TopRaceWindow.RequestRanking", [this] {
    const int32_t tab = RaceTab();
    if (tab == RewardTab) {
      GameService::RequestRankingWithoutTable(FilterIndex());
    } else {
      GameService::RequestRanking(TableFor(tab, Category()), FilterIndex());
    }
  });
}

void TopRaceWindow::RebuildRankList() {
  rankListView = MakeRankList(*categoryTabs, rankEntries.size());
}

void TopRaceWindow::OnTabClicked(int32_t categoryIndex) {
  const int32_t tab = RaceTab();
  // Only the three ranking tabs have a remembered category; the reward tab would index past the
  // array.
  if (tab < 0 || tab >= RankingTabCount) return;
  lastSubTabs[static_cast<size_t>(tab)] = categoryIndex;
  SelectCategory(categoryIndex);
}

void TopRaceWindow::ReadRewardEvents(Message& msg) {
  if (rewardEvents) return;
  const int32_t count = msg.ReadByte();
  // Checks the announced count against the bytes left before reading anything. Zero passes and
  // stores an empty list, which still counts as received, so the tab does not ask again.
  if (count < 0 || count * EventInfoRecord::MinBytes > msg.Available()) {
    Utils::Println("TopRaceWindow.ReadRewardEvents: " + std::to_string(count) + " events announced, " +
                   std::to_string(msg.Available()) + " bytes left; the list is dropped");
    return;
  }
  std::vector<std::shared_ptr<EventInfo>> events;
  try {
    for (int32_t i = 0; i < count; ++i) {
      auto event = EventInfoRecord::Read(msg, "TopRaceWindow.ReadRewardEvents");
      // Events are collected in a local list, so one unreadable event drops them all and
      // rewardEvents stays unset.
      if (!event) return;
      events.push_back(std::move(event));
    }
  } catch (const std::exception&) {
    // A list that fails to read is dropped; the tab asks for it again.
    return;
  }
  rewardEvents = std::move(events);
  MakeRewardViews(count);
}

void TopRaceWindow::OpenRewardDetail(int32_t eventIndex) {
  if (!rewardEvents || eventIndex < 0 || static_cast<size_t>(eventIndex) >= rewardEvents->size()) return;
  selectedRewardEvent = eventIndex;
  // Builds the wrapped lines first, because their number sets the item count of the new view.
  rewardDetail = EventInfoRecord::BuildDetail(*(*rewardEvents)[static_cast<size_t>(eventIndex)], width - 48);
  // This refers to the slot that is replaced next. That works because the arguments are read
  // before the assignment releases the old view.
  const auto& old = rewardViews[1];
  rewardViews[1] = std::make_shared<ScrollView>(Vertical, old->cx, old->cy, old->width, old->height,
                                                EventInfoRecord::LineHeight,
                                                static_cast<int32_t>(rewardDetail.lines.size()));
  isRewardDetailOpen = true;
}

// A time of -1 means that bound is not set. With start 100 and end 200, an event is upcoming at
// 99, ongoing from 100 and ended from 200. An event with only one bound has no text between
// upcoming and ended. The empty text is static because a reference is returned.
const std::u16string& TopRaceWindow::StatusText(const EventInfo& event, int64_t now) {
  static const std::u16string none;
  if (event.startTime != -1 && now < event.startTime) return Caption::upcomingColored;
  if (event.endTime != -1 && now >= event.endTime) return Caption::endedColored;
  if (event.startTime != -1 && event.endTime != -1) return Caption::ongoingColored;
  return none;
}

void TopRaceWindow::Update() {
  RankingListWindow::Update();
  raceTabs->Update();
  // RankListView gives null on the reward tab and while the race is closed, so the hidden list is
  // updated directly here.
  if (rankListView && RankListView() == nullptr) rankListView->UpdateScroll();
  for (const auto& view : rewardViews) {
    if (view) view->UpdateScroll();
  }
  // Worked out on every update, so code that changes the tab or category need not touch the
  // filter.
  if (classFilterCombo) classFilterCombo->SetHidden(!FilterShown());
}

void TopRaceWindow::CreateTouchRegions(std::vector<TouchRegion>& regions) {
  // The tabs lie over the title bar: their region comes before the window's drag region.
  regions.push_back(raceTabs->CreateTouchRegion());
  RankingListWindow::CreateTouchRegions(regions);
  if (RaceTab() != RewardTab) return;
  if (!isRewardDetailOpen) {
    regions.push_back(rewardViews[0]->CreateRegion(EventListAction, this));
    return;
  }
  const auto& title = rewardViews[2];
  const auto& lines = rewardViews[1];
  regions.push_back(title->CreateRegion(DetailTitleAction, this));
  // The two absorbing strips cover the space above and below the lines view. They come before the
  // item regions so that they take presses there ahead of rewards scrolled out of the view.
  regions.emplace_back(AbsorbAction, title->cx, title->cy - 12, title->cx + title->width, lines->cy, nullptr,
                       this);
  const int32_t linesBottom = lines->cy + lines->height;
  regions.emplace_back(AbsorbAction, lines->cx, linesBottom, lines->cx + lines->width, linesBottom + 50,
                       nullptr, this);
  if (rewardEvents && static_cast<size_t>(selectedRewardEvent) < rewardEvents->size()) {
    EventInfoRecord::AddItemRegions(regions, lines,
                                    *(*rewardEvents)[static_cast<size_t>(selectedRewardEvent)],
                                    rewardDetail.firstRewardLine, this);
  }
  // Comes after the item regions, so a press on a reward reaches the item first and only the rest
  // of the area is absorbed.
  regions.push_back(lines->CreateRegion(AbsorbAction, this));
}

void TopRaceWindow::OnClick(const TouchRegion& region, int32_t x, int32_t y) {
  if (region.actionId == RaceTabAction) {
    // The strip holds the tab just pressed and RaceTab the one shown. Pressing the shown tab again
    // changes nothing and sends no request.
    const int32_t tab = raceTabs->tabStrip ? raceTabs->tabStrip->selectedIndex : -1;
    if (tab >= 0 && tab != RaceTab()) SelectTab(tab);
  }
  // Every click that gets here drops the selected reward; only the item case below sets it again.
  selectedRewardItem = nullptr;
  switch (region.actionId) {
    case TabStripAction:
    case RankListAction:
      RankingListWindow::OnClick(region, x, y);
      break;
    case EventInfoRecord::ItemAction:
      // The pointer form of any_cast gives null for a tag of another type instead of throwing, so
      // such a region is ignored.
      if (const auto* item = std::any_cast<std::shared_ptr<Item>>(&region.tag)) {
        selectedRewardItem = *item;
        popup = SizedEntity::ShowItemInfo(this, x, y, EventInfoRecord::SlotSize, *item);
      }
      break;
    case EventListAction:
      if (rewardViews[0]->selectedIndex >= 0) OpenRewardDetail(rewardViews[0]->selectedIndex);
      break;
    case DetailTitleAction:
      isRewardDetailOpen = false;
      break;
    default:
      break;
  }
}

void TopRaceWindow::Paint(Graphics& g) {
  PaintWindowFrame(g, cx, cy, width, height, u"", 2, false);
  raceTabs->Paint(g);
  if (RaceTab() == RewardTab) {
    try {
      PaintRewardTab(g);
    } catch (const std::exception&) {
      // A reward tab that fails to paint leaves the rest of the window as it is.
    }
    // PaintRewardTab moves the origin and may leave it anywhere when it throws, so it is set back
    // to the window here.
    TranslateTo(g, cx, cy);
    return;
  }
  categoryTabs->Paint(g);
  TranslateTo(g, cx, cy);
  // While the race is closed the category strip stays visible and the notice takes the place of
  // the list.
  if (!isRaceOpen) {
    GameFont::DrawShineStringPreset(GameFont::large, g, Caption::topRaceNotOpen, width / 2, height / 2 + 10,
                                    Graphics::AlignCenter, 0, 0, 0, 0);
    return;
  }
  if (rankListView) PaintRankList(g, *rankListView);
  TranslateTo(g, cx, cy);
}

// Shared by the list and the open event's title; both views are equally wide, so the list's width
// serves for both. The frame is one pixel lower than the card's row, leaving a gap. A press moves
// the text down by one. The event must have at least one text.
void TopRaceWindow::PaintEventCard(Graphics& g, const EventInfo& event, int32_t y, int32_t iconId,
                                   bool pressed) {
  PaintFrame(g, 0, y, rewardViews[0]->width, EventCardHeight - 1, CardFill, CardCorner, CardEdge, 1, 1);
  IconManager::DrawClientIcon(g, iconId, 0, 6, y + 8, 20);
  GameFont::DrawPlainString(g, event.texts[0], 22, y + 12 + (pressed ? 1 : 0), 0, White);
}

void TopRaceWindow::PaintRewardTab(Graphics& g) {
  TranslateTo(g, cx, cy);
  PaintFrame(g, 7, GetContentTop() + 5, width - 14, GetContentHeight() - 10, PanelFill, PanelCorner,
             PanelEdge);
  // Until the events arrive, only the empty frame is painted.
  if (!rewardEvents) return;
  // Read once, so all cards are judged against the same moment.
  const int64_t now = Utils::Time();
  if (!isRewardDetailOpen) {
    auto& list = *rewardViews[0];
    TranslateTo(g, cx + list.cx, cy + list.cy);
    BeginScrollView(g, list);
    for (size_t i = 0; i < rewardEvents->size(); ++i) {
      const int32_t index = static_cast<int32_t>(i);
      if (!list.IsItemVisible(index)) continue;
      const auto& event = *(*rewardEvents)[i];
      const int32_t y = EventCardHeight * index;
      PaintEventCard(g, event, y, EventIcon, index == list.pressedIndex);
      const auto& status = StatusText(event, now);
      if (!status.empty())
        GameFont::DrawRichString(GameFont::regular, g, status, width - 35, y + 12, Graphics::AlignRight,
                                 White, 0);
    }
    EndScrollView(g);
    return;
  }
  if (static_cast<size_t>(selectedRewardEvent) >= rewardEvents->size()) return;
  const auto& event = *(*rewardEvents)[static_cast<size_t>(selectedRewardEvent)];
  auto& title = *rewardViews[2];
  TranslateTo(g, cx + title.cx, cy + title.cy);
  const bool pressed = title.pressedIndex >= 0;
  PaintEventCard(g, event, 0, OpenEventIcon, pressed);
  // A press shifts the icon one pixel right and down, in step with the card's text.
  IconManager::DrawClientIcon(g, CloseIcon, 0, title.width - (pressed ? 21 : 22), pressed ? 5 : 4, 0);
  auto& lines = *rewardViews[1];
  TranslateTo(g, cx + lines.cx, cy + lines.cy);
  BeginScrollView(g, lines);
  EventInfoRecord::PaintDetail(g, rewardDetail, event, selectedRewardItem);
  EndScrollView(g);
  // The scroll bar is painted after the scroll view has ended and from the window's origin, not
  // from that of the lines.
  TranslateTo(g, cx, cy);
  lines.PaintScrollBar(g, -14, -11);
}

}  // namespace Nuvero::Game
