/*
 * Fills the group and contacts pages of the party window. The group page picks the members, found
 * parties or nearby players by the selected sub-tab and hands the view to the matching row method,
 * while the contacts page leaves its rows and footer to shared helpers. Build creates the nodes
 * once, with row pools placed under the scroll area's content, and Refresh encloses the row work
 * in the pool's Begin and End. In the group page's lists, an entry that can't be read leaves an
 * empty row in its place, so the rows below it don't move.
 */
#include "features/social/views/UguiPartyWindowView.h"

#include <exception>
#include <stdexcept>

#include "data/Party.h"
#include "game/GameScreen.h"
#include "ui/ScrollView.h"
#include "views/UguiDraw.h"
#include "world/Character.h"

namespace Nuvero::Game {

using Localization::Caption;

namespace {

constexpr int32_t RegularFont = 0;

// A plain function, so that its address can be given to the row pool, which needs a way to make a
// row from a parent and a name.
std::unique_ptr<UguiSocialPlayerRow> NewPlayerRow(UguiSocialRow::Node* parent, const std::string& name) {
  return std::make_unique<UguiSocialPlayerRow>(parent, name);
}

std::unique_ptr<UguiSocialContactRow> NewContactRow(UguiSocialRow::Node* parent, const std::string& name) {
  return std::make_unique<UguiSocialContactRow>(parent, name);
}

}  // namespace

// ---- UguiPartyGroupPage ---------------------------------------------------------------

void UguiPartyGroupPage::Build(Node* page) {
  partyTabs = UguiTabBar::Create(page, "partyTabs");
  panel = std::make_unique<UguiSocialFrame>(page, "panel");
  list = UguiScrollArea::Create(page, "list");
  rows = std::make_unique<UguiSocialRowPool<UguiSocialPlayerRow>>(list->Content(), "rows", &NewPlayerRow);
  population = std::make_unique<UguiSocialText>(page, "population", RegularFont, UguiDraw::AlignLeft);
}

void UguiPartyGroupPage::Refresh(PartyWindow& window) {
  partyTabs->Refresh(window.PartyTabs().get());
  const int32_t top = window.GetContentTop();
  const int32_t height = window.GetContentHeight();
  panel->Panel(PanelX, top + PanelTopOffset, window.width - PanelWidthTrim, height - PanelHeightTrim,
               PanelFillIconId);
  const int32_t sub = window.SelectedPartyTab();
  // Any sub-tab other than the two named lists falls through to the members. The chosen view may
  // be null, in which case the page shows no rows.
  ScrollView* view = sub == FoundPartiesList ? window.foundPartiesView.get()
                     : sub == NearbyList     ? window.nearbyView.get()
                                             : window.membersView.get();
  list->Refresh(view);
  rows->Begin();
  if (view != nullptr) {
    if (sub == FoundPartiesList) {
      FoundPartyRows(window, *view);
    } else if (sub == NearbyList) {
      NearbyRows(window, *view);
    } else {
      MemberRows(*view, window.width);
    }
  }
  rows->End();
  // Setting the text only for the nearby list is enough, since Begin and End take care of the
  // other two. The number is the size of the whole list, not of the rows in view: with 12 players
  // nearby and 5 visible it says 12.
  population->Begin();
  if (sub == NearbyList) {
    population->Set(UguiSocialFormat::Prefixed(populationText, Caption::populationPrefix,
                                               static_cast<int64_t>(window.nearbyChars.size())),
                    PopulationX, top + height - PopulationRise, UguiSocialFormat::White);
  }
  population->End();
}

// Unlike the other two lists, the members come from the game screen's party and not from the
// window. Without a game or a party no row is claimed.
void UguiPartyGroupPage::MemberRows(const ScrollView& view, int32_t windowWidth) {
  const auto game = GameScreen::GetInstanceOrNull();
  const auto party = game ? game->party : nullptr;
  if (!party) return;
  for (size_t i = 0; i < party->members.size(); ++i) {
    const auto r = static_cast<int32_t>(i);
    if (!view.IsItemVisible(r)) continue;
    // The position follows the list index, so row 3 with items 40 high stands at 120 even if the
    // rows above it are out of view and claimed nothing.
    UguiSocialPlayerRow& row = rows->Next(0, r * view.itemSize);
    row.Begin();
    try {
      const auto& entry = party->members.at(i);
      // An empty entry is turned into an exception so that it ends in the same handler as a failed
      // at(). The row has been claimed by then and keeps its place.
      if (!entry) throw std::out_of_range("no member in that row");
      const MemberInfo& member = *entry;
      UguiSocialPlayers::Background(row, view, r, UguiSocialPlayers::SelectionHeightTrim);
      UguiSocialPlayers::Avatar(row, member.GetAvatarIconId(), UguiSocialPlayers::AvatarX,
                                UguiSocialPlayers::AvatarY, UguiSocialPlayers::AvatarPercent);
      UguiSocialPlayers::Summary(row, view, r, member.name, member.level, member.idClass, SummaryY);
      // The first member is taken as the leader, as FoundPartyRows does with members.front().
      if (r == 0) UguiSocialPlayers::LeaderMark(row, windowWidth);
    } catch (const std::exception&) {
      // A member that went away shows an empty row.
      row.Begin();
    }
    // Closes the row on both paths. After a failure, the second Begin has unclaimed whatever was
    // set, so a half-filled row isn't left showing.
    row.End();
  }
}

void UguiPartyGroupPage::FoundPartyRows(PartyWindow& window, const ScrollView& view) {
  for (size_t i = 0; i < window.foundParties.size(); ++i) {
    const auto r = static_cast<int32_t>(i);
    if (!view.IsItemVisible(r)) continue;
    UguiSocialPlayerRow& row = rows->Next(0, r * view.itemSize);
    row.Begin();
    try {
      const auto& party = window.foundParties.at(i);
      // The order of the checks matters: the party must exist before its members are read, and
      // front() may not be called on an empty list.
      if (!party || party->members.empty() || !party->members.front())
        throw std::out_of_range("no leader in that row");
      const Party& found = *party;
      const MemberInfo& leader = *found.members.front();
      UguiSocialPlayers::Background(row, view, r, UguiSocialPlayers::SelectionHeightTrim);
      UguiSocialPlayers::Avatar(row, leader.GetAvatarIconId(), UguiSocialPlayers::AvatarX,
                                UguiSocialPlayers::AvatarY, UguiSocialPlayers::AvatarPercent);
      UguiSocialPlayers::Summary(row, view, r, leader.name, leader.level, leader.idClass, SummaryY);
      // The size shown is the party's own memberCount, not the length of its members list.
      // IsShifted gets the same view, row and name as Summary, so the size can follow the shift of
      // the row's text.
      UguiSocialPlayers::PartySize(row, found.IsFull(), found.memberCount, found.isLocked,
                                   UguiSocialPlayers::IsShifted(view, r, leader.name), window.width);
    } catch (const std::exception&) {
      // A party that went away shows an empty row.
      row.Begin();
    }
    row.End();
  }
}

// Works like the other two row methods, but reads Character objects, so the level comes from a
// call and the avatar icon from a helper.
void UguiPartyGroupPage::NearbyRows(PartyWindow& window, const ScrollView& view) {
  for (size_t i = 0; i < window.nearbyChars.size(); ++i) {
    const auto r = static_cast<int32_t>(i);
    if (!view.IsItemVisible(r)) continue;
    UguiSocialPlayerRow& row = rows->Next(0, r * view.itemSize);
    row.Begin();
    try {
      const auto& entry = window.nearbyChars.at(i);
      if (!entry) throw std::out_of_range("no player in that row");
      const Character& player = *entry;
      UguiSocialPlayers::Background(row, view, r, UguiSocialPlayers::SelectionHeightTrim);
      UguiSocialPlayers::Avatar(row, UguiSocialPlayers::AvatarIconOf(player), UguiSocialPlayers::AvatarX,
                                UguiSocialPlayers::AvatarY, UguiSocialPlayers::AvatarPercent);
      UguiSocialPlayers::Summary(row, view, r, player.name, player.Level(), player.idClass, SummaryY);
    } catch (const std::exception&) {
      // A player that went away shows an empty row.
      row.Begin();
    }
    row.End();
  }
}

// ---- UguiPartyContactsPage ------------------------------------------------------------

void UguiPartyContactsPage::Build(Node* page) {
  panel = std::make_unique<UguiSocialFrame>(page, "panel");
  list = UguiScrollArea::Create(page, "list");
  rows = std::make_unique<UguiSocialRowPool<UguiSocialContactRow>>(list->Content(), "rows", &NewContactRow);
  // The count and scroll bar are children of this group, so Refresh moves both with one call. Its
  // y starts at 0 because the content top is known only once a window is given.
  footer = UguiDraw::Group(page, "footer", OriginX, 0);
  count = std::make_unique<UguiSocialText>(footer, "count", RegularFont, UguiDraw::AlignLeft);
  scrollBar = UguiScrollBar::Create(footer, "scrollBar");
}

void UguiPartyContactsPage::Refresh(PartyWindow& window) {
  const int32_t top = window.GetContentTop();
  panel->Panel(PanelX, top, window.width - PanelWidthTrim, window.GetContentHeight() - PanelHeightTrim,
               PanelFillIconId);
  // Every tab other than the enemies tab is treated as friends, and the view and the contact kind
  // passed on below must both follow this one flag.
  const bool enemies = window.GetSelectedTab() == EnemiesTab;
  ScrollView* view = enemies ? window.enemiesView.get() : window.friendsView.get();
  list->Refresh(view);
  rows->Begin();
  // Rows takes the view by reference, so a null view has to be kept out here. Footer takes the
  // pointer and is called either way.
  if (view != nullptr) {
    UguiSocialContacts::Rows(
        *rows, window, enemies ? ContactListWindow::Contacts::Enemies : ContactListWindow::Contacts::Friends,
        *view);
  }
  rows->End();
  // Repeated on each refresh so that the footer follows the content top.
  UguiDraw::MoveGroup(footer, OriginX, top);
  UguiSocialContacts::Footer(*count, countText, *scrollBar, window, view, CountX);
}

}  // namespace Nuvero::Game
