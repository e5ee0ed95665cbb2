/*
 * Fills the rows that the social windows share. Rows walks a contact list, takes a pooled row for
 * each visible entry and passes it to FillFriend or FillEnemy, which both end in Fill; the
 * UguiSocialPlayers functions each set one portion of a player row and are combined by their
 * callers. A fill stands between a row's Begin and End, and a part that is not set in between
 * stays empty. Composed texts are kept in caches on the row, so they are built again only when
 * their inputs change.
 */
#include "features/social/views/UguiSocialContactRows.h"

#include <exception>

#include "core/DecimalParser.h"
#include "data/Caption.h"
#include "data/DataCenter.h"
#include "data/DataIconChar.h"
#include "data/Friend.h"
#include "data/GameTable.h"
#include "render/GameFont.h"
#include "ui/CheckBox.h"
#include "ui/ScrollView.h"
#include "views/UguiDraw.h"
#include "views/UguiScrollBar.h"
#include "world/Character.h"

namespace Nuvero::Game {

using Localization::Caption;

namespace {

constexpr int32_t RegularFont = 0;

}  // namespace

// ---- UguiSocialContactRow -------------------------------------------------------------

UguiSocialContactRow::UguiSocialContactRow(Node* parent, const std::string& name)
    : UguiSocialRow(parent, name),
      selection(Root(), "selection"),
      status(Root(), "status"),
      nameText(Root(), "name", RegularFont, UguiDraw::AlignLeft),
      check(Root()) {}

// Begin and End have to name the same parts. One added to the row but forgotten here could carry
// over what the previous entry showed.
void UguiSocialContactRow::Begin() {
  selection.Begin();
  status.Begin();
  nameText.Begin();
  check.Begin();
}

void UguiSocialContactRow::End() {
  selection.End();
  status.End();
  nameText.End();
  check.End();
}

// ---- UguiSocialPlayerRow --------------------------------------------------------------

UguiSocialPlayerRow::UguiSocialPlayerRow(Node* parent, const std::string& name)
    : UguiSocialRow(parent, name),
      selection(Root(), "selection"),
      frame(Root(), "frame"),
      avatar(Root(), "avatar"),
      lines{UguiSocialText(Root(), "line0", RegularFont, UguiDraw::AlignLeft),
            UguiSocialText(Root(), "line1", RegularFont, UguiDraw::AlignLeft),
            UguiSocialText(Root(), "line2", RegularFont, UguiDraw::AlignLeft)},
      side(Root(), "side", RegularFont, UguiDraw::AlignRight),
      lock(Root(), "lock") {}

void UguiSocialPlayerRow::Begin() {
  selection.Begin();
  frame.Begin();
  avatar.Begin();
  // All three lines are begun even though a summary row uses only the first, so a row that held
  // three lines before does not keep the other two.
  for (auto& line : lines) line.Begin();
  side.Begin();
  lock.Begin();
}

void UguiSocialPlayerRow::End() {
  selection.End();
  frame.End();
  avatar.End();
  for (auto& line : lines) line.End();
  side.End();
  lock.End();
}

// ---- UguiSocialContacts ---------------------------------------------------------------

void UguiSocialContacts::Fill(UguiSocialContactRow& row, const ScrollView& view, int32_t r, int32_t iconId,
                              const std::u16string& name, int32_t color, CheckBox* box) {
  const int32_t h = view.itemSize;
  // The highlight spans the full width of the view, and RowWidthTrim comes off its height.
  if (r == view.selectedIndex)
    row.Selection().FillRgb(UguiSocialFormat::HighlightRowRgb, 0, 0, view.width, h - RowWidthTrim);
  row.Status().Natural(iconId, 0, StatusIconX, StatusIconY, TopLeft);
  // Pressed and selected are separate states: a press moves the name, while selection adds the
  // highlight. The text colour depends on neither and is the caller's choice.
  const bool pressed = r == view.pressedIndex;
  row.Name().Set(name, pressed ? PressedNameX : NameX, pressed ? PressedNameY : NameY, color);
  // The box's position counts from the top of the list, but the row already stands at r * h, so
  // that offset is taken off again. With rows 25 high, a box at 80 in row 3 is drawn at 5 within
  // its row.
  if (box != nullptr) row.Check().Set(box, box->cx, box->cy - r * h);
}

void UguiSocialContacts::FillFriend(UguiSocialContactRow& row, const ScrollView& view, int32_t r,
                                    const Friend& entry, CheckBox* box) {
  // Being online outranks the status, so a friend who is online gets the online icon even before
  // acceptance. Among the others, AcceptedStatus gives the offline icon and any other status the
  // pending one.
  const int32_t icon = entry.isOnline                   ? OnlineIconId
                       : entry.status == AcceptedStatus ? OfflineIconId
                                                        : PendingIconId;
  UguiSocialTextCache& cache = row.NameText();
  const bool invited = entry.status == InvitedStatus;
  // The status is part of the key because it decides whether the suffix is appended, and the
  // suffix is part of it so that a changed caption rebuilds the text. A friend who moves from
  // invited to accepted therefore loses the suffix at the next refresh.
  const std::u16string& name =
      cache.Matches(entry.name, entry.status, Caption::inviteFriendSuffix, nullptr)
          ? cache.Text()
          : cache.Store(entry.name, entry.status, Caption::inviteFriendSuffix, nullptr,
                        invited ? entry.name + Caption::inviteFriendSuffix : entry.name);
  Fill(row, view, r, icon, name, UguiSocialFormat::Pale, box);
}

void UguiSocialContacts::FillEnemy(UguiSocialContactRow& row, const ScrollView& view, int32_t r,
                                   const Enemy& entry, CheckBox* box) {
  // The name is shown as it is, so no text is composed and the row's cache is not needed.
  Fill(row, view, r, entry.isOnline ? OnlineIconId : OfflineIconId, entry.name, UguiSocialFormat::White, box);
}

void UguiSocialContacts::Rows(UguiSocialRowPool<UguiSocialContactRow>& pool, const ContactListWindow& window,
                              ContactListWindow::Contacts list, const ScrollView& view) {
  const bool enemies = list == ContactListWindow::Contacts::Enemies;
  // The window keeps its check boxes in two lists, friends at 0 and enemies at 1.
  const auto& boxes = window.RowCheckBoxes()[enemies ? 1 : 0];
  const size_t count = enemies ? window.enemies.size() : window.friends.size();
  for (size_t i = 0; i < count; ++i) {
    const auto r = static_cast<int32_t>(i);
    // Skipped before a pool row is taken, so the number of rows in use follows what is visible and
    // not the length of the list.
    if (!view.IsItemVisible(r)) continue;
    UguiSocialContactRow& row = pool.Next(0, r * view.itemSize);
    row.Begin();
    // The count was read before the loop, so if the list becomes shorter meanwhile, at() throws
    // and the handler clears the row.
    try {
      // There may be fewer boxes than entries; an entry without one gets a null box and is drawn
      // without a check box.
      CheckBox* box = i < boxes.size() ? boxes[i].get() : nullptr;
      if (enemies) {
        // A null entry is no error here: nothing is set between Begin and End, and the row stays
        // empty.
        if (const auto& entry = window.enemies.at(i)) FillEnemy(row, view, r, *entry, box);
      } else {
        if (const auto& entry = window.friends.at(i)) FillFriend(row, view, r, *entry, box);
      }
    } catch (const std::exception&) {
      // An entry that went away shows an empty row.
      row.Begin();
    }
    row.End();
  }
}

void UguiSocialContacts::Footer(UguiSocialText& count, UguiSocialTextCache& cache, UguiScrollBar& scrollBar,
                                ContactListWindow& window, ScrollView* view, int32_t x) {
  // The height counts from the top of the content, so the count must have a parent that is placed
  // there, as the relations page does with its footer group.
  count.Set(UguiSocialFormat::Prefixed(cache, Caption::quantityPrefix, window.ShownCount()), x,
            window.GetContentHeight() - CountRise, UguiSocialFormat::White);
  // The view may be null when no list is selected and is passed on as it is.
  scrollBar.Refresh(view, ScrollBarOffsetX, ScrollBarOffsetY);
}

// ---- UguiSocialPlayers ----------------------------------------------------------------

int32_t UguiSocialPlayers::AvatarIconOf(const Character& player) {
  const auto icon = GameTable::Find(DataCenter::GetInstance().avatarIcons, player.idChar);
  // -1 stands for a character without an entry in the icon table. Avatar sets nothing for a
  // negative id, so the two have to agree on this.
  return icon ? icon->idIcon : -1;
}

bool UguiSocialPlayers::IsShifted(const ScrollView& view, int32_t r, const std::u16string& name) {
  if (r != view.pressedIndex) return false;
  const auto own = Character::GetInstance();
  // The own player's row does not move when pressed. It is recognised by name alone, and while
  // there is no own character each pressed row shifts.
  return !(own && own->name == name);
}

void UguiSocialPlayers::Background(UguiSocialPlayerRow& row, const ScrollView& view, int32_t r,
                                   int32_t selectionTrim) {
  const int32_t h = view.itemSize;
  // The fill is inset on the left, the right and the top, while its height is set by the caller's
  // trim, which lets each list choose how far down it reaches.
  if (r == view.selectedIndex) {
    row.Selection().FillRgb(UguiSocialFormat::SelectedRowRgb, SelectionInset, SelectionInset,
                            view.width - 2 * SelectionInset, h - selectionTrim);
  }
  // Set for each row, selected or not.
  row.Frame().Row(0, 0, view.width, h - FrameHeightTrim, RowFillIconId);
}

void UguiSocialPlayers::Avatar(UguiSocialPlayerRow& row, int32_t iconId, int32_t x, int32_t y,
                               int32_t percent) {
  // Without an icon the avatar is left unset, and the row shows its text alone.
  if (iconId >= 0) row.Avatar().Scaled(iconId, x, y, percent, TopLeft);
}

void UguiSocialPlayers::Summary(UguiSocialPlayerRow& row, const ScrollView& view, int32_t r,
                                const std::u16string& name, int32_t level, int32_t classId, int32_t baseY) {
  const int32_t s = IsShifted(view, r, name) ? 1 : 0;
  const std::u16string& text =
      UguiSocialFormat::PlayerSummary(row.LineText(0), name, level, UguiSocialFormat::ClassName(classId));
  row.Line(0).Set(text, SummaryX + s, baseY + s,
                  r == view.selectedIndex ? UguiSocialFormat::Yellow : UguiSocialFormat::White);
}

void UguiSocialPlayers::LeaderMark(UguiSocialPlayerRow& row, int32_t windowWidth) {
  // PartySize uses this same cache with "(" as the first key. The leader caption as first key
  // keeps the two texts apart when a pooled row changes from one use to the other.
  UguiSocialTextCache& cache = row.SideText();
  const std::u16string& text =
      cache.Matches(Caption::partyLeader, 0, u"", nullptr)
          ? cache.Text()
          : cache.Store(Caption::partyLeader, 0, u"", nullptr, u"(" + Caption::partyLeader + u")");
  // The text is aligned right, so x marks its right edge and a longer caption grows to the left.
  row.Side().Set(text, windowWidth - SideInsetFromWindow, SideY, UguiDraw::AlignRight,
                 UguiSocialFormat::Green);
}

void UguiSocialPlayers::PartySize(UguiSocialPlayerRow& row, bool full, int32_t memberCount, bool locked,
                                  bool shifted, int32_t windowWidth) {
  UguiSocialTextCache& cache = row.SideText();
  // A pointer and not a reference, because the text is either the fixed caption or the cached one.
  // A full party needs no composing and leaves the cache untouched.
  const std::u16string* text = &Caption::fullSuffix;
  if (!full) {
    // The number is part of the key, so a party growing from 3 to 4 members changes "(3" to "(4"
    // before the suffix.
    text = cache.Matches(u"(", memberCount, Caption::membersSuffix, nullptr)
               ? &cache.Text()
               : &cache.Store(u"(", memberCount, Caption::membersSuffix, nullptr,
                              u"(" + DecimalParser::ToText(memberCount) + Caption::membersSuffix);
  }
  row.Side().Set(*text, windowWidth - SideInsetFromWindow, SideY, UguiDraw::AlignRight,
                 full ? UguiSocialFormat::Red : UguiSocialFormat::White);
  if (locked) {
    // The lock is placed by the measured width of the text, so each unit the text gains moves it
    // one unit further left. It follows the pressed shift downwards only, while the side text
    // keeps its place.
    const int32_t x = windowWidth - LockInset - GameFont::GetWidth(GameFont::regular, *text);
    row.Lock().Natural(LockIconId, 0, x, SummaryY + (shifted ? 1 : 0) - LockRise, 0);
  }
}

}  // namespace Nuvero::Game
