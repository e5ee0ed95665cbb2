/*
 * Holds the friends, enemies and nearby players as the window's own vectors and turns taps on
 * their rows into menus and server requests. A rebuild fills one vector from the game screen, then
 * makes a view of matching size and, for friends and enemies, the row boxes. List entry, box and
 * nested view belong together by index alone, so they have to be rebuilt together. ShownContacts,
 * supplied by the subclass, decides which list the row helpers work on. A tapped row goes through
 * ShowShownRowMenu into an option list that carries the row number; PickedRow reads it back, and
 * RunContactAction sends the request for that player's name.
 */
#include "features/social/ContactListWindow.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "core/DecimalParser.h"
#include "core/TextUtils.h"
#include "core/Utils.h"
#include "data/CacheStore.h"
#include "data/Caption.h"
#include "data/Friend.h"
#include "data/Party.h"
#include "game/GameScreen.h"
#include "net/GameService.h"
#include "ui/CheckBox.h"
#include "ui/MainScreen.h"
#include "ui/MenuPopup.h"
#include "ui/Popup.h"
#include "ui/OptionList.h"
#include "ui/ScrollView.h"
#include "ui/TabBar.h"
#include "world/Character.h"

namespace Nuvero::Game {

using Localization::Caption;

namespace {

constexpr int32_t White = -1;
// As an unsigned literal this does not fit int32_t; the cast keeps the bits and gives -65536, just
// as White is 0xFFFFFFFF written as -1.
constexpr int32_t Red = static_cast<int32_t>(0xFFFF0000u);
constexpr int32_t MenuOffsetX = 25;
constexpr int32_t RowBoxX = 2;
constexpr int32_t RowBoxY = 2;

// Slot in rowCheckBoxes and checkBoxViews. Whatever is not Enemies gives 0, so Nearby and None
// would land on the friends' boxes; DeleteSelected and ToggleRowBox turn those two away before
// they call it.
size_t ListIndex(ContactListWindow::Contacts list) {
  return list == ContactListWindow::Contacts::Enemies ? 1 : 0;
}

// Without a game screen the text is dropped silently.
void Toast(const std::u16string& text, int32_t color) {
  if (const auto game = GameScreen::GetInstanceOrNull()) game->ShowMessage(text, color);
}

// Runs a request; a failure is logged and nothing else happens.
template <typename Send>
void Guarded(const char* where, Send send) {
  // The try block sits around a single request, so a loop that calls Guarded per row goes on with
  // the next row after a failure. What does not derive from std::exception still passes through.
  try {
    send();
  } catch (const std::exception& error) {
    Utils::Println(error, where);
  }
}

}  // namespace

ContactListWindow::ContactListWindow(MainScreen* ownerScreen, int32_t initialChannel,
                                     const std::vector<std::u16string>& tabs, Layout places)
    : ChatTabWindow(ownerScreen, initialChannel, tabs), layout(places) {}

// Gives every character a setting of its own: prefix "friend" and id 42 make "friend42". While
// there is no own character the id counts as 0, which makes "friend0".
std::string ContactListWindow::OnlineOnlyKey(const char* prefix) {
  const auto own = Character::GetInstance();
  return std::string(prefix) + std::to_string(own ? own->idEntity : 0);
}

// Has to run before the first rebuild. A rebuild without its box counts as unticked and writes
// false to the cache, which would overwrite the stored choice before it is read here.
void ContactListWindow::CreateOnlineBoxes(int32_t friendsX, int32_t enemiesX, int32_t y) {
  // Both boxes are given the same action, so the action id alone does not tell which of them was
  // tapped.
  onlineFriendsCheckBox =
      std::make_shared<CheckBox>(friendsX, y, Caption::showOnlineOnly, this, OnlineOnlyAction);
  onlineFriendsCheckBox->isChecked = CacheStore::ReadBoolean(OnlineOnlyKey(OnlineFriendsKey));
  onlineEnemiesCheckBox =
      std::make_shared<CheckBox>(enemiesX, y, Caption::showOnlineOnly, this, OnlineOnlyAction);
  onlineEnemiesCheckBox->isChecked = CacheStore::ReadBoolean(OnlineOnlyKey(OnlineEnemiesKey));
}

// The row height comes from the place, while MakeRowBoxes spaces its boxes by ContactRowHeight.
// The friends and enemies places need that same height, or boxes and rows drift apart further down
// the list.
std::shared_ptr<ScrollView> ContactListWindow::MakeView(const ListPlace& place, int32_t count) const {
  return std::make_shared<ScrollView>(1, place.x, place.y, place.width, place.height, place.rowHeight, count);
}

// Needs the list's new view, because the nested views are built with its address; hence both
// rebuilds store the view first. The boxes are created anew, so ticks do not survive a rebuild.
void ContactListWindow::MakeRowBoxes(size_t list, int32_t count, ScrollView& view) {
  auto& boxes = rowCheckBoxes[list];
  auto& views = checkBoxViews[list];
  boxes.clear();
  views.clear();
  for (int32_t r = 0; r < count; ++r) {
    // Positions are relative to the top of the list's content, not to the screen: row 3 gets y = 3
    // * 21 + 2 = 65. The action is 0 because taps arrive through the regions of AddRowBoxRegions,
    // which carry the row number.
    auto box = std::make_shared<CheckBox>(RowBoxX, r * ContactRowHeight + RowBoxY, u"", this, 0);
    // The nested view reads the box's size, so it must be made before the box is moved into its
    // vector.
    views.push_back(
        std::make_shared<NestedScrollView>(1, 0, 0, box->width, box->height, box->height, 1, &view));
    boxes.push_back(std::move(box));
  }
}

// Copies the pointers, not the friends: the entries are shared with the game screen, while
// filtering and sorting here leave its own vector in its order.
void ContactListWindow::RebuildFriendList() {
  friends.clear();
  const bool onlineOnly = onlineFriendsCheckBox && onlineFriendsCheckBox->isChecked;
  if (const auto game = GameScreen::GetInstanceOrNull()) {
    for (const auto& entry : game->vFriend) {
      // Null entries are left out here, which lets the comparator and the row menus dereference
      // what is in the list.
      if (entry && (!onlineOnly || entry->isOnline)) friends.push_back(entry);
    }
  }
  // The rebuild is also what saves the box: after a tap on it, the new state reaches the cache
  // once the list is rebuilt.
  CacheStore::WriteBoolean(OnlineOnlyKey(OnlineFriendsKey), onlineOnly);
  // Stable, so friends that the comparator ranks equal keep the game screen's order and do not
  // swap rows between two rebuilds.
  std::stable_sort(friends.begin(), friends.end(), Friend::comparator);
  rowHeight = ContactRowHeight;
  friendsView = MakeView(layout.friends, static_cast<int32_t>(friends.size()));
  MakeRowBoxes(0, static_cast<int32_t>(friends.size()), *friendsView);
}

// Takes the same steps as the friends' rebuild, with its own box, cache key, comparator and place.
void ContactListWindow::RebuildEnemyList() {
  enemies.clear();
  const bool onlineOnly = onlineEnemiesCheckBox && onlineEnemiesCheckBox->isChecked;
  if (const auto game = GameScreen::GetInstanceOrNull()) {
    for (const auto& entry : game->vEnemy) {
      if (entry && (!onlineOnly || entry->isOnline)) enemies.push_back(entry);
    }
  }
  CacheStore::WriteBoolean(OnlineOnlyKey(OnlineEnemiesKey), onlineOnly);
  std::stable_sort(enemies.begin(), enemies.end(), Enemy::comparator);
  rowHeight = ContactRowHeight;
  enemiesView = MakeView(layout.enemies, static_cast<int32_t>(enemies.size()));
  // The 1 has to agree with ListIndex, which finds these boxes again for ticking and deleting.
  MakeRowBoxes(1, static_cast<int32_t>(enemies.size()), *enemiesView);
}

// Puts the player first, when there is one, and then the others in the game screen's order. This
// list is neither filtered nor sorted, gets no row boxes and leaves rowHeight as it was.
void ContactListWindow::RebuildNearbyList() {
  nearbyChars.clear();
  if (const auto own = Character::GetInstance()) nearbyChars.push_back(own);
  if (const auto game = GameScreen::GetInstanceOrNull()) {
    for (const auto& other : game->vChar) {
      if (other) nearbyChars.push_back(other);
    }
  }
  // NearbyPlace is virtual, so the place is asked for at each rebuild; a change of place shows
  // after the next one.
  nearbyView = MakeView(NearbyPlace(), static_cast<int32_t>(nearbyChars.size()));
}

// The pointer is borrowed from the member that owns the view, so it must not be kept across a
// rebuild. It is null for None and also before the list's first rebuild.
ScrollView* ContactListWindow::ShownView() const {
  switch (ShownContacts()) {
    case Contacts::Friends:
      return friendsView.get();
    case Contacts::Enemies:
      return enemiesView.get();
    case Contacts::Nearby:
      return nearbyView.get();
    default:
      return nullptr;
  }
}

int32_t ContactListWindow::ShownCount() const {
  switch (ShownContacts()) {
    case Contacts::Friends:
      return static_cast<int32_t>(friends.size());
    case Contacts::Enemies:
      return static_cast<int32_t>(enemies.size());
    case Contacts::Nearby:
      return static_cast<int32_t>(nearbyChars.size());
    default:
      return 0;
  }
}

std::u16string ContactListWindow::GetEntryName(int32_t row) const {
  try {
    switch (ShownContacts()) {
      case Contacts::Friends:
        // The cast turns a negative row into a huge index, so at() throws for -1 just as for a row
        // past the end, and the catch below makes both an empty name.
        return friends.at(static_cast<size_t>(row))->name;
      case Contacts::Enemies:
        return enemies.at(static_cast<size_t>(row))->name;
      default:
        return u"";
    }
  } catch (const std::exception& error) {
    Utils::Println(error, "ContactListWindow.GetEntryName");
    return u"";
  }
}

// ---- Row menus -------------------------------------------------------------------

void ContactListWindow::AddPartyItem(MenuItems& items, const std::u16string& name,
                                     const std::u16string& outsideLabel) {
  const auto game = GameScreen::GetInstanceOrNull();
  const auto party = game ? game->party : nullptr;
  // A party without members counts as no party. In a party led by someone else, or for a name that
  // is already a member, no item is added.
  if (!party || party->IsEmpty()) {
    // Carries the same action as the invitation below; the two differ in their label, and
    // RunContactAction sends the same request for both.
    items.emplace_back(PartyInviteItem, outsideLabel);
  } else if (party->IsLeader() && !party->HasMember(name)) {
    items.emplace_back(PartyInviteItem, Caption::inviteToParty);
  }
}

// Throws for a row outside the list; ShowShownRowMenu catches that and opens no menu.
ContactListWindow::MenuItems ContactListWindow::FriendMenu(int32_t row) const {
  MenuItems items;
  const auto& entry = friends.at(static_cast<size_t>(row));
  if (entry->status == InvitedStatus) {
    items.emplace_back(AcceptFriendItem, Caption::acceptFriendRequest);
    // Declining an invitation is the same removal as dropping a friend, under another label. A
    // status other than InvitedStatus, 0 or 1 gets no removal item.
    items.emplace_back(RemoveItem, Caption::disagree);
  } else if (entry->status == 0 || entry->status == 1) {
    items.emplace_back(RemoveItem, Caption::removeFriend);
  }
  AddPartyItem(items, entry->name, Caption::partyMenuItem);
  items.emplace_back(MailItem, Caption::sendMailMenuItem);
  items.emplace_back(PrivateChatItem, Caption::privateChat);
  items.emplace_back(ViewInfoItem, Caption::viewInfo);
  items.emplace_back(TeleportItem, Caption::quickTeleport);
  return items;
}

ContactListWindow::MenuItems ContactListWindow::EnemyMenu(int32_t row) const {
  MenuItems items;
  const auto& entry = enemies.at(static_cast<size_t>(row));
  items.emplace_back(RemoveItem, Caption::removeEnemy);
  AddPartyItem(items, entry->name, Caption::party);
  items.emplace_back(MailItem, Caption::sendMailMenuItem);
  items.emplace_back(PrivateChatItem, Caption::privateChat);
  items.emplace_back(ViewInfoItem, Caption::viewInfo);
  items.emplace_back(TeleportItem, Caption::quickTeleport);
  return items;
}

ContactListWindow::MenuItems ContactListWindow::NearbyMenu(int32_t row, const std::u16string& mailLabel,
                                                           const std::u16string& infoLabel) const {
  MenuItems items;
  const auto& other = nearbyChars.at(static_cast<size_t>(row));
  // The player's own row is recognised by pointer, as RebuildNearbyList stored that very object.
  // The empty menu makes ShowRowMenu do nothing.
  if (!other || other == Character::GetInstance()) return items;
  AddPartyItem(items, other->name, Caption::party);
  items.emplace_back(AddFriendItem, Caption::friends);
  items.emplace_back(MailItem, mailLabel);
  items.emplace_back(PrivateChatItem, Caption::privateChat);
  items.emplace_back(ViewInfoItem, infoLabel);
  items.emplace_back(TeleportItem, Caption::quickTeleport);
  return items;
}

int32_t ContactListWindow::PickedRow(const std::any& data) {
  // The pointer form of any_cast gives null for another type instead of throwing. The type must
  // match exactly: a shared_ptr to a base class of OptionList would also end in -1.
  const auto* options = std::any_cast<std::shared_ptr<OptionList>>(&data);
  return options && *options ? (*options)->actionId : -1;
}

bool ContactListWindow::TakeSubTabTap(TabBar& bar, int32_t& last) {
  const int32_t index = bar.tabStrip->selectedIndex;
  // On false, `last` and the selected tab stay as they were.
  if (index < 0 || index >= static_cast<int32_t>(bar.tabs->labels.size())) return false;
  last = index;
  bar.SelectTab(index);
  return true;
}

void ContactListWindow::ShowRowMenu(int32_t row, const MenuItems& items, int32_t x, int32_t y) {
  if (items.empty()) return;
  std::vector<int32_t> values;
  std::vector<std::u16string> labels;
  // Values and labels are parallel: the label at index i belongs to the action at index i, so both
  // are filled in the same pass.
  for (const auto& [action, label] : items) {
    values.push_back(action);
    labels.push_back(label);
  }
  ReplacePopup(SizedEntity::ShowPopupMenu(
      this, x + MenuOffsetX, y, std::make_shared<OptionList>(row, std::move(values), std::move(labels))));
}

void ContactListWindow::ReplacePopup(std::shared_ptr<Popup> next) {
  // The old popup is removed while the slot still owns it, so the raw pointer is valid during the
  // call. A null `next` just empties the slot.
  if (popup && popup != next) RemoveControl(popup.get());
  if (next) AddControl(next);
  popup = std::move(next);
}

void ContactListWindow::ShowShownRowMenu(int32_t x, int32_t y) {
  const ScrollView* view = ShownView();
  // A missing view and a view without a selection both become -1 and end the method.
  const int32_t row = view ? view->selectedIndex : -1;
  if (row < 0) return;
  // The selection can be out of step with a list that has changed since; at() then throws, and the
  // failure is logged instead of a wrong row being read.
  try {
    switch (ShownContacts()) {
      case Contacts::Friends:
        ShowRowMenu(row, FriendMenu(row), x, y);
        break;
      case Contacts::Enemies:
        ShowRowMenu(row, EnemyMenu(row), x, y);
        break;
      case Contacts::Nearby:
        ShowRowMenu(row, NearbyMenu(row, Caption::sendMailMenuItem, Caption::viewInfo), x, y);
        break;
      default:
        break;
    }
  } catch (const std::exception& error) {
    Utils::Println(error, "ContactListWindow.ShowRowMenu");
  }
}

// ---- Actions ---------------------------------------------------------------------

bool ContactListWindow::RunContactAction(int32_t actionId, Contacts list, const std::u16string& name,
                                         bool chatTabFirst) {
  const auto game = GameScreen::GetInstanceOrNull();
  // True means that the action was recognised, not that it succeeded: failures inside Guarded are
  // logged and true is still returned.
  switch (actionId) {
    case RemoveItem:
      Guarded("ContactListWindow.Remove", [&] {
        // For a list other than friends or enemies neither line applies, and nothing is sent.
        if (list == Contacts::Friends) GameService::RemoveFriend(name);
        if (list == Contacts::Enemies) GameService::RemoveEnemy(name);
      });
      return true;
    case MailItem:
      Guarded("ContactListWindow.Mail", [&] { GameScreen::OpenSendMailWindow(name); });
      return true;
    case PrivateChatItem:
      // One guard covers the whole sequence, so a step that throws skips those after it. With
      // `chatTabFirst` false, a failed opening therefore leaves the selected tab unchanged.
      Guarded("ContactListWindow.PrivateChat", [&] {
        isTabHeaderVisible = true;
        ResetChannelTabIntro();
        if (chatTabFirst) SelectTab(GetLastTabIndex());
        if (game) game->OpenPrivateChat(name, *this);
        if (!chatTabFirst) SelectTab(GetLastTabIndex());
      });
      return true;
    case ViewInfoItem:
      GameScreen::SendViewCharInfo(name);
      return true;
    case PartyInviteItem:
      GameScreen::SendPartyInvite(name);
      return true;
    case AddFriendItem:
      GameScreen::SendAddFriend(name);
      return true;
    case PlayerRequestItem:
      GameScreen::SendPlayerRequest54(name);
      return true;
    case TeleportItem:
      GameScreen::SendTeleportToPlayer(name);
      return true;
    default:
      // AcceptFriendItem has no case above and ends here too, so the caller sees it as not
      // handled.
      return false;
  }
}

void ContactListWindow::RemoveEntry(Contacts list, int32_t row) {
  // The name is looked up in the shown list, while `list` merely picks the request; the two have
  // to be the same list, or the name of another player is sent.
  const std::u16string name = GetEntryName(row);
  Guarded("ContactListWindow.RemoveEntry", [&] {
    if (list == Contacts::Friends) GameService::RemoveFriend(name);
    if (list == Contacts::Enemies) GameService::RemoveEnemy(name);
  });
}

void ContactListWindow::DeleteSelected(Contacts list) {
  if (list != Contacts::Friends && list != Contacts::Enemies) return;
  // A copy, so the loop keeps its boxes even if the member vectors are refilled meanwhile.
  const auto boxes = rowCheckBoxes[ListIndex(list)];
  bool any = false;
  for (size_t r = 0; r < boxes.size(); ++r) {
    if (!boxes[r] || !boxes[r]->isChecked) continue;
    any = true;
    // Asks for the removal without erasing the row here. With rows 0 and 2 ticked, row 2 is thus
    // not shifted by the request for row 0.
    RemoveEntry(list, static_cast<int32_t>(r));
  }
  if (!any) Toast(Caption::nothingSelected, Red);
}

void ContactListWindow::DeleteInvitations() {
  int32_t count = 0;
  // Walks the filtered list: while the online-only filter is in effect, invitations from offline
  // players are not in it and are not counted.
  for (size_t r = 0; r < friends.size(); ++r) {
    if (!friends[r] || friends[r]->status != InvitedStatus) continue;
    // Counted before the request, so the total is the number of requests tried, including failed
    // ones. Without invitations the message reports 0.
    ++count;
    const std::u16string name = friends[r]->name;
    Guarded("ContactListWindow.DeleteInvitations", [&] { GameService::RemoveFriend(name); });
  }
  Toast(TextUtils::ReplaceAll(Caption::deletedFriendInvitesFormat, u"#", DecimalParser::ToText(count)),
        White);
}

// Changes the tick alone; nothing is sent until DeleteSelected reads it. A row without a box is
// ignored, as can happen with a tap from before the list shrank.
void ContactListWindow::ToggleRowBox(Contacts list, int32_t row) {
  if (list != Contacts::Friends && list != Contacts::Enemies) return;
  auto& boxes = rowCheckBoxes[ListIndex(list)];
  if (row < 0 || static_cast<size_t>(row) >= boxes.size() || !boxes[static_cast<size_t>(row)]) return;
  auto& box = *boxes[static_cast<size_t>(row)];
  box.isChecked = !box.isChecked;
}

// Meant for Friends and Enemies: another value would pair the enemies' view with the friends'
// boxes.
void ContactListWindow::AddRowBoxRegions(std::vector<TouchRegion>& regions, Contacts list) {
  ScrollView* view = list == Contacts::Friends ? friendsView.get() : enemiesView.get();
  if (!view) return;
  const size_t index = ListIndex(list);
  const auto& boxes = rowCheckBoxes[index];
  const auto& views = checkBoxViews[index];
  for (size_t r = 0; r < boxes.size() && r < views.size(); ++r) {
    const auto& box = *boxes[r];
    const int32_t x = view->cx + box.cx;
    // Turns a content position into a screen position. With the view at 50 and scrolled by 30, the
    // box of row 3 (cy 65) lies at 85, while that of row 0 (cy 2) lies at 22, above the view, and
    // gets no region.
    const int32_t y = view->cy + box.cy - view->scrollOffset;
    const bool inside = x >= view->cx && y >= view->cy && x + box.width <= view->cx + view->width &&
                        y + box.height <= view->cy + view->height;
    if (!inside) continue;
    // The nested views are created at 0, 0 and are placed here, before CreateRegion, so that the
    // region matches the current scroll offset.
    views[r]->SetXY(x, y);
    // The row is encoded in the action: row 5 sends 8005. The range up to LastRowBoxAction holds
    // rows 0 to 999.
    regions.push_back(views[r]->CreateRegion(FirstRowBoxAction + static_cast<int32_t>(r), this));
  }
}

}  // namespace Nuvero::Game
