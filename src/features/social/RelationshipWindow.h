#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "features/social/ContactListWindow.h"

namespace Nuvero::Game {

class TabBar;

// The friends, enemies and nearby players behind one sub-tab bar, then the chat tab. The
// server's friend and enemy messages leave it alone: its lists follow only its own rebuilds (when
// it is made, and when an online-only or the compact-view box changes).
class RelationshipWindow : public ContactListWindow {
 public:
  static constexpr int32_t RelationTab = 0;
  static constexpr int32_t FriendsSubTab = 0;
  static constexpr int32_t EnemiesSubTab = 1;
  static constexpr int32_t NearbySubTab = 2;
  static constexpr int32_t CompactViewAction = 106;
  // The GameSettings boolean of the compact social lists (shared with the clan window).
  static constexpr int32_t CompactViewSetting = 24;

  // The tab argument of its openers is not used.
  RelationshipWindow(MainScreen* ownerScreen, int32_t unusedTab);

  void Paint(Graphics& g) override;
  void Update() override;
  void CreateTouchRegions(std::vector<TouchRegion>& regions) override;
  void OnClick(const TouchRegion& region, int32_t x, int32_t y) override;
  void OnAction(int32_t actionId, std::any data, UiComponent* sender) override;
  void OnActionHold(int32_t, std::any) override {}
  void SelectTab(int32_t tabIndex) override;
  Contacts ShownContacts() const override;
  // Also the nearby players' names on their sub-tab.
  std::u16string GetEntryName(int32_t row) const override;

  int32_t SelectedRelationTab() const;
  bool IsCompactView() const;
  const std::shared_ptr<TabBar>& RelationTabs() const { return relationTabs; }
  // One per sub-tab: friends, enemies, nearby.
  std::array<std::shared_ptr<ScrollView>, 3> ListViews() const {
    return {friendsView, enemiesView, nearbyView};
  }

  std::vector<std::u16string> relationTabLabels;
  std::shared_ptr<TabBar> relationTabs;
  std::shared_ptr<CheckBox> compactViewCheckBox;
  // The sub-tab tapped last by any relationship window.
  static inline int32_t lastRelationTab = 0;

 protected:
  ListPlace NearbyPlace() const override;
};

}  // namespace Nuvero::Game
