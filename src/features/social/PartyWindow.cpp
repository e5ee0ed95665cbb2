/*
 * Runs the party window's behaviour: it builds the controls and list views, and turns taps and
 * menu picks into server requests. A tap reaches OnClick through a region from CreateTouchRegions
 * and either sends a request or opens a row menu; the pick comes back through OnAction, which
 * looks the row up by its number. The party itself belongs to the game screen and the search
 * results sit in foundParties. RefreshPartyState has to run after either changes, because each
 * view is built for a fixed number of rows.
 */
#include "features/social/PartyWindow.h"

#include <exception>
#include <stdexcept>

#include "core/Utils.h"
#include "data/Caption.h"
#include "data/Friend.h"
#include "data/Party.h"
#include "game/GameScreen.h"
#include "net/GameService.h"
#include "ui/Button.h"
#include "ui/ChatLogView.h"
#include "ui/CheckBox.h"
#include "ui/OptionList.h"
#include "ui/ScrollView.h"
#include "ui/TabBar.h"
#include "world/Character.h"

namespace Nuvero::Game {

using Localization::Caption;

namespace {

constexpr int32_t ButtonWidth = 54;
constexpr int32_t WideButtonWidth = 60;
constexpr int32_t ButtonHeight = 20;
constexpr int32_t PartyButtonStyle = 15;
constexpr int32_t DeleteButtonStyle = 7;
constexpr int32_t AddFriendButtonStyle = 65;
constexpr int32_t SubTabWidth = 66;
// The party page's list starts 18 lower than the contact lists and is 15 shorter, because the
// sub-tab bar takes up the top of that page.
constexpr ContactListWindow::ListPlace ContactsPlace{8, 37, 282, 147, ContactListWindow::ContactRowHeight};
constexpr ContactListWindow::ListPlace PartyPagePlace{8, 55, 282, 132, ContactListWindow::PlayerRowHeight};

// Null both when there is no game screen and when the screen holds no party, so callers need one
// check only.
std::shared_ptr<Party> PlayerParty() {
  const auto game = GameScreen::GetInstanceOrNull();
  return game ? game->party : nullptr;
}

// A party object without members counts as no party, so a non-null pointer alone is not enough to
// decide this.
bool InParty() {
  const auto party = PlayerParty();
  return party && !party->IsEmpty();
}

std::shared_ptr<Button> MakeButton(UiContainer* owner, int32_t x, int32_t y, int32_t w,
                                   const std::u16string& text, int32_t action, int32_t style) {
  auto button = std::make_shared<Button>(x, y, 0, 0, text, owner, action, style);
  button->SetSize(w, ButtonHeight);
  return button;
}

std::u16string OwnName() {
  const auto own = Character::GetInstance();
  return own ? own->name : u"";
}

}  // namespace

// The order matters: controls are made before the rebuilds and the first tab selection that use
// them, and the server is asked last, once the window can show what it already knows.
PartyWindow::PartyWindow(MainScreen* ownerScreen)
    : ContactListWindow(ownerScreen, PartyChannel, Caption::relationshipTabs,
                        Layout{ContactsPlace, ContactsPlace, PartyPagePlace}) {
  partyTabLabels = Caption::partyTabs;
  isTabHeaderVisible = true;
  partyTabs = std::make_shared<TabBar>(std::make_shared<OptionList>(SubTabAction, partyTabLabels), 4,
                                       GetContentTop(), width - 8, 23, SubTabWidth, this);
  createOrChatButton = MakeButton(this, 236, 193, ButtonWidth, Caption::partyPanelLabels.at(2),
                                  CreateOrChatAction, PartyButtonStyle);
  // Overlaps nothing on its own sub-tab: it starts at 179 and is 54 wide, so it ends at 233, just
  // before the next button at 236.
  leavePartyButton =
      MakeButton(this, 179, 193, ButtonWidth, Caption::leaveParty, LeaveAction, PartyButtonStyle);
  lockPartyCheckBox = std::make_shared<CheckBox>(9, 194, Caption::lockParty, this, LockAction);
  autoAcceptCheckBox =
      std::make_shared<CheckBox>(79, 194, Caption::autoAcceptPartyRequests, this, AutoAcceptAction);
  // The setting lives on the game screen, so it outlasts this window; AutoAcceptAction writes it
  // back.
  if (const auto game = GameScreen::GetInstanceOrNull())
    autoAcceptCheckBox->isChecked = game->autoAcceptJoinRequests;
  for (const std::shared_ptr<UiControl>& control :
       {std::shared_ptr<UiControl>(createOrChatButton), std::shared_ptr<UiControl>(leavePartyButton),
        std::shared_ptr<UiControl>(lockPartyCheckBox), std::shared_ptr<UiControl>(autoAcceptCheckBox)}) {
    partyTabs->AddTabControl(control, OwnPartySubTab);
  }
  // Shares the place of the create or chat button, which works because the two are registered
  // under different sub-tabs.
  searchButton = MakeButton(this, 236, 193, ButtonWidth, Caption::search, SearchAction, PartyButtonStyle);
  partyTabs->AddTabControl(searchButton, FoundPartiesSubTab);

  // One button object serves both contact tabs. OnClick passes ShownContacts() along, so the
  // selected tab decides which list loses its ticked rows.
  auto deleteSelected = MakeButton(this, 230, 193, WideButtonWidth, Caption::deleteSelected,
                                   DeleteSelectedAction, DeleteButtonStyle);
  AddTabControl(deleteSelected, FriendsTab);
  AddTabControl(deleteSelected, EnemiesTab);
  AddTabControl(MakeButton(this, 166, 193, WideButtonWidth, Caption::deleteInvitations,
                           DeleteInvitationsAction, DeleteButtonStyle),
                FriendsTab);
  // Has to come before the two online check boxes are registered below.
  CreateOnlineBoxes(34, 9, 196);
  AddTabControl(onlineFriendsCheckBox, FriendsTab);
  AddTabControl(
      std::make_shared<Button>(9, 194, 0, 0, u"", this, AddFriendButtonAction, AddFriendButtonStyle),
      FriendsTab);
  AddTabControl(onlineEnemiesCheckBox, EnemiesTab);

  RebuildPartyMemberList();
  RebuildFoundPartyList();
  RebuildNearbyList();
  // Runs after every sub-tab control has been added, so the party tab's control list is filled
  // from the complete set.
  partyTabs->CollectTabControls(GetTabControls(PartyTab));
  RebuildFriendList();
  RebuildEnemyList();
  // Since partyTabs exists by now, this also restores the sub-tab used last, and sends a party
  // search if that was the found-parties one.
  SelectTab(PartyTab);
  // Sets the captions and visibility of the party buttons, which the rebuilds above leave alone.
  RefreshPartyState();
  try {
    GameService::RequestPartyInfo();
  } catch (const std::exception& error) {
    // A failed request is only logged; the window stays open with the party the game screen
    // already had.
    Utils::Println(error, "PartyWindow");
  }
}

void PartyWindow::RequestPartyList() {
  try {
    GameService::SearchParties();
  } catch (const std::exception& error) {
    Utils::Println(error, "PartyWindow.RequestPartyList");
  }
}

// The outer index matches the tab constants, so PartyTab gives three views and the contact tabs
// one each.
std::array<std::vector<std::shared_ptr<ScrollView>>, 3> PartyWindow::ListViews() const {
  return {std::vector{membersView, foundPartiesView, nearbyView}, std::vector{friendsView},
          std::vector{enemiesView}};
}

// Falls back to the own-party page while the bar or its option list does not exist yet.
int32_t PartyWindow::SelectedPartyTab() const {
  return partyTabs && partyTabs->tabs ? partyTabs->tabs->selectedIndex : OwnPartySubTab;
}

ContactListWindow::Contacts PartyWindow::ShownContacts() const {
  switch (GetSelectedTab()) {
    case FriendsTab:
      return Contacts::Friends;
    case EnemiesTab:
      return Contacts::Enemies;
    default:
      return Contacts::None;
  }
}

// The pointer is borrowed from a shared_ptr member. The rebuild methods replace that view, so it
// must not be kept across a rebuild.
ScrollView* PartyWindow::PartyPageView() const {
  switch (SelectedPartyTab()) {
    case FoundPartiesSubTab:
      return foundPartiesView.get();
    case NearbySubTab:
      return nearbyView.get();
    default:
      return membersView.get();
  }
}

void PartyWindow::RebuildPartyMemberList() {
  const auto party = PlayerParty();
  // Without a party the view is still made, with zero rows, so painting and touch code find a view
  // there.
  membersView = MakeView(PartyPagePlace, party ? static_cast<int32_t>(party->members.size()) : 0);
  // Takes the tick from the party's own state, so a rebuild overrides whatever the box showed
  // before. No party means no tick.
  if (lockPartyCheckBox) lockPartyCheckBox->isChecked = party && party->isLocked;
}

void PartyWindow::RebuildFoundPartyList() {
  foundPartiesView = MakeView(PartyPagePlace, static_cast<int32_t>(foundParties.size()));
}

void PartyWindow::RefreshPartyState() {
  RebuildPartyMemberList();
  RebuildFoundPartyList();
  RebuildNearbyList();
  // The same test as InParty, written out because the party's member count is needed below.
  if (const auto party = PlayerParty(); party && !party->IsEmpty()) {
    leavePartyButton->SetHidden(false);
    // With a single member left, leaving ends the party, hence the other caption. The button sends
    // the same LeaveParty request either way.
    leavePartyButton->text = party->members.size() == 1 ? Caption::disband : Caption::leaveParty;
    createOrChatButton->text = Caption::partyChat;
  } else {
    leavePartyButton->SetHidden(true);
    createOrChatButton->text = Caption::createParty;
  }
  // Only the search button sets the flag. Opening the found-parties sub-tab also asks for the list
  // but does not set it, so an empty answer to that alone brings up no message.
  if (isSearchingParties && foundParties.empty()) {
    if (const auto game = GameScreen::GetInstanceOrNull()) game->ShowMessage(Caption::noPartyFoundInArea, -1);
    isSearchingParties = false;
  }
}

std::shared_ptr<MemberInfo> PartyWindow::GetMemberAt(int32_t index) const {
  if (index < 0) return nullptr;
  // Row 0 of a found party is its leader, who stands for the whole party in the list. A row past
  // the end, or a party without members, makes at() throw, so callers need a try block.
  if (SelectedPartyTab() == FoundPartiesSubTab)
    return foundParties.at(static_cast<size_t>(index))->members.at(0);
  // Any other sub-tab reads the own party. Nearby rows are not resolved here; their menu and
  // actions go through nearbyChars.
  const auto party = PlayerParty();
  if (!party) return nullptr;
  return party->members.at(static_cast<size_t>(index));
}

std::u16string PartyWindow::MemberName(int32_t row) const {
  const auto member = GetMemberAt(row);
  // Turns the null result into an exception, so RunPartyAction's handler logs it and no request
  // goes out with an empty name.
  if (!member) throw std::out_of_range("no party member in that row");
  return member->name;
}

void PartyWindow::SelectTab(int32_t tabIndex) {
  ChatTabWindow::SelectTab(tabIndex);
  // The base constructor selects its first tab before the sub-tab bar exists.
  if (!partyTabs) return;
  if (tabIndex == PartyTab) {
    // lastPartyTab is static, so a newly opened window returns to the sub-tab that was used last.
    partyTabs->SelectTab(lastPartyTab);
    // Called by hand so that returning to the found-parties page asks for a fresh list, as a tap
    // on its sub-tab does.
    SubTabChanged();
  } else if (IsChatTabSelected()) {
    // Entering the chat tab from this window puts the party channel in front.
    channelTabs->SelectTab(ChatLogView::PartyTab);
    RefreshCurrentChannel();
  }
}

void PartyWindow::SubTabChanged() {
  if (SelectedPartyTab() == FoundPartiesSubTab) RequestPartyList();
}

void PartyWindow::Update() {
  ChatTabWindow::Update();
  if (GetSelectedTab() == PartyTab && partyTabs) {
    partyTabs->Update();
    const auto party = PlayerParty();
    // Worked out again on every update, so the two leader-only boxes appear or vanish as soon as
    // leadership changes, without a rebuild.
    const bool leads = party && !party->IsEmpty() && party->IsLeader();
    lockPartyCheckBox->SetHidden(!leads);
    autoAcceptCheckBox->SetHidden(!leads);
  }
  // Every list keeps scrolling, shown or not, so one that is still moving when its tab is left
  // comes to rest. A view may be null, so each is checked.
  for (ScrollView* view :
       {membersView.get(), foundPartiesView.get(), nearbyView.get(), friendsView.get(), enemiesView.get()}) {
    if (view) view->UpdateScroll();
  }
  for (const auto& views : checkBoxViews) {
    for (const auto& view : views) view->UpdateScroll();
  }
}

void PartyWindow::CreateTouchRegions(std::vector<TouchRegion>& regions) {
  ChatTabWindow::CreateTouchRegions(regions);
  switch (GetSelectedTab()) {
    case PartyTab:
      regions.push_back(partyTabs->CreateTouchRegion());
      // The three party lists share RowAction. OnClick finds the right one by asking
      // PartyPageView() again.
      if (ScrollView* view = PartyPageView()) regions.push_back(view->CreateRegion(RowAction, this));
      break;
    case FriendsTab:
    case EnemiesTab:
      AddRowBoxRegions(regions, ShownContacts());
      if (ScrollView* view = ShownView()) regions.push_back(view->CreateRegion(RowAction, this));
      break;
    default:
      break;
  }
}

void PartyWindow::OnClick(const TouchRegion& region, int32_t x, int32_t y) {
  ChatTabWindow::OnClick(region, x, y);
  const int32_t id = region.actionId;
  const int32_t tab = GetSelectedTab();
  // The party page has its own ids and returns at the end, so the contact handling below never
  // sees its taps.
  if (tab == PartyTab) {
    switch (id) {
      case CreateOrChatAction:
        // One button, two jobs: without a party it creates one, otherwise it opens the party chat.
        // The test is made at the tap, not read from the caption.
        if (!InParty()) {
          try {
            GameService::CreateParty();
          } catch (const std::exception& error) {
            Utils::Println(error, "PartyWindow.CreateParty");
          }
          break;
        }
        isTabHeaderVisible = true;
        ResetChannelTabIntro();
        // The chat tab is the last one. It is selected before the channel is set, and the refresh
        // comes last so that it reads the final choice of channel.
        SelectTab(GetLastTabIndex());
        channelCombo->SetSelectedChannel(PartyChannel);
        channelTabs->SelectTab(ChatLogView::PartyTab);
        RefreshCurrentChannel();
        break;
      case LeaveAction:
        try {
          GameService::LeaveParty();
        } catch (const std::exception& error) {
          Utils::Println(error, "PartyWindow.LeaveParty");
        }
        break;
      case SearchAction:
        // Set before the request, so that RefreshPartyState can tell the player when the answer is
        // an empty list.
        isSearchingParties = true;
        RequestPartyList();
        break;
      case SubTabAction:
        if (TakeSubTabTap(*partyTabs, lastPartyTab)) SubTabChanged();
        break;
      case RowAction:
        // A selectedIndex below zero means no row is picked, so no menu opens.
        if (ScrollView* view = PartyPageView(); view && view->selectedIndex >= 0)
          ShowPartyRowMenu(view->selectedIndex, x, y);
        break;
      default:
        break;
    }
    return;
  }
  if (tab != FriendsTab && tab != EnemiesTab) return;
  // The row check boxes use a block of consecutive ids: FirstRowBoxAction + 3 is passed on as row
  // 3.
  if (id >= FirstRowBoxAction && id <= LastRowBoxAction) {
    ToggleRowBox(ShownContacts(), id - FirstRowBoxAction);
    return;
  }
  switch (id) {
    case AddFriendButtonAction:
      OpenAddFriendDialog();
      break;
    case RowAction:
      ShowShownRowMenu(x, y);
      break;
    case DeleteSelectedAction:
      DeleteSelected(ShownContacts());
      break;
    case DeleteInvitationsAction:
      // Invitations exist on the friends tab only, so the id does nothing on the enemies tab.
      if (tab == FriendsTab) DeleteInvitations();
      break;
    default:
      break;
  }
}

void PartyWindow::ShowPartyRowMenu(int32_t row, int32_t x, int32_t y) {
  try {
    const int32_t subTab = SelectedPartyTab();
    // Has to be handled before GetMemberAt, which would read this row number as a place in the own
    // party.
    if (subTab == NearbySubTab) {
      ShowRowMenu(row, NearbyMenu(row, Caption::sendMail, Caption::viewInfoMenuItem), x, y);
      return;
    }
    const auto member = GetMemberAt(row);
    // The player's own row gets no menu, as nobody mails, kicks or befriends themselves.
    if (!member || member->name == OwnName()) return;
    const auto party = PlayerParty();
    const auto game = GameScreen::GetInstanceOrNull();
    MenuItems items;
    // Leader commands belong to the own-party page only, even when the player leads a party while
    // looking at found ones.
    if (subTab == OwnPartySubTab && party && party->IsLeader()) {
      items.emplace_back(TransferLeaderItem, Caption::transferPartyLeader);
      items.emplace_back(KickItem, Caption::kickFromParty);
    }
    // Offered also when there is no game screen to ask about the friendship.
    if (!game || !game->IsFriend(member->name))
      items.emplace_back(MemberAddFriendItem, Caption::friendsMenuItem);
    items.emplace_back(MemberMailItem, Caption::sendMail);
    items.emplace_back(MemberPrivateChatItem, Caption::privateChat);
    items.emplace_back(MemberViewInfoItem, Caption::viewInfoMenuItem);
    items.emplace_back(MemberTeleportItem, Caption::quickTeleport);
    // Joining is offered only to a player without a party, and only for a party that is neither
    // full nor locked.
    if (subTab == FoundPartiesSubTab && !InParty()) {
      const auto& found = *foundParties.at(static_cast<size_t>(row));
      if (!found.IsFull() && !found.isLocked) items.emplace_back(JoinPartyItem, Caption::requestJoinParty);
    }
    ShowRowMenu(row, items, x, y);
  } catch (const std::exception& error) {
    Utils::Println(error, "PartyWindow.ShowPartyRowMenu");
  }
}

void PartyWindow::OnAction(int32_t actionId, std::any data, UiComponent* sender) {
  ChatTabWindow::OnAction(actionId, data, sender);
  // The row picked from the menu travels inside the action's data, so it is taken out before the
  // action is sent on.
  const int32_t row = PickedRow(data);
  const int32_t tab = GetSelectedTab();
  if (tab == PartyTab) {
    RunPartyAction(actionId, row);
    return;
  }
  if (tab != FriendsTab && tab != EnemiesTab) return;
  try {
    switch (actionId) {
      case OnlineOnlyAction:
        RebuildFriendList();
        RebuildEnemyList();
        break;
      case AcceptFriendItem:
        if (tab == FriendsTab) GameService::AddFriend(friends.at(static_cast<size_t>(row))->name);
        // A negative row turns into a huge size_t here, so at() throws and the handler below logs
        // it instead of reading outside the list.
        break;
      default:
        RunContactAction(actionId, ShownContacts(), GetEntryName(row), false);
        break;
    }
  } catch (const std::exception& error) {
    Utils::Println(error, "PartyWindow.OnAction");
  }
}

// Rows are resolved inside the try block, so a row that no longer exists ends in the log and sends
// nothing.
void PartyWindow::RunPartyAction(int32_t actionId, int32_t row) {
  try {
    switch (actionId) {
      case LockAction:
        GameService::TogglePartyLock();
        return;
      case AutoAcceptAction:
        // Kept on this side: the choice goes to the game screen and no request is sent here.
        if (const auto game = GameScreen::GetInstanceOrNull())
          game->autoAcceptJoinRequests = autoAcceptCheckBox->isChecked;
        return;
      case MemberAddFriendItem:
        GameScreen::SendAddFriend(MemberName(row));
        return;
      case MemberMailItem:
        // The member items have ids of their own and are mapped to the shared contact items here.
        // Contacts::None is passed because the name comes from a party, not from a contact list.
        RunContactAction(MailItem, Contacts::None, MemberName(row), false);
        return;
      case MemberPrivateChatItem:
        RunContactAction(PrivateChatItem, Contacts::None, MemberName(row), false);
        return;
      case MemberViewInfoItem:
        RunContactAction(ViewInfoItem, Contacts::None, MemberName(row), false);
        return;
      case JoinPartyItem:
        // A found party is addressed by its leader's name, the member at index 0.
        GameScreen::SendPartyJoinRequest(foundParties.at(static_cast<size_t>(row))->members.at(0)->name);
        return;
      case TransferLeaderItem:
        GameService::ChangePartyLeader(MemberName(row));
        return;
      case KickItem:
        GameService::KickPartyMember(MemberName(row));
        return;
      case MemberTeleportItem:
        GameScreen::SendTeleportToPlayer(MemberName(row));
        return;
      // These contact items have no meaning on the party page and are caught before the range test
      // below.
      case AcceptFriendItem:
      case RemoveItem:
        return;
      default:
        // What is left in this range comes from the nearby menu, so the row is an index into
        // nearbyChars. Ids outside the range are ignored.
        if (actionId > AcceptFriendItem && actionId <= TeleportItem)
          RunContactAction(actionId, Contacts::Nearby, nearbyChars.at(static_cast<size_t>(row))->name, true);
        return;
    }
  } catch (const std::exception& error) {
    Utils::Println(error, "PartyWindow.OnAction");
  }
}

}  // namespace Nuvero::Game
