/*
 * Declares the view of the top race window and the two pages it owns. The view passes the window
 * to both pages on each refresh, and a page's IsShownFor test decides from the selected tab
 * whether it is shown. Pages own their larger widgets through unique_ptr and keep plain pointers
 * to labels, icons and groups made under their nodes. Accessors that return a reference
 * dereference such an owned pointer, so they may be called only after the matching build step.
 */
#pragma once

#include <array>
#include <climits>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "features/events/TopRaceWindow.h"
#include "features/events/views/UguiRankingList.h"
#include "features/events/views/UguiRankingRowPool.h"
#include "features/events/views/UguiRankingTable.h"
#include "views/UguiLazySection.h"
#include "views/UguiWindowView.h"

namespace Nuvero::Game {

// Declarations are enough for the pointers and references below. The classes that own these types
// through unique_ptr therefore define their constructors and destructors in the source file, where
// the types are complete.
class UguiIcon;
class UguiLabel;
class UguiPanelFrame;
class UguiRankingRewardLines;
class UguiRankingShineText;
class UguiRichText;
class UguiScrollArea;
class UguiTabBar;

// One page of the top race view: built the first time its tabs are shown, hidden on the others.
class UguiTopRacePage : public UguiLazySection<TopRaceWindow> {
 public:
  UguiTopRacePage(std::string pageName, int32_t tabIndex)
      : UguiLazySection<TopRaceWindow>(std::move(pageName)), tab(tabIndex) {}
  int32_t TabIndex() const { return tab; }
  // The default suits a page with exactly one tab; a page that serves several overrides it.
  virtual bool IsShownFor(TopRaceWindow& window) { return window.GetSelectedTab() == tab; }
  // Gives the page the group it lives in. The view does this right after creating the page, before
  // any refresh.
  void Attach(Node* group) { AttachRoot(group); }
  // The test runs again on every refresh, so a tab change takes effect at the next one without any
  // notification.
  void RefreshPage(TopRaceWindow& window) { RefreshShown(window, IsShownFor(window)); }
  void PaintPageIslands(TopRaceWindow& window) { PaintShownIslands(window); }

 private:
  int32_t tab;
};

// The three ranking tabs: the category strip and the table of the category, or the shining
// notice of a race that is not open.
class UguiTopRaceRankingPage : public UguiTopRacePage {
 public:
  using Table = UguiRankingTable<RankingEntry>;
  static constexpr int32_t TopRaceTab = 0;
  static constexpr int32_t EventTab = 1;
  static constexpr int32_t WeeklyTab = 2;
  // The ranking page hides on this number, while the reward page shows on
  // TopRaceWindow::RewardTab. The two must stay equal, or a tab would show both pages or neither.
  static constexpr int32_t RewardTab = 3;
  // Counts as the level table on the race and event tabs, not on the weekly one.
  static constexpr int32_t LevelCategory = 0;
  // Has this meaning on the race tab only; elsewhere 4 leads to a player table.
  static constexpr int32_t ClanCategory = 4;
  // Tested on the weekly tab only, where other categories give a player table with a value column.
  static constexpr int32_t LegacyClanContributionCategory = 99;
  // The five column positions rise from left to right with gaps of 50, 70, 68 and 66, so moving
  // one changes the room on both sides of it.
  static constexpr int32_t RankX = 20;
  static constexpr int32_t NameX = 70;
  static constexpr int32_t ValueX = 140;
  static constexpr int32_t ClassX = 208;
  static constexpr int32_t ClanX = 274;
  static constexpr int32_t ScrollBarOffsetX = -14;
  static constexpr int32_t ScrollBarOffsetY = -11;
  // The unsigned literal does not fit a positive int32_t; the cast keeps its bits, which read as
  // -2560.
  static constexpr int32_t NotOpenColor = static_cast<int32_t>(0xFFFFF600u);
  static constexpr int32_t NotOpenOffsetY = 10;
  static constexpr int32_t ShineFrameDelay = 2;
  static constexpr int32_t ShineOffsetY = 1;
  static constexpr int32_t ShineLength = 3;
  // LayoutFor stores one of these four numbers in the layout's mode, and also derives the scroll
  // bar from it.
  static constexpr int32_t PlayerLevelMode = 0;
  static constexpr int32_t PlayerValueMode = 1;
  static constexpr int32_t ClanMode = 2;
  static constexpr int32_t WeeklyClanMode = 3;

