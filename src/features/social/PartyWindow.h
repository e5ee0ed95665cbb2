#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "features/social/ContactListWindow.h"

namespace Nuvero::Game {

class Button;
class MemberInfo;
class Party;
class TabBar;

// The party, friends and enemies window: tab 0 the party page (own party, found parties, nearby
// players behind a sub-tab bar), tab 1 the friends, tab 2 the enemies, then the chat tab. Each
// opening asks the server for the party (command 43).
class PartyWindow : public ContactListWindow {
 public:
  static constexpr int32_t PartyTab = 0;
  static constexpr int32_t FriendsTab = 1;
  static constexpr int32_t EnemiesTab = 2;
  static constexpr int32_t OwnPartySubTab = 0;
  static constexpr int32_t FoundPartiesSubTab = 1;
  static constexpr int32_t NearbySubTab = 2;
  static constexpr int32_t CreateOrChatAction = 101;
  static constexpr int32_t LeaveAction = 102;
  static constexpr int32_t SearchAction = 103;
  static constexpr int32_t LockAction = 104;
  static constexpr int32_t AutoAcceptAction = 105;
  // The party page's row menu items.
  static constexpr int32_t MemberAddFriendItem = 51;
  static constexpr int32_t MemberMailItem = 52;
  static constexpr int32_t MemberPrivateChatItem = 53;
  static constexpr int32_t MemberViewInfoItem = 54;
  static constexpr int32_t JoinPartyItem = 55;
  static constexpr int32_t TransferLeaderItem = 56;
  static constexpr int32_t KickItem = 57;
  static constexpr int32_t MemberTeleportItem = 2009;
  static constexpr int32_t PartyChannel = 5;

  explicit PartyWindow(MainScreen* ownerScreen);

  void Paint(Graphics& g) override;
  void Update() override;
  void CreateTouchRegions(std::vector<TouchRegion>& regions) override;
  void OnClick(const TouchRegion& region, int32_t x, int32_t y) override;
  void OnAction(int32_t actionId, std::any data, UiComponent* sender) override;
  void OnActionHold(int32_t, std::any) override {}
  void SelectTab(int32_t tabIndex) override;
  Contacts ShownContacts() const override;

  void RebuildPartyMemberList();
  void RebuildFoundPartyList();
  // The three party-page lists and the party buttons; a search that found nothing says so once.
  void RefreshPartyState();
  // The member behind a party-page row: the found party's leader on the found-parties sub-tab.
  std::shared_ptr<MemberInfo> GetMemberAt(int32_t index) const;
  int32_t SelectedPartyTab() const;
  // Command 45, empty.
  static void RequestPartyList();

  const std::shared_ptr<TabBar>& PartyTabs() const { return partyTabs; }
  // [0] own party, found parties, nearby; [1] friends; [2] enemies.
  std::array<std::vector<std::shared_ptr<ScrollView>>, 3> ListViews() const;

  std::shared_ptr<Button> createOrChatButton;
  std::shared_ptr<Button> leavePartyButton;
  std::shared_ptr<Button> searchButton;
  std::shared_ptr<CheckBox> lockPartyCheckBox;
  std::shared_ptr<CheckBox> autoAcceptCheckBox;
  std::shared_ptr<TabBar> partyTabs;
  std::vector<std::u16string> partyTabLabels;
  bool isSearchingParties = false;
  std::vector<std::shared_ptr<Party>> foundParties;
  std::shared_ptr<ScrollView> membersView;
  std::shared_ptr<ScrollView> foundPartiesView;
  // The party sub-tab tapped last by any party window.
  static inline int32_t lastPartyTab = 0;

 private:
  void SubTabChanged();
  // The name of GetMemberAt; throws without a member.
  std::u16string MemberName(int32_t row) const;
  ScrollView* PartyPageView() const;
  void ShowPartyRowMenu(int32_t row, int32_t x, int32_t y);
  void RunPartyAction(int32_t actionId, int32_t row);
  void PaintPartyPage(Graphics& g);
  void PaintMembers(Graphics& g);
  void PaintFoundParties(Graphics& g);
  void PaintNearbyPlayers(Graphics& g);
};

}  // namespace Nuvero::Game
