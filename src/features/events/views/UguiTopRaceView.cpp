/*
 * Mirrors the state of a TopRaceWindow in retained nodes: race tabs, a ranking page with a table,
 * and a reward page with event cards or one event's detail. The Build methods create the nodes,
 * and the Refresh methods copy the window's current state into them, so the window stays the
 * source of what is shown. The table layout and the back icon's placement are remembered with the
 * key they were made for and redone when that key changes. A page's Build has to run before its
 * Refresh, which dereferences the nodes without testing them.
 */
#include "features/events/views/UguiTopRaceView.h"

#include "core/Utils.h"
#include "data/Caption.h"
#include "data/DataCenter.h"
#include "data/Item.h"
#include "features/events/views/UguiRankingRewardLines.h"
#include "features/events/views/UguiRankingShineText.h"
#include "features/events/views/UguiRankingText.h"
#include "render/GameFont.h"
#include "ui/OptionList.h"
#include "ui/ScrollView.h"
#include "ui/TabBar.h"
#include "views/UguiDraw.h"
#include "views/UguiIcon.h"
#include "views/UguiLabel.h"
#include "views/UguiPanelFrame.h"
#include "views/UguiRichText.h"
#include "views/UguiScrollArea.h"
#include "views/UguiTabBar.h"

namespace Nuvero::Game {

using Localization::Caption;

namespace {

using W = RankingListWindow;
using Table = UguiRankingTable<RankingEntry>;

// An index outside the list, such as the -1 from SelectedIndex, gives the empty string. The
// fallback is static because the result is a reference that has to outlive the call.
const std::u16string& Label(const std::vector<std::u16string>& labels, int32_t index) {
  static const std::u16string none;
  return index >= 0 && static_cast<size_t>(index) < labels.size() ? labels[static_cast<size_t>(index)] : none;
}

// The header of the value column of a player table; empty: none.
const std::u16string& ValueHeader(int32_t tab, int32_t category) {
  static const std::u16string none;
  // A category number means something different on each tab: 1 is the second ranking category
  // here, but the training column on the event tab.
  if (tab == UguiTopRaceRankingPage::TopRaceTab) {
    switch (category) {
      case 0:
        return Caption::levelColumn;
      case 1:
        return Label(Caption::rankingCategories, 1);
      case 2:
        return Caption::wealthColumn;
      case 3:
        return Caption::diligenceColumn;
      default:
        return none;
    }
  }
  // Categories 3 and 4 index kidsEventRankingTabs with their own number, so that list needs at
  // least five entries for both to have a header.
  if (tab == UguiTopRaceRankingPage::EventTab) {
    switch (category) {
      case 0:
        return Caption::levelColumn;
      case 1:
        return Caption::trainingColumn;
      case 2:
        return Label(Caption::rankingCategories, 1);
      case 3:
      case 4:
        return Label(Caption::kidsEventRankingTabs, category);
      default:
        return none;
    }
  }
  return Label(Caption::weeklyRankingHeaders, category);
}

// The -1 for a missing bar or tab list keeps that case apart from category 0 in the layout key.
int32_t SelectedIndex(const std::shared_ptr<TabBar>& bar) {
  return bar && bar->tabs ? bar->tabs->selectedIndex : -1;
}

}  // namespace

// The base class gets -1 because this page serves several tabs; its IsShownFor override tests the
// window's tab and does not read this value.
UguiTopRaceRankingPage::UguiTopRaceRankingPage() : UguiTopRacePage("ranking", -1) {}
// Defined here, where the widget types held by unique_ptr are complete; the header only declares
// them.
UguiTopRaceRankingPage::~UguiTopRaceRankingPage() = default;

// The columns receive pointers to strings in captions, so the caller keeps that array alive and in
// place as long as the layout. The page holds both as members.
Table::Layout UguiTopRaceRankingPage::LayoutFor(int32_t tab, int32_t category,
                                                std::array<std::u16string, 5>& captions) {
  using P = UguiTopRaceRankingPage;
  Table::Layout layout;
  // The slot number equals the column's index, so no two columns share a caption. An empty text
  // gives a null header: race tab, category 5 has no value header, so column 2 gets null.
  auto header = [&captions](size_t c, const std::u16string& text) -> const std::u16string* {
    if (text.empty()) return nullptr;
    captions[c] = text;
    return &captions[c];
  };
  captions[0] = Caption::rankHeader;
  const std::u16string* rank = &captions[0];
  // Both tab and category must match. Tab 0 with category 4 is the clan table, while tab 1 with
  // category 4 falls through to the player table with a value column.
  if (tab == TopRaceTab && category == ClanCategory) {
    layout.columns = {{rank, RankX, W::RankCell},
                      {header(1, Caption::nameHeader), NameX, W::ClanNameCell},
                      {header(2, Caption::levelColumn), ValueX, W::ClanLevelCell},
                      {header(3, Caption::member), ClassX, W::MembersCell},
                      {header(4, Caption::clanLeader), ClanX, W::NameCell}};
    layout.mode = P::ClanMode;
  } else if (tab == WeeklyTab && category == LegacyClanContributionCategory) {
    // The value column has no header here, so captions[2] is left as it was and may still hold the
    // text of an earlier table.
    layout.columns = {{rank, RankX, W::RankCell},
                      {header(1, Caption::clanTitle), NameX, W::ClanNameCell},
                      {nullptr, ValueX, W::ValueCell},
                      {header(3, Caption::levelColumn), ClassX, W::GroupedLevelCell},
                      {header(4, Caption::clanLeader), ClanX, W::NameCell}};
    layout.mode = P::WeeklyClanMode;
  } else {
    // Category 0 means level on the race and event tabs only. On the weekly tab it gives level =
    // false, hence ValueCell and PlayerValueMode.
    const bool level = tab != WeeklyTab && category == LevelCategory;
    layout.columns = {{rank, RankX, W::RankCell},
                      {header(1, Caption::nameColumn), NameX, W::NameCell},
                      {header(2, ValueHeader(tab, category)), ValueX, level ? W::LevelCell : W::ValueCell},
                      {header(3, Caption::classColumn), ClassX, W::ClassCell},
                      {header(4, Caption::clanColumn), ClanX, W::ClanCell}};
    layout.mode = level ? P::PlayerLevelMode : P::PlayerValueMode;
  }
  // Set after the branches because it depends on the mode they chose: the clan table is the one
  // without a scroll bar.
  layout.scrollBar = layout.mode != P::ClanMode;
  layout.scrollBarOffsetX = ScrollBarOffsetX;
  layout.scrollBarOffsetY = ScrollBarOffsetY;
  return layout;
}

void UguiTopRaceRankingPage::Build(Node* page) {
  categoryTabs = UguiTabBar::Create(page, "categories");
  notOpen = std::make_unique<UguiRankingShineText>(page, "notOpen");
  list = UguiRankingList::Create(page, "ranking");
  // No real tab and category equal this pair, so the first refresh that has a view computes the
  // layout.
  layoutKey = {INT_MIN, INT_MIN};
}

void UguiTopRaceRankingPage::Refresh(TopRaceWindow& window) {
  const auto& bar = window.CategoryTabs();
  categoryTabs->Refresh(bar.get());
  // Stays null when the race is not open or the window has no category bar, and that null is what
  // the table refresh receives.
  ScrollView* view = nullptr;
  if (!window.isRaceOpen) {
    notOpen->SetVisible(true);
    notOpen->Refresh(GameFont::large, Caption::topRaceNotOpen, window.width / 2,
                     window.height / 2 + NotOpenOffsetY, NotOpenColor, ShineFrameDelay, ShineOffsetY,
                     ShineLength);
  } else {
    notOpen->SetVisible(false);
    if (bar) view = window.rankListView.get();
  }
  const std::array<int32_t, 2> key{window.GetSelectedTab(), SelectedIndex(bar)};
  // Without a view the key and layout are left alone, so returning to the same tab and category
  // reuses them. Changed rows need no new layout, since the entries are handed to the table on
  // every refresh.
  if (view != nullptr && key != layoutKey) {
    layoutKey = key;
    layout = LayoutFor(key[0], key[1], captions);
  }
  Table::Refresh(*list, view, &layout, &window.rankEntries);
}

// The frame is created under root, so root must stay declared before card in the class: members
// are initialised in declaration order.
UguiTopRaceRewardPage::EventCard::EventCard(Node* parent, const std::string& name)
    : root(UguiDraw::Group(parent, name, 0, 0)),
      card(UguiPanelFrame::Create(root, "card")),
      title(nullptr),
      status(nullptr) {
  UguiDraw::ClientIcon(root, "icon", EventIconId, 0, IconX, IconY, UguiDraw::AnchorTopLeft);
  title =
      UguiDraw::Text(root, "title", *GameFont::regular, u"", TitleX, TitleY, UguiDraw::AlignLeft, WhiteColor);
  status = UguiRichText::Create(root, "status", GameFont::regular);
}

UguiTopRaceRewardPage::EventCard::~EventCard() = default;

void UguiTopRaceRewardPage::EventCard::Refresh(int32_t y, int32_t width, int32_t statusX,
                                               const std::u16string& titleText,
                                               const std::u16string& statusText, bool pressed) {
  // A pressed card moves its title and status down by one, from 12 to 13, while the frame and icon
  // stay in place.
  const int32_t p = pressed ? 1 : 0;
  UguiDraw::MoveGroup(root, 0, y);
  card->Set(0, 0, width, CardHeight, CardFillIconId, CardCornerIconId, CardEdgeIconId, CardInset, CardInset);
  title->SetText(titleText);
  title->SetPosition(TitleX, TitleY + p);
  status->Set(statusText, statusX, TitleY + p, UguiDraw::AlignRight, WhiteColor);
}

void UguiTopRaceRewardPage::EventCard::SetVisible(bool visible) {
  UguiDraw::SetVisible(root, visible);
}

// The factory captures this and reads eventArea when a card is made, not when the pool is
// constructed. The pool can therefore exist before Build, but no card may be taken until Build has
// created the area.
UguiTopRaceRewardPage::UguiTopRaceRewardPage()
    : UguiTopRacePage("reward", TopRaceWindow::RewardTab),
      cards(
          [this](int32_t slot) {
            return std::make_unique<EventCard>(eventArea->Content(), "event" + std::to_string(slot));
          },
          [](std::unique_ptr<EventCard>& card, bool visible) { card->SetVisible(visible); }) {}
UguiTopRaceRewardPage::~UguiTopRaceRewardPage() = default;

const std::u16string& UguiTopRaceRewardPage::StatusText(const EventInfo& info, int64_t now) {
  return TopRaceWindow::StatusText(info, now);
}

void UguiTopRaceRewardPage::Build(Node* page) {
  panel = UguiPanelFrame::Create(page, "panel");
  eventArea = UguiScrollArea::Create(page, "events");
  detailGroup = UguiDraw::Group(page, "detail", 0, 0);
  titleArea = UguiScrollArea::Create(detailGroup, "title");
  Node* titleContent = titleArea->Content();
  titleCard = UguiPanelFrame::Create(titleContent, "card");
  title = UguiDraw::Text(titleContent, "text", *GameFont::regular, u"", TitleX, TitleY, UguiDraw::AlignLeft,
                         WhiteColor);
  backIcon = UguiDraw::NewIcon(titleContent, "back");
  UguiDraw::ClientIcon(titleContent, "icon", DetailIconId, 0, IconX, IconY, UguiDraw::AnchorTopLeft);
  // The reward lines are a sibling of the title area, which is why RefreshDetail sets the
  // visibility of the two separately.
  rewardLines = std::make_unique<UguiRankingRewardLines>(detailGroup, "lines");
  // Build makes a new back icon, so the placement remembered for an earlier one must not count as
  // applied.
  appliedBackIcon = {INT_MIN, 0, 0};
}

void UguiTopRaceRewardPage::Refresh(TopRaceWindow& window) {
  panel->Set(PanelX, window.GetContentTop() + PanelTop, window.width - PanelWidthTrim,
             window.GetContentHeight() - PanelHeightTrim, PanelFillIconId, PanelCornerIconId,
             PanelEdgeIconId);
  // List and detail exclude each other. Both visibilities are set first, then only the side that
  // is shown gets refreshed.
  const bool open = window.IsRewardDetailOpen();
  eventArea->SetVisible(!open);
  UguiDraw::SetVisible(detailGroup, open);
  if (open) {
    RefreshDetail(window);
  } else {
    RefreshEvents(window);
  }
}

void UguiTopRaceRewardPage::RefreshDetail(TopRaceWindow& window) {
  const auto& events = window.RewardEvents();
  // Stays null when there are no events, when the selected index has no entry, or when the entry
  // holds a null pointer; the detail is then hidden.
  const EventInfo* info = nullptr;
  if (events) {
    if (const auto* entry = UguiRankingText::EntryAt(&*events, window.SelectedRewardEvent()))
      info = entry->get();
  }
  ScrollView* titleView = window.RewardTitleView().get();
  const bool shown = info != nullptr && titleView != nullptr;
  titleArea->SetVisible(shown);
  if (!shown) {
    rewardLines->SetVisible(false);
    return;
  }
  titleArea->Refresh(titleView);
  titleCard->Set(0, 0, titleView->width, CardHeight, CardFillIconId, CardCornerIconId, CardEdgeIconId,
                 CardInset, CardInset);
  // Item 0 of the title view is the title card. Pressing it moves the title down by one and the
  // back icon one right and one down.
  const int32_t p = titleView->pressedIndex == 0 ? 1 : 0;
  title->SetText(info->texts[0]);
  title->SetPosition(TitleX, TitleY + p);
  // Zoom belongs to the key, so a zoom change applies the icon again even where x and y stay
  // equal. With a view 286 wide the icon sits at 264, 4, and at 265, 5 while pressed.
  const std::array<int32_t, 3> placement{titleView->width - BackRightGap + p, BackY + p, UguiDraw::Zoom()};
  if (placement != appliedBackIcon) {
    appliedBackIcon = placement;
    UguiDraw::SetClientIcon(backIcon, BackIconId, 0, placement[0], placement[1], UguiDraw::AnchorTopLeft);
  }
  // Set outside the placement check, because the batch mode can change without the icon moving.
  backIcon->SetTint(p == 1 && DataCenter::GetInstance().UsesStandardBatch() ? DarkenTint : WhiteColor);
  rewardLines->Refresh(window.RewardLinesView().get(), &window.RewardDetailLines(), info,
                       window.RewardGroupsStartLine(), window.SelectedRewardItem().get(), ScrollBarOffsetX,
                       ScrollBarOffsetY);
}

void UguiTopRaceRewardPage::RefreshEvents(TopRaceWindow& window) {
  ScrollView* view = window.RewardListView().get();
  eventArea->Refresh(view);
  // Begin and End run on every pass, also without a view or events, so the pool then sees a pass
  // in which no card was taken.
  cards.Begin();
  const auto& events = window.RewardEvents();
  if (view != nullptr && events) {
    // Read once, so the cards of one pass are judged against the same moment.
    const int64_t now = Utils::Time();
    for (int32_t i = 0; i < view->itemCount; ++i) {
      if (!view->IsItemVisible(i)) continue;
      const auto* event = UguiRankingText::EntryAt(&*events, i);
      // A row out of sight is skipped, but a missing or null event ends the loop, so events after
      // it get no card.
      if (event == nullptr || *event == nullptr) break;
      auto& card = *cards.Take(*view, i);
      // Cards are placed in content coordinates: with an item size of 30, row 2 starts at 60. The
      // status position is taken from the window's width, not from the view's.
      card.Refresh(i * view->itemSize, view->width, window.width - StatusRightGap, (*event)->texts[0],
                   StatusText(**event, now), i == view->pressedIndex);
    }
  }
  cards.End();
}

void UguiTopRaceRewardPage::PaintIslands(TopRaceWindow&) {
  // The group's own flag was set by the last Refresh, so this follows what is on screen rather
  // than asking the window again.
  if (detailGroup->ActiveSelf()) rewardLines->PaintIslands();
}

UguiTopRaceView::UguiTopRaceView() = default;
UguiTopRaceView::~UguiTopRaceView() = default;

void UguiTopRaceView::BuildContent(Node* content) {
  raceTabs = UguiTabBar::Create(content, "raceTabs");
  // Both page objects are created at once, each with its own group; their nodes come later from
  // Build.
  rankingPage = std::make_unique<UguiTopRaceRankingPage>();
  rankingPage->Attach(UguiDraw::Group(content, rankingPage->Name(), 0, 0));
  rewardPage = std::make_unique<UguiTopRaceRewardPage>();
  rewardPage->Attach(UguiDraw::Group(content, rewardPage->Name(), 0, 0));
}

void UguiTopRaceView::RefreshFrame(TopRaceWindow&) {
  SetFrame(std::u16string(), TitleCenter);
}

void UguiTopRaceView::RefreshContent(TopRaceWindow& window) {
  raceTabs->Refresh(window.raceTabs.get());
  // Both pages are refreshed whatever the tab, since the one that is not shown has to learn that
  // it must hide.
  rankingPage->RefreshPage(window);
  rewardPage->RefreshPage(window);
}

void UguiTopRaceView::PaintContentIslands(TopRaceWindow& window) {
  rankingPage->PaintPageIslands(window);
  rewardPage->PaintPageIslands(window);
}

}  // namespace Nuvero::Game