  UguiTopRaceRankingPage();
  ~UguiTopRaceRankingPage() override;

  // Any tab other than 3 shows this page, including a number that none of the constants above
  // names.
  bool IsShownFor(TopRaceWindow& window) override { return window.GetSelectedTab() != RewardTab; }
  void Build(Node* page) override;
  void Refresh(TopRaceWindow& window) override;

  // The columns of that tab and category; their header texts are kept in `captions`.
  static Table::Layout LayoutFor(int32_t tab, int32_t category, std::array<std::u16string, 5>& captions);

  UguiTabBar& CategoryTabs() const { return *categoryTabs; }
  UguiRankingShineText& NotOpen() const { return *notOpen; }
  UguiRankingList& List() const { return *list; }
  const Table::Layout& CurrentLayout() const { return layout; }

 private:
  std::unique_ptr<UguiTabBar> categoryTabs;
  std::unique_ptr<UguiRankingShineText> notOpen;
  std::unique_ptr<UguiRankingList> list;
  // The layout's columns are given pointers into this array. It is declared before layout and so
  // is destroyed after it.
  std::array<std::u16string, 5> captions;
  Table::Layout layout;
  // Tab and category of the current layout; INT_MIN marks that none has been computed.
  std::array<int32_t, 2> layoutKey{INT_MIN, INT_MIN};
};

// The reward tab: the cards of the reward events with their status, or one event's reward
// description under its title card with the back icon.
class UguiTopRaceRewardPage : public UguiTopRacePage {
 public:
  static constexpr int32_t PanelX = 7;
  static constexpr int32_t PanelTop = 5;
  // Twice PanelX, which leaves equal margins: a window 300 wide gets a panel from 7 to 293.
  // PanelHeightTrim is likewise twice PanelTop.
  static constexpr int32_t PanelWidthTrim = 14;
  static constexpr int32_t PanelHeightTrim = 10;
  static constexpr int32_t PanelFillIconId = 4;
  static constexpr int32_t PanelCornerIconId = 55;
  static constexpr int32_t PanelEdgeIconId = 56;
  static constexpr int32_t CardHeight = 26;
  static constexpr int32_t CardFillIconId = -17;
  static constexpr int32_t CardCornerIconId = 84;
  static constexpr int32_t CardEdgeIconId = 5;
  static constexpr int32_t CardInset = 1;
  static constexpr int32_t EventIconId = 395;
  static constexpr int32_t DetailIconId = 396;
  static constexpr int32_t BackIconId = 398;
  static constexpr int32_t IconX = 6;
  static constexpr int32_t IconY = 8;
  static constexpr int32_t TitleX = 22;
  static constexpr int32_t TitleY = 12;
  static constexpr int32_t StatusRightGap = 35;
  // Measured back from the right edge of the title view, whereas StatusRightGap is measured from
  // the window's.
  static constexpr int32_t BackRightGap = 22;
  static constexpr int32_t BackY = 4;
  // As bits this is 0xFFFFFFFF, with every channel full.
  static constexpr int32_t WhiteColor = -1;
  // Each colour channel is 154 of 255, about 60 percent, with full alpha.
  static constexpr int32_t DarkenTint = static_cast<int32_t>(0xFF9A9A9Au);
  static constexpr int32_t DarkenColor = DarkenTint;
  static constexpr int32_t ScrollBarOffsetX = -14;
  static constexpr int32_t ScrollBarOffsetY = -11;
  static constexpr int64_t NoTime = -1;

