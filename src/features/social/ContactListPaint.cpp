/*
 * Draws the contact window's lists: rows of friends or enemies with check boxes, and rows for
 * player characters in a one-line or a three-line form. RowOf gathers what a row needs from a
 * Character, and PaintPlayerRow or PaintFullPlayerRow turns that into frame, avatar and text with
 * the help of ClassName and IsShifted. PaintContactRows and PaintCount move the graphics origin
 * and restore it at the end, while player rows are drawn from whatever origin the caller has set.
 */
#include <exception>

#include "core/DecimalParser.h"
#include "core/Utils.h"
#include "data/Caption.h"
#include "data/DataCenter.h"
#include "data/DataIconChar.h"
#include "data/DataNameChar.h"
#include "data/Friend.h"
#include "data/GameTable.h"
#include "features/social/ContactListWindow.h"
#include "render/GameFont.h"
#include "render/Graphics.h"
#include "render/IconManager.h"
#include "render/ResourceUtils.h"
#include "ui/CheckBox.h"
#include "ui/ScrollView.h"
#include "world/Character.h"

namespace Nuvero::Game {

using Localization::Caption;

namespace {

constexpr int32_t White = -1;
constexpr int32_t Black = static_cast<int32_t>(0xFF000000u);
// -2560 is 0xFFFFF600 as a signed 32-bit value, an opaque yellow.
constexpr int32_t Yellow = -2560;
constexpr int32_t FriendNameColor = static_cast<int32_t>(0xFFD0D9DEu);
constexpr int32_t ContactSelectionColor = 0xC8722A;
constexpr int32_t PlayerSelectionColor = static_cast<int32_t>(0xFFC8722Au);
constexpr int32_t OnlineIconId = 302;
constexpr int32_t PendingIconId = 303;
constexpr int32_t OfflineIconId = 304;
constexpr int32_t TopLeft = 20;
constexpr int32_t PanelFill = 4;
constexpr int32_t PanelCorner = 55;
constexpr int32_t PanelEdge = 56;
constexpr int32_t PagePanelX = 3;
constexpr int32_t PageOriginX = 4;
constexpr int32_t CountRise = 13;
constexpr int32_t PopulationX = 10;
constexpr int32_t PopulationRise = 10;
constexpr int32_t ScrollBarOffsetX = -17;
constexpr int32_t ScrollBarOffsetY = -40;

}  // namespace

void ContactListWindow::PaintListPanel(Graphics& g, int32_t top, int32_t heightTrim) {
  PaintFrame(g, PagePanelX, GetContentTop() + top, width - 7, GetContentHeight() - heightTrim, PanelFill,
             PanelCorner, PanelEdge);
}

// Friends and enemies share the row layout. The list argument picks the view, the row data and the
// check boxes, which sit at index 0 for friends and 1 for enemies.
void ContactListWindow::PaintContactRows(Graphics& g, Contacts list) {
  ScrollView* view = list == Contacts::Friends ? friendsView.get() : enemiesView.get();
  if (!view) return;
  const int32_t originX = g.translateX, originY = g.translateY;
  const auto& boxes = rowCheckBoxes[list == Contacts::Enemies ? 1 : 0];
  const size_t count = list == Contacts::Friends ? friends.size() : enemies.size();
  BeginScrollView(g, *view);
  for (size_t i = 0; i < count; ++i) {
    const auto r = static_cast<int32_t>(i);
    if (!view->IsItemVisible(r)) continue;
    // A row that throws is abandoned and the loop goes on, so EndScrollView is still reached. A
    // log entry is written for friend rows only.
    try {
      const int32_t y = r * ContactRowHeight;
      if (r == view->selectedIndex) {
        g.SetColor(ContactSelectionColor);
        g.FillRect(0, y, view->width, ContactRowHeight - 1);
      }
      std::u16string name;
      int32_t icon = 0;
      int32_t color = White;
      if (list == Contacts::Friends) {
        const Friend& entry = *friends.at(i);
        // Being online wins over status. An offline friend with status 1 gets icon 304, and one
        // with another status gets 303.
        icon = entry.isOnline ? OnlineIconId : entry.status == 1 ? OfflineIconId : PendingIconId;
        name = entry.status == InvitedStatus ? entry.name + Caption::inviteFriendSuffix : entry.name;
        color = FriendNameColor;
      } else {
        const Enemy& entry = *enemies.at(i);
        icon = entry.isOnline ? OnlineIconId : OfflineIconId;
        name = entry.name;
      }
      IconManager::DrawClientIcon(g, icon, 0, 22, y + 6, TopLeft);
      // A pressed name moves one pixel right and one up.
      const bool pressed = r == view->pressedIndex;
      GameFont::DrawString(GameFont::regular, g, name, pressed ? 35 : 34, y + (pressed ? 10 : 11), 0, color,
                           Black);
      // There may be fewer boxes than rows, or null ones. A box is painted from its own position,
      // so the translation is put back before the next row.
      if (i < boxes.size() && boxes[i]) {
        const int32_t rowX = g.translateX, rowY = g.translateY;
        g.Translate(boxes[i]->cx, boxes[i]->cy);
        boxes[i]->Paint(g);
        TranslateTo(g, rowX, rowY);
      }
    } catch (const std::exception& error) {
      if (list == Contacts::Friends) Utils::Println(error, "ContactListWindow.PaintContactRows");
    }
  }
  EndScrollView(g);
  TranslateTo(g, originX, originY);
}

void ContactListWindow::PaintCount(Graphics& g, Contacts list, int32_t x) {
  const int32_t originX = g.translateX, originY = g.translateY;
  // The count and the scroll bar are both placed from this shifted origin, so the restore has to
  // come after the two of them.
  g.Translate(PageOriginX, GetContentTop());
  const int32_t count = list == Contacts::Friends   ? static_cast<int32_t>(friends.size())
                        : list == Contacts::Enemies ? static_cast<int32_t>(enemies.size())
                                                    : 0;
  GameFont::DrawString(GameFont::regular, g, Caption::quantityPrefix + DecimalParser::ToText(count), x,
                       GetContentHeight() - CountRise, 0, White);
  if (ScrollView* view = list == Contacts::Friends ? friendsView.get() : enemiesView.get())
    view->PaintScrollBar(g, ScrollBarOffsetX, ScrollBarOffsetY);
  TranslateTo(g, originX, originY);
}

// Works without a translation of its own, so the page origin is added by hand: x is 4 + 10 = 14.
void ContactListWindow::PaintPopulation(Graphics& g) {
  GameFont::DrawString(
      GameFont::regular, g,
      Caption::populationPrefix + DecimalParser::ToText(static_cast<int64_t>(nearbyChars.size())),
      PageOriginX + PopulationX, GetContentTop() + GetContentHeight() - PopulationRise, 0, White);
}

ContactListWindow::PlayerRowData ContactListWindow::RowOf(const Character& character) {
  PlayerRowData row;
  const auto icon = GameTable::Find(DataCenter::GetInstance().avatarIcons, character.idChar);
  // -1 marks a character with no avatar entry; the row painters then draw no icon.
  row.avatarIconId = icon ? icon->idIcon : -1;
  row.name = character.name;
  row.level = character.Level();
  row.idClass = character.idClass;
  return row;
}

// An unknown class gives empty text, so the row still shows its label.
std::u16string ContactListWindow::ClassName(int8_t idClass) {
  const auto entry = GameTable::Find(DataCenter::GetInstance().charClassNames, idClass);
  return entry ? entry->name : u"";
}

// Label indexes do not follow the order of the text: 3 goes with the name, 5 with the level and 4
// with the class.
std::u16string ContactListWindow::Summary(const PlayerRowData& row) {
  const auto& labels = Caption::partyPanelLabels;
  return labels.at(3) + u" " + row.name + u", " + labels.at(5) + u" " + DecimalParser::ToText(row.level) +
         u", " + labels.at(4) + u" " + ClassName(row.idClass);
}

// The player's own row, recognised by name, does not react to a press. With no player character,
// any pressed row shifts.
bool ContactListWindow::IsShifted(const ScrollView& view, int32_t r, const std::u16string& name) const {
  const auto own = Character::GetInstance();
  return r == view.pressedIndex && !(own && own->name == name);
}

// Painted back to front: selection, frame, avatar, then one line of text. Callers choose
// selectionTrim and summaryY to suit their row height; a larger trim makes the selection shorter.
void ContactListWindow::PaintPlayerRow(Graphics& g, const ScrollView& view, int32_t r,
                                       const PlayerRowData& row, int32_t selectionTrim, int32_t summaryY) {
  const int32_t h = view.itemSize;
  const int32_t y = r * h;
  const bool selected = r == view.selectedIndex;
  if (selected) {
    g.SetColor(PlayerSelectionColor);
    g.FillRect(1, y + 1, view.width - 2, h - selectionTrim);
  }
  PaintFrame(g, 0, y, view.width, h - 2, -13, 84, 5, 1, 1);
  if (row.avatarIconId >= 0)
    ResourceUtils::DrawClientIconScaled(g, row.avatarIconId, 0, 6, y + 3, 40, TopLeft);
  const bool shifted = IsShifted(view, r, row.name);
  GameFont::DrawString(GameFont::regular, g, Summary(row), shifted ? 26 : 25,
                       y + summaryY + (shifted ? 1 : 0), 0, selected ? Yellow : White);
}

void ContactListWindow::PaintFullPlayerRow(Graphics& g, const ScrollView& view, int32_t r,
                                           const PlayerRowData& row) {
  const int32_t h = view.itemSize;
  const int32_t y = r * h;
  const bool selected = r == view.selectedIndex;
  if (selected) {
    g.SetColor(PlayerSelectionColor);
    g.FillRect(1, y + 1, view.width - 2, h - 2);
  }
  PaintFrame(g, 0, y, view.width, h - 2, -13, 84, 5, 1, 1);
  if (row.avatarIconId >= 0)
    ResourceUtils::DrawClientIconScaled(g, row.avatarIconId, 0, 10, y + 5, 83, TopLeft);
  const bool shifted = IsShifted(view, r, row.name);
  const auto& labels = Caption::partyPanelLabels;
  const std::u16string lines[] = {labels.at(3) + u" " + row.name,
                                  labels.at(5) + u" " + DecimalParser::ToText(row.level),
                                  labels.at(4) + u" " + ClassName(row.idClass)};
  const int32_t x = shifted ? 47 : 46;
  // Three lines follow, 10 apart. For row 2 with height 50, y is 100 and they land at 110, 120 and
  // 130, or one lower and one to the right when shifted.
  const int32_t top = y + 10 + (shifted ? 1 : 0);
  for (int32_t i = 0; i < 3; ++i) {
    GameFont::DrawString(GameFont::regular, g, lines[i], x, top + 10 * i, 0, selected ? Yellow : White);
  }
}

}  // namespace Nuvero::Game
