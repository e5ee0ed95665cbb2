/*
 * Paints the window from the lists that the other methods keep up to date, and changes none of
 * them. Paint draws the frame and picks the tab; PaintPartyPage then opens the scroll area, hands
 * over to the painter of the selected sub-tab and puts the origin back. Rows are painted in
 * scrolled coordinates, so the row painters must run between BeginScrollView and EndScrollView.
 * They skip rows out of sight and catch errors row by row, so one bad entry does not cost the
 * whole page.
 */
#include <exception>

#include "core/DecimalParser.h"
#include "core/Utils.h"
#include "data/Caption.h"
#include "data/Party.h"
#include "features/social/PartyWindow.h"
#include "game/GameScreen.h"
#include "render/GameFont.h"
#include "render/Graphics.h"
#include "render/IconManager.h"
#include "ui/ScrollView.h"
#include "ui/TabBar.h"
#include "world/Character.h"

namespace Nuvero::Game {

using Localization::Caption;

namespace {

// Colours are signed 32-bit values with alpha in the top byte. -1 has every bit set, which is
// opaque white; the others need a cast because they exceed the int32_t range.
constexpr int32_t White = -1;
constexpr int32_t Red = static_cast<int32_t>(0xFFFF0000u);
constexpr int32_t LeaderColor = static_cast<int32_t>(0xFF88CC22u);
constexpr int32_t SelectionTrim = 3;
constexpr int32_t SummaryY = 9;
constexpr int32_t SideInset = 26;
constexpr int32_t SideY = 10;
constexpr int32_t LockIconId = 44;
constexpr int32_t LockInset = 44;
constexpr int32_t LockRise = 4;

ContactListWindow::PlayerRowData MemberRow(const MemberInfo& member) {
  return {member.GetAvatarIconId(), member.name, member.level, member.idClass};
}

}  // namespace

void PartyWindow::Paint(Graphics& g) {
  ChatTabWindow::Paint(g);
  // The chat tab is painted by the base class alone.
  if (IsChatTabSelected()) return;
  try {
    switch (GetSelectedTab()) {
      case PartyTab:
        PaintPartyPage(g);
        break;
      case FriendsTab:
      case EnemiesTab:
        PaintListPanel(g, 0, 26);
        PaintContactRows(g, ShownContacts());
        PaintCount(g, ShownContacts(), 112);
        break;
      default:
        break;
    }
  } catch (const std::exception& error) {
    Utils::Println(error, "PartyWindow.Paint");
  }
}

void PartyWindow::PaintPartyPage(Graphics& g) {
  partyTabs->Paint(g);
  PaintListPanel(g, 22, 48);
  ScrollView* view = PartyPageView();
  if (!view) return;
  // Remembered because the scroll area moves the origin; the population line below is placed
  // relative to the window, not to the list.
  const int32_t originX = g.translateX, originY = g.translateY;
  BeginScrollView(g, *view);
  switch (SelectedPartyTab()) {
    case FoundPartiesSubTab:
      PaintFoundParties(g);
      break;
    case NearbySubTab:
      PaintNearbyPlayers(g);
      break;
    default:
      PaintMembers(g);
      break;
  }
  EndScrollView(g);
  TranslateTo(g, originX, originY);
  if (SelectedPartyTab() == NearbySubTab) PaintPopulation(g);
}

void PartyWindow::PaintMembers(Graphics& g) {
  const auto game = GameScreen::GetInstanceOrNull();
  const auto party = game ? game->party : nullptr;
  if (!party) return;
  for (size_t i = 0; i < party->members.size(); ++i) {
    const auto r = static_cast<int32_t>(i);
    if (!membersView->IsItemVisible(r)) continue;
    try {
      PaintPlayerRow(g, *membersView, r, MemberRow(*party->members.at(i)), SelectionTrim, SummaryY);
      // The leader is the first member, so only row 0 carries the label and no row offset has to
      // be added to SideY.
      if (r == 0) {
        GameFont::DrawString(GameFont::regular, g, u"(" + Caption::partyLeader + u")", width - SideInset,
                             SideY, Graphics::AlignRight, LeaderColor);
      }
    } catch (const std::exception&) {
      // A member that went away is left unpainted.
    }
  }
}

void PartyWindow::PaintFoundParties(Graphics& g) {
  for (size_t i = 0; i < foundParties.size(); ++i) {
    const auto r = static_cast<int32_t>(i);
    if (!foundPartiesView->IsItemVisible(r)) continue;
    try {
      const Party& found = *foundParties.at(i);
      // Throws for a party without members, which leaves that row blank and goes on with the next.
      const auto row = MemberRow(*found.members.at(0));
      PaintPlayerRow(g, *foundPartiesView, r, row, SelectionTrim, SummaryY);
      const int32_t y = r * PlayerRowHeight;
      // A party of three reads "(3" followed by the members suffix; a full one shows the fixed
      // caption instead, in red.
      const std::u16string size =
          found.IsFull() ? Caption::fullSuffix
                         : u"(" + DecimalParser::ToText(found.memberCount) + Caption::membersSuffix;
      GameFont::DrawString(GameFont::regular, g, size, width - SideInset, y + SideY, Graphics::AlignRight,
                           found.IsFull() ? Red : White);
      if (found.isLocked) {
        // PaintPlayerRow can draw a row shifted, and the icon follows by one pixel. In row 0 the
        // icon's top is 9 - 4 = 5, or 6 when shifted.
        const int32_t summaryY = y + SummaryY + (IsShifted(*foundPartiesView, r, row.name) ? 1 : 0);
        IconManager::DrawClientIcon(g, LockIconId, 0,
                                    width - LockInset - GameFont::GetWidth(GameFont::regular, size),
                                    summaryY - LockRise, 0);
      }
    } catch (const std::exception&) {
      // A party that went away is left unpainted.
    }
  }
}

void PartyWindow::PaintNearbyPlayers(Graphics& g) {
  for (size_t i = 0; i < nearbyChars.size(); ++i) {
    const auto r = static_cast<int32_t>(i);
    if (!nearbyView->IsItemVisible(r)) continue;
    try {
      PaintPlayerRow(g, *nearbyView, r, RowOf(*nearbyChars.at(i)), SelectionTrim, SummaryY);
    } catch (const std::exception&) {
      // The list changed under the painter: the rest waits for the next frame.
      break;
    }
  }
}

}  // namespace Nuvero::Game
