/*
 * Runs the window that shows friends, enemies and nearby players behind one sub-tab bar on a
 * single main tab. ShownContacts translates the selected sub-tab into a list, and the touch,
 * click, menu and paint code all go by it, so a new sub-tab has to be added there first. A tap on
 * a row opens a menu, and the pick returns through OnAction with its row number. The compact view
 * box decides the place and row height of the nearby list, so that list must be rebuilt whenever
 * the box changes.
 */
#include "features/social/RelationshipWindow.h"

#include <exception>

#include "core/Utils.h"
#include "data/Caption.h"
#include "data/Friend.h"
#include "data/GameSettings.h"
#include "net/GameService.h"
#include "render/Graphics.h"
#include "ui/Button.h"
#include "ui/CheckBox.h"
#include "ui/OptionList.h"
#include "ui/ScrollView.h"
#include "ui/TabBar.h"
#include "world/Character.h"

namespace Nuvero::Game {

using Localization::Caption;

namespace {

constexpr ContactListWindow::ListPlace ContactsPlace{8, 59, 282, 126, ContactListWindow::ContactRowHeight};
constexpr ContactListWindow::ListPlace CompactNearbyPlace{8, 55, 282, 132,
                                                          ContactListWindow::PlayerRowHeight};
// Full rows are taller than compact ones, so the nearby list needs a place of its own for each
// mode.
constexpr ContactListWindow::ListPlace FullNearbyPlace{8, 59, 282, 126,
                                                       ContactListWindow::FullPlayerRowHeight};
constexpr int32_t SubTabWidth = 66;
constexpr int32_t FriendCountX = 112;
constexpr int32_t EnemyCountX = 97;

// The sub-tabs are named after the lists they show: friends, enemies, nearby players.
std::vector<std::u16string> SubTabLabels() {
  // Index 0 of relationshipTabs is skipped, as this window has no party page. at() throws if a
  // caption is missing.
  return {Caption::relationshipTabs.at(1), Caption::relationshipTabs.at(2), Caption::partyTabs.at(2)};
}

std::shared_ptr<Button> DeleteButton(UiContainer* owner, int32_t x, const std::u16string& text,
                                     int32_t action) {
  auto button = std::make_shared<Button>(x, 193, 0, 0, text, owner, action, 7);
  button->SetSize(60, 20);
  return button;
}

}  // namespace

// The second argument is accepted but has no effect.
RelationshipWindow::RelationshipWindow(MainScreen* ownerScreen, int32_t)
    : ContactListWindow(ownerScreen, 0, {Caption::relationships},
                        Layout{ContactsPlace, ContactsPlace, CompactNearbyPlace}) {
  // Filled before the bar is built, since the option list takes its labels from here.
  relationTabLabels = SubTabLabels();
  relationTabs = std::make_shared<TabBar>(std::make_shared<OptionList>(SubTabAction, relationTabLabels), 4,
                                          GetContentTop(), width - 8, 23, SubTabWidth, this);
  CreateOnlineBoxes(34, 9, 196);
  relationTabs->AddTabControl(onlineFriendsCheckBox, FriendsSubTab);
  // The same button is added to two sub-tabs; the list it acts on is looked up when it is tapped.
  auto deleteSelected = DeleteButton(this, 230, Caption::deleteSelected, DeleteSelectedAction);
  relationTabs->AddTabControl(deleteSelected, FriendsSubTab);
  relationTabs->AddTabControl(deleteSelected, EnemiesSubTab);
  relationTabs->AddTabControl(DeleteButton(this, 166, Caption::deleteInvitations, DeleteInvitationsAction),
                              FriendsSubTab);
  relationTabs->AddTabControl(std::make_shared<Button>(9, 194, 0, 0, u"", this, AddFriendButtonAction, 65),
                              FriendsSubTab);
  relationTabs->AddTabControl(onlineEnemiesCheckBox, EnemiesSubTab);
  compactViewCheckBox = std::make_shared<CheckBox>(59, 196, Caption::compactView, this, CompactViewAction);
  // The stored choice must be in the box before RebuildNearbyList runs, because NearbyPlace
  // depends on it.
  compactViewCheckBox->isChecked = GameSettings::GetInstance().ReadBoolean(CompactViewSetting);
  relationTabs->AddTabControl(compactViewCheckBox, NearbySubTab);
  RebuildFriendList();
  RebuildEnemyList();
  RebuildNearbyList();
  // Done once all sub-tab controls are registered, so that none is left out of the main tab's
  // list.
  relationTabs->CollectTabControls(GetTabControls(RelationTab));
  SelectTab(RelationTab);
}

ContactListWindow::ListPlace RelationshipWindow::NearbyPlace() const {
  return IsCompactView() ? CompactNearbyPlace : FullNearbyPlace;
}

// Counts as off while the box does not exist yet, which makes the call possible at any point of
// construction.
bool RelationshipWindow::IsCompactView() const {
  return compactViewCheckBox && compactViewCheckBox->isChecked;
}

// Friends is the answer until the bar and its option list are there.
int32_t RelationshipWindow::SelectedRelationTab() const {
  return relationTabs && relationTabs->tabs ? relationTabs->tabs->selectedIndex : FriendsSubTab;
}

ContactListWindow::Contacts RelationshipWindow::ShownContacts() const {
  switch (SelectedRelationTab()) {
    case FriendsSubTab:
      return Contacts::Friends;
    case EnemiesSubTab:
      return Contacts::Enemies;
    case NearbySubTab:
      return Contacts::Nearby;
    default:
      return Contacts::None;
  }
}

std::u16string RelationshipWindow::GetEntryName(int32_t row) const {
  // Friends and enemies are left to the base class; only nearby rows are looked up here. A row of
  // -1 becomes a huge index, so at() throws and the result is an empty name.
  if (ShownContacts() != Contacts::Nearby) return ContactListWindow::GetEntryName(row);
  try {
    return nearbyChars.at(static_cast<size_t>(row))->name;
  } catch (const std::exception& error) {
    Utils::Println(error, "RelationshipWindow.GetEntryName");
    return u"";
  }
}

void RelationshipWindow::SelectTab(int32_t tabIndex) {
  ChatTabWindow::SelectTab(tabIndex);
  // lastRelationTab brings back the sub-tab that was in use before. The check on relationTabs
  // covers calls made before the bar is built.
  if (relationTabs && tabIndex == RelationTab) relationTabs->SelectTab(lastRelationTab);
}

void RelationshipWindow::Update() {
  ChatTabWindow::Update();
  if (GetSelectedTab() != RelationTab || !relationTabs) return;
  relationTabs->Update();
  // Only the list in view is moved on; the hidden ones stand still until their sub-tab is
  // selected.
  if (ScrollView* view = ShownView()) view->UpdateScroll();
  for (const auto& views : checkBoxViews) {
    for (const auto& view : views) view->UpdateScroll();
  }
}

void RelationshipWindow::CreateTouchRegions(std::vector<TouchRegion>& regions) {
  ChatTabWindow::CreateTouchRegions(regions);
  if (GetSelectedTab() != RelationTab) return;
  // Nearby players cannot be ticked, so their rows get no check box regions.
  if (ShownContacts() != Contacts::Nearby) AddRowBoxRegions(regions, ShownContacts());
  regions.push_back(relationTabs->CreateTouchRegion());
  if (ScrollView* view = ShownView()) regions.push_back(view->CreateRegion(RowAction, this));
}

void RelationshipWindow::OnClick(const TouchRegion& region, int32_t x, int32_t y) {
  ChatTabWindow::OnClick(region, x, y);
  const int32_t id = region.actionId;
  // Ids from the row boxes form one block, and the offset from its start is passed on as the row.
  if (id >= FirstRowBoxAction && id <= LastRowBoxAction) {
    ToggleRowBox(ShownContacts(), id - FirstRowBoxAction);
    return;
  }
  if (GetSelectedTab() != RelationTab) return;
  switch (id) {
    case SubTabAction:
      // Unlike the party window, nothing has to be requested after a change of sub-tab, so the
      // result is not used.
      TakeSubTabTap(*relationTabs, lastRelationTab);
      break;
    case RowAction:
      ShowShownRowMenu(x, y);
      break;
    case AddFriendButtonAction:
      OpenAddFriendDialog();
      break;
    case DeleteSelectedAction:
      DeleteSelected(ShownContacts());
      break;
    case DeleteInvitationsAction:
      // Only the friends list holds invitations, so the id is ignored on the other sub-tabs.
      if (ShownContacts() == Contacts::Friends) DeleteInvitations();
      break;
    default:
      break;
  }
}

void RelationshipWindow::OnAction(int32_t actionId, std::any data, UiComponent* sender) {
  ChatTabWindow::OnAction(actionId, data, sender);
  if (GetSelectedTab() != RelationTab) return;
  const int32_t row = PickedRow(data);
  try {
    switch (actionId) {
      case OnlineOnlyAction:
        // Both lists are rebuilt, so the handler need not know which of the two online boxes was
        // tapped.
        RebuildFriendList();
        RebuildEnemyList();
        break;
      case CompactViewAction:
        // Saves the box's present state, then rebuilds the list, because the row height and the
        // list's place differ between the two modes.
        GameSettings::GetInstance().WriteBoolean(CompactViewSetting, IsCompactView());
        RebuildNearbyList();
        break;
      case AcceptFriendItem:
        // Accepting applies to a row of the friends list; on another sub-tab the same row number
        // would name someone else.
        if (ShownContacts() == Contacts::Friends)
          GameService::AddFriend(friends.at(static_cast<size_t>(row))->name);
        break;
      default:
        // The name is resolved through GetEntryName, so one call serves all three lists, nearby
        // players included.
        RunContactAction(actionId, ShownContacts(), GetEntryName(row), true);
        break;
    }
  } catch (const std::exception& error) {
    Utils::Println(error, "RelationshipWindow.OnAction");
  }
}

void RelationshipWindow::Paint(Graphics& g) {
  ChatTabWindow::Paint(g);
  if (GetSelectedTab() != RelationTab) return;
  try {
    relationTabs->Paint(g);
    PaintListPanel(g, 22, 48);
    const Contacts shown = ShownContacts();
    if (shown != Contacts::Nearby) {
      PaintContactRows(g, shown);
      // The count starts 15 further left for enemies, at 97 instead of 112.
      PaintCount(g, shown, shown == Contacts::Enemies ? EnemyCountX : FriendCountX);
      // Contact lists are finished here; everything below is for nearby players only.
      return;
    }
    // The scroll area moves the origin, so it is saved for the population line painted after the
    // list.
    const int32_t originX = g.translateX, originY = g.translateY;
    BeginScrollView(g, *nearbyView);
    for (size_t i = 0; i < nearbyChars.size(); ++i) {
      const auto r = static_cast<int32_t>(i);
      if (!nearbyView->IsItemVisible(r)) continue;
      try {
        const auto row = RowOf(*nearbyChars.at(i));
        // Has to agree with the mode the view was built for, since the two painters expect
        // different row heights.
        if (IsCompactView()) {
          PaintPlayerRow(g, *nearbyView, r, row, 2, 10);
        } else {
          PaintFullPlayerRow(g, *nearbyView, r, row);
        }
      } catch (const std::exception&) {
        // A player that went away is left unpainted.
      }
    }
    // Reached even when single rows fail, because the inner handler keeps their exceptions inside
    // the loop.
    EndScrollView(g);
    TranslateTo(g, originX, originY);
    PaintPopulation(g);
  } catch (const std::exception& error) {
    Utils::Println(error, "RelationshipWindow.Paint");
  }
}

}  // namespace Nuvero::Game
