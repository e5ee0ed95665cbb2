/*
 * Puts the party window on screen through two pages that are added to a shared chat tab view. The
 * group page has one pool of player rows, declared for members, found parties and nearby players
 * alike, while the contacts page has one pool of contact rows for both the friends and the enemies
 * tab. The widget pointers of both pages start out null and Build is the step meant to fill them,
 * so Refresh and the getters that return references must come after it.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "data/Caption.h"
#include "features/social/PartyWindow.h"
#include "features/social/views/UguiChatTabWindowView.h"
#include "features/social/views/UguiSocialContactRows.h"
#include "views/UguiScrollArea.h"
#include "views/UguiScrollBar.h"
#include "views/UguiTabBar.h"

namespace Nuvero::Game {

// The party tab: the sub-tab bar, the panel and the own party, found parties or nearby players.
class UguiPartyGroupPage : public UguiTabPage<PartyWindow> {
 public:
  // The number handed to the base as this page's tab. The contacts page compares the window's
  // selected tab with 1 and 2, so the three values have to stay distinct.
  static constexpr int32_t GroupTab = 0;
  // These three number the sub-tabs inside the group page. They are counted apart from the
  // window's tabs, which is why GroupTab and MembersList can both be 0.
  static constexpr int32_t MembersList = 0;
  static constexpr int32_t FoundPartiesList = 1;
  static constexpr int32_t NearbyList = 2;
  static constexpr int32_t PanelX = 3;
  static constexpr int32_t PanelTopOffset = 22;
  static constexpr int32_t PanelWidthTrim = 7;
  static constexpr int32_t PanelHeightTrim = 48;
  static constexpr int32_t PanelFillIconId = 4;
  static constexpr int32_t PopulationX = 14;
  static constexpr int32_t PopulationRise = 10;
  static constexpr int32_t SummaryY = 9;

  UguiPartyGroupPage() : UguiTabPage<PartyWindow>("group", GroupTab) {}

  void Build(Node* page) override;
  void Refresh(PartyWindow& window) override;

  UguiTabBar* PartyTabs() const { return partyTabs.get(); }
  UguiSocialFrame& Panel() const { return *panel; }
  UguiScrollArea& List() const { return *list; }
  UguiSocialRowPool<UguiSocialPlayerRow>& Rows() const { return *rows; }
  UguiSocialText& Population() const { return *population; }

 private:
  void MemberRows(const ScrollView& view, int32_t windowWidth);
  void FoundPartyRows(PartyWindow& window, const ScrollView& view);
  void NearbyRows(PartyWindow& window, const ScrollView& view);

  std::unique_ptr<UguiTabBar> partyTabs;
  std::unique_ptr<UguiSocialFrame> panel;
  std::unique_ptr<UguiScrollArea> list;
  std::unique_ptr<UguiSocialRowPool<UguiSocialPlayerRow>> rows;
  std::unique_ptr<UguiSocialText> population;
  // Belongs to the page and not to a single refresh, so a formatted text can be kept from one
  // refresh to the next.
  UguiSocialTextCache populationText;
};

// The friends and the enemies tabs: one page whose rows follow the selected tab.
class UguiPartyContactsPage : public UguiTabPage<PartyWindow> {
 public:
  static constexpr int32_t FriendsTab = 1;
  static constexpr int32_t EnemiesTab = 2;
  static constexpr int32_t OriginX = 4;
  static constexpr int32_t PanelX = 3;
  static constexpr int32_t PanelWidthTrim = 7;
  static constexpr int32_t PanelHeightTrim = 26;
  static constexpr int32_t PanelFillIconId = 4;
  static constexpr int32_t CountX = 112;

  // One tab number cannot stand for two tabs, so AnyTab is passed and IsShownFor makes the choice.
  UguiPartyContactsPage() : UguiTabPage<PartyWindow>("contacts", AnyTab) {}

  // True for tabs 1 and 2 and false for the rest, so tab 0 leaves this page to stay hidden while
  // the group page has its turn.
  bool IsShownFor(PartyWindow& window) override {
    return window.GetSelectedTab() == FriendsTab || window.GetSelectedTab() == EnemiesTab;
  }
  void Build(Node* page) override;
  void Refresh(PartyWindow& window) override;

  UguiSocialFrame& Panel() const { return *panel; }
  UguiScrollArea& List() const { return *list; }
  UguiSocialRowPool<UguiSocialContactRow>& Rows() const { return *rows; }
  Node* Footer() const { return footer; }
  UguiSocialText& Count() const { return *count; }
  UguiScrollBar& ScrollBar() const { return *scrollBar; }

 private:
  std::unique_ptr<UguiSocialFrame> panel;
  std::unique_ptr<UguiScrollArea> list;
  std::unique_ptr<UguiSocialRowPool<UguiSocialContactRow>> rows;
  // A plain pointer that this class does not delete, unlike the widgets around it.
  Node* footer = nullptr;
  std::unique_ptr<UguiSocialText> count;
  std::unique_ptr<UguiScrollBar> scrollBar;
  UguiSocialTextCache countText;
};

// The party window: the party and contact pages in front of the chat, on the tabbed frame while
// the window shows its tab header, else on a plain frame titled "Tổ đội".
class UguiPartyWindowView : public UguiChatTabWindowView<PartyWindow> {
 public:
  std::string ViewName() const override { return "Nuvero Party"; }
  const std::u16string& HeaderlessTitle() override { return Localization::Caption::party; }
  bool PaintsChatTabWindow(PartyWindow& window) override { return window.IsTabHeaderVisible(); }

 protected:
  // The base call keeps the pages that the chat view adds for itself; without it this override
  // would replace them. Each new page is handed over with its ownership.
  void AddTabPages() override {
    UguiChatTabWindowView<PartyWindow>::AddTabPages();
    AddTabPage(std::make_unique<UguiPartyGroupPage>());
    AddTabPage(std::make_unique<UguiPartyContactsPage>());
  }
};

}  // namespace Nuvero::Game
