/*
 * Declares the relations page and the view that adds it to the chat's tab pages. One page serves
 * three sub-lists with two row pools, since friends and enemies share a row type and nearby
 * players need another. The pools, the footer count and the scroll bar exist only after Build, so
 * Refresh and the getters returning references depend on it.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "data/Caption.h"
#include "features/social/RelationshipWindow.h"
#include "features/social/views/UguiChatTabWindowView.h"
#include "features/social/views/UguiSocialContactRows.h"
#include "views/UguiScrollArea.h"
#include "views/UguiScrollBar.h"
#include "views/UguiTabBar.h"

namespace Nuvero::Game {

// The relations tab: the sub-tab bar, the panel and the friends, enemies or nearby players.
class UguiRelationshipPage : public UguiTabPage<RelationshipWindow> {
 public:
  static constexpr int32_t RelationTab = 0;
  // These values are also the indexes into the window's ListViews. Refresh accepts the range from
  // FriendsList to NearbyList, so these two have to remain the lowest and the highest.
  static constexpr int32_t FriendsList = 0;
  static constexpr int32_t EnemiesList = 1;
  static constexpr int32_t NearbyList = 2;
  static constexpr int32_t OriginX = 4;
  static constexpr int32_t PanelX = 3;
  static constexpr int32_t PanelTopOffset = 22;
  static constexpr int32_t PanelWidthTrim = 7;
  static constexpr int32_t PanelHeightTrim = 48;
  static constexpr int32_t PanelFillIconId = 4;
  // Measured inside the footer group, which itself starts at OriginX: the friend count at 112
  // appears at 116 on the page.
  static constexpr int32_t FriendCountX = 112;
  static constexpr int32_t EnemyCountX = 97;
  static constexpr int32_t PopulationX = 10;
  static constexpr int32_t PopulationRise = 10;
  // Taken off the height of the selected row's fill, so an item 40 high gets a fill of 38.
  static constexpr int32_t NearbySelectionHeightTrim = 2;
  static constexpr int32_t CompactSummaryY = 10;
  // The full row has its own avatar position and scale; the compact row uses those of
  // UguiSocialPlayers instead.
  static constexpr int32_t FullAvatarX = 10;
  static constexpr int32_t FullAvatarY = 5;
  static constexpr int32_t FullAvatarPercent = 83;
  static constexpr int32_t FullTextX = 46;
  static constexpr int32_t TextY = 10;
  static constexpr int32_t LineStep = 10;

  UguiRelationshipPage() : UguiTabPage<RelationshipWindow>("relations", RelationTab) {}

  void Build(Node* page) override;
  void Refresh(RelationshipWindow& window) override;

  // Returns null before Build, whereas the getters below dereference their pointers and must not
  // be called that early.
  UguiTabBar* RelationTabs() const { return relationTabs.get(); }
  UguiSocialFrame& Panel() const { return *panel; }
  UguiScrollArea& List() const { return *list; }
  UguiSocialRowPool<UguiSocialContactRow>& Contacts() const { return *contacts; }
  UguiSocialRowPool<UguiSocialPlayerRow>& Players() const { return *players; }
  Node* Footer() const { return footer; }
  UguiSocialText& Count() const { return *count; }
  UguiScrollBar& ScrollBar() const { return *scrollBar; }

 private:
  // Draws rows from the players pool, so it has to run between that pool's Begin and End, as
  // Refresh arranges.
  void NearbyRows(RelationshipWindow& window, const ScrollView& view);
  // The three lines of a full nearby row.
  static void FullLines(UguiSocialPlayerRow& row, const ScrollView& view, int32_t r, const Character& player);

  std::unique_ptr<UguiTabBar> relationTabs;
  std::unique_ptr<UguiSocialFrame> panel;
  std::unique_ptr<UguiScrollArea> list;
  std::unique_ptr<UguiSocialRowPool<UguiSocialContactRow>> contacts;
  std::unique_ptr<UguiSocialRowPool<UguiSocialPlayerRow>> players;
  // Created under the page by Build and not deleted by this class. It is the parent of both the
  // count and the scroll bar.
  Node* footer = nullptr;
  std::unique_ptr<UguiSocialText> count;
  std::unique_ptr<UguiScrollBar> scrollBar;
  // Serves the nearby population and the friend or enemy quantity alike. The prefix is passed
  // along with the number on each use, as the two texts can show the same number.
  UguiSocialTextCache countText;
};

// The relationship window: the relations page in front of the chat, on the tabbed frame while
// the window shows its tab header, else on a plain frame titled "Quan hệ".
class UguiRelationshipWindowView : public UguiChatTabWindowView<RelationshipWindow> {
 public:
  std::string ViewName() const override { return "Nuvero Relationship"; }
  const std::u16string& HeaderlessTitle() override { return Localization::Caption::relationships; }
  bool PaintsChatTabWindow(RelationshipWindow& window) override { return window.IsTabHeaderVisible(); }

 protected:
  // Runs the base first so that the chat's own pages are still added, then hands over the
  // relations page.
  void AddTabPages() override {
    UguiChatTabWindowView<RelationshipWindow>::AddTabPages();
    AddTabPage(std::make_unique<UguiRelationshipPage>());
  }
};

}  // namespace Nuvero::Game