  // One reward event's card.
  class EventCard {
   public:
    EventCard(Node* parent, const std::string& name);
    ~EventCard();
    // y is the card's top within the scrolled content, and statusX is the point the status text is
    // right-aligned to.
    void Refresh(int32_t y, int32_t width, int32_t statusX, const std::u16string& titleText,
                 const std::u16string& statusText, bool pressed);
    void SetVisible(bool visible);
    Node* Root() const { return root; }
    UguiLabel* Title() const { return title; }
    UguiRichText* Status() const { return status; }

   private:
    // Parent of the frame, icon and both texts, so moving or hiding it acts on the whole card.
    Node* root;
    std::unique_ptr<UguiPanelFrame> card;
    UguiLabel* title;
    UguiRichText* status;
  };

  UguiTopRaceRewardPage();
  ~UguiTopRaceRewardPage() override;

  void Build(Node* page) override;
  void Refresh(TopRaceWindow& window) override;
  void PaintIslands(TopRaceWindow& window) override;

  // "c#cyanSắp diễn ra" before the start, "c#orangeĐã kết thúc" from the end on, "c#yellowĐang
  // diễn ra" between the two, and nothing for an event without both times.
  static const std::u16string& StatusText(const EventInfo& info, int64_t now);

  UguiPanelFrame& Panel() const { return *panel; }
  UguiScrollArea& EventArea() const { return *eventArea; }
  UguiRankingRowPool<std::unique_ptr<EventCard>>& Cards() { return cards; }
  Node* DetailGroup() const { return detailGroup; }
  UguiScrollArea& TitleArea() const { return *titleArea; }
  UguiLabel* DetailTitle() const { return title; }
  UguiIcon* BackIcon() const { return backIcon; }
  // The back icon's x, y and zoom last applied.
  const std::array<int32_t, 3>& BackIconPlacement() const { return appliedBackIcon; }
  UguiRankingRewardLines& RewardLines() const { return *rewardLines; }

 private:
  void RefreshDetail(TopRaceWindow& window);
  void RefreshEvents(TopRaceWindow& window);

  std::unique_ptr<UguiPanelFrame> panel;
  std::unique_ptr<UguiScrollArea> eventArea;
  // Declared after eventArea, so the cards are destroyed before the area whose content they were
  // created under.
  UguiRankingRowPool<std::unique_ptr<EventCard>> cards;
  Node* detailGroup = nullptr;
  std::unique_ptr<UguiScrollArea> titleArea;
  std::unique_ptr<UguiPanelFrame> titleCard;
  UguiLabel* title = nullptr;
  UguiIcon* backIcon = nullptr;
  std::unique_ptr<UguiRankingRewardLines> rewardLines;
  // INT_MIN as x cannot match a computed placement, so the first detail refresh always places the
  // icon.
  std::array<int32_t, 3> appliedBackIcon{INT_MIN, 0, 0};
};

// The top race window: its race tabs over the title bar, then the ranking page or the reward page.
class UguiTopRaceView : public UguiWindowView<TopRaceWindow> {
 public:
  UguiTopRaceView();
  ~UguiTopRaceView() override;

  std::string ViewName() const override { return "Nuvero Top Race"; }
  UguiTabBar& RaceTabs() const { return *raceTabs; }
  UguiTopRaceRankingPage& RankingPage() const { return *rankingPage; }
  UguiTopRaceRewardPage& RewardPage() const { return *rewardPage; }

 protected:
  // Creates the tab bar and both pages, which the three methods below and the accessors above rely
  // on; the pointers are null until then.
  void BuildContent(Node* content) override;
  void RefreshFrame(TopRaceWindow& window) override;
  void RefreshContent(TopRaceWindow& window) override;
  void PaintContentIslands(TopRaceWindow& window) override;

 private:
  std::unique_ptr<UguiTabBar> raceTabs;
  std::unique_ptr<UguiTopRaceRankingPage> rankingPage;
  std::unique_ptr<UguiTopRaceRewardPage> rewardPage;
};

}  // namespace Nuvero::Game
