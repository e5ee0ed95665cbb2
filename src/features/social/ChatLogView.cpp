// The chat log view: painting, touch regions and taps on names, item links and contacts.
#include "ui/ChatLogView.h"

#include <algorithm>
#include <exception>

#include "audio/SoundManager.h"
#include "core/TextUtils.h"
#include "core/Utils.h"
#include "data/Caption.h"
#include "data/DataCenter.h"
#include "data/MarketListing.h"
#include "data/Party.h"
#include "features/social/ChatFilterWindow.h"
#include "game/GameScreen.h"
#include "render/GameFont.h"
#include "render/Graphics.h"
#include "render/IconManager.h"
#include "render/ResourceUtils.h"
#include "render/SizedEntity.h"
#include "render/TextRenderer.h"
#include "ui/ChatMarkup.h"
#include "ui/ChatTabWindow.h"
#include "ui/ComboBox.h"
#include "ui/ItemInfoPopup.h"
#include "ui/MainScreen.h"
#include "ui/OptionList.h"
#include "ui/ScrollView.h"
#include "ui/UiContainer.h"
#include "world/Character.h"

namespace Nuvero::Game {

using Localization::Caption;

namespace {

constexpr std::u16string_view SelectTag = u"c#select";
constexpr std::u16string_view ItemTag = u"c#item";
constexpr int32_t White = -1;
constexpr int32_t Black = static_cast<int32_t>(0xFF000000u);
constexpr int32_t TopLeft = 20;
constexpr std::u16string_view Greeting = u"c#yellow[HT] c#whiteChúc anh em chơi game vui vẻ";

// Compares without regard to case or outer spaces; with no player present the answer is false.
bool NamesThePlayer(const std::u16string& text) {
  const auto player = Character::GetInstance();
  return player &&
         TextUtils::ToLower(TextUtils::Trim(text)) == TextUtils::ToLower(TextUtils::Trim(player->name));
}

// A row is painted one row beyond each edge of its view.
bool RowVisible(const ScrollView& view, int32_t row) {
  // A view 100 high with rows of 20 holds 5 rows; at scroll index 4 the rows 3 to 10 pass. A row
  // size of zero counts as no rows, which avoids a division by zero.
  const int32_t rows = view.itemSize > 0 ? view.height / view.itemSize : 0;
  return view.scrollIndex - 1 <= row && row <= view.scrollIndex + rows + 1;
}

// Decides by the centre of a box whether it gets a touch region, since RowVisible also passes rows
// beyond the edge. In a view ending at 100, a row from 85 to 105 has its centre at 95 and counts;
// one from 95 to 115 does not.
bool CentreInside(const ScrollView& view, int32_t left, int32_t top, int32_t right, int32_t bottom) {
  return Utils::InRange(view.cx, view.cy, view.cx + view.width, view.cy + view.height,
                        left + (right - left) / 2, top + (bottom - top) / 2);
}

void RemoveHighlights(std::vector<std::u16string>& lines) {
  for (auto& line : lines) {
    if (line.find(SelectTag) != std::u16string::npos) line = TextUtils::ReplaceAll(line, SelectTag, u"");
  }
}

}  // namespace

ChatLogView::ChatLogView(int32_t x, int32_t y, int32_t w, int32_t h, UiContainer* owner, int8_t chatTab,
                         int32_t region, int32_t lineHeight)
    : UiControl(x, y, w, h, owner), tab(chatTab), regionId(region), rowHeight(lineHeight) {
  // Only the private tab gives the contact list a column. Elsewhere the list still exists, with
  // width 0, so the message view takes the full width and the other methods can use contactView
  // without a null check.
  if (tab == PrivateTab) {
    contactView =
        std::make_shared<ScrollView>(1, w - ContactColumnWidth, 0, ContactColumnWidth, h, lineHeight, 0);
  } else {
    contactView = std::make_shared<ScrollView>(1, 0, 0, 0, h, lineHeight, 0);
  }
  messageView = std::make_shared<ScrollView>(1, 0, 0, w - contactView->width, h, lineHeight, 0);
  // The filter is shared by all views, so constructing any view reloads it for the whole store.
  ChatFilterWindow::LoadChannelFilter();
}

// The parent's type selects the mode: inside a ChatTabWindow the view paints all its lines and
// takes taps on names and links, anywhere else it is the compact view that just opens the chat.
bool ChatLogView::IsWindowHosted() const {
  return dynamic_cast<const ChatTabWindow*>(parent) != nullptr;
}

void ChatLogView::Update() {
  messageView->UpdateScroll();
  contactView->UpdateScroll();
}

void ChatLogView::Paint(Graphics& g) {
  if (isHidden) return;
  const int32_t tx = g.translateX, ty = g.translateY;
  try {
    // Counts painted frames, so a hidden view keeps its highlight. A timer at 1 drops to 0 here,
    // and the select tags go in this same paint.
    if (highlightTimer > 0) --highlightTimer;
    if (IsWindowHosted()) {
      PaintFrame(g, 0, -3, width, height + 6, -22, 84, 5, 1, 1);
      PaintWindowLines(g);
      messageView->PaintScrollBar(g, -tx - 15, -ty - 8);
    } else {
      PaintCompactLines(g);
    }
    if (tab == PrivateTab) PaintContacts(g, tx, ty);
  } catch (const std::exception& error) {
    Utils::Println(error, "ChatLogView.Paint");
  }
  // Placed after the catch so that the translation is restored even when painting threw halfway.
  TranslateTo(g, tx, ty);
}

void ChatLogView::PaintWindowLines(Graphics& g) {
  BeginScrollView(g, *messageView);
  int32_t color = White;
  for (size_t i = 0; i < lines.size(); ++i) {
    // Runs before the visibility test, otherwise a highlighted line scrolled out of view would
    // keep its tag and still show it when scrolled back.
    if (highlightTimer == 0 && lines[i].find(SelectTag) != std::u16string::npos)
      lines[i] = TextUtils::ReplaceAll(lines[i], SelectTag, u"");
    if (!RowVisible(*messageView, static_cast<int32_t>(i))) continue;
    // The colour a line ends in is passed to the next painted one, so a message wrapped over
    // several rows keeps its colour. Rows skipped above do not contribute: the first painted row
    // starts white.
    color = GameFont::DrawRichString(GameFont::regularSmall, g, lines[i], 5,
                                     8 + WindowRowHeight * static_cast<int32_t>(i), TopLeft, color, Black);
  }
  EndScrollView(g);
}

void ChatLogView::PaintCompactLines(Graphics& g) {
  if (highlightTimer == 0) RemoveHighlights(lines);
  // One unread line in any log from PrivateTab on is enough; the loop stops there, so the icon is
  // drawn once at most.
  for (size_t t = PrivateTab; t < TabCount; ++t) {
    const auto& messages = channelLogs[t].messages;
    if (std::any_of(messages.begin(), messages.end(), [](const ChatMessage& m) { return !m.isRead; })) {
      IconManager::DrawClientIcon(g, UnreadIconId, 0, -2, -4, 3);
      break;
    }
  }
  BeginScrollView(g, *messageView);
  if (lines.empty()) {
    // Made once: the greeting is drawn every frame while the log is empty.
    static const std::u16string greeting(Greeting);
    GameFont::DrawRichString(GameFont::regularSmall, g, greeting, 5, height / 2 - 4, TopLeft, White, Black);
  } else {
    int32_t color = White;
    // The last line first; its closing colour carries into the line before it.
    const int32_t last = static_cast<int32_t>(lines.size()) - 1;
    // Only the last two lines are drawn: rows 4 and 3 of five, or row 0 alone when there is a
    // single line.
    for (int32_t i = last; i >= std::max(0, last - 1); --i) {
      if (!RowVisible(*messageView, i)) continue;
      color = GameFont::DrawRichString(GameFont::regularSmall, g, lines[static_cast<size_t>(i)], 5,
                                       i * rowHeight + rowHeight / 2, TopLeft, color, Black);
    }
  }
  EndScrollView(g);
}

void ChatLogView::PaintContacts(Graphics& g, int32_t originX, int32_t originY) {
  // Painting the messages may have moved the translation, so the column starts again from the
  // origin Paint saved.
  TranslateTo(g, originX, originY);
  const ScrollView& view = *contactView;
  ResourceUtils::DrawClientIconStretched(g, 646, -90, view.cx - 2, view.cy - 2, 20, height + 4);
  g.SetColor(static_cast<int32_t>(0xFFC8722Au));
  g.FillRect(view.cx + 1, view.cy - 2, view.width - 3, view.height + 3);
  BeginScrollView(g, *contactView);
  const TouchRegion* pressed = touchRegions ? touchRegions->PressedRegion() : nullptr;
  for (size_t i = 0; i < contacts.size(); ++i) {
    const int32_t row = static_cast<int32_t>(i);
    if (!RowVisible(view, row)) continue;
    const IdTextItem& contact = contacts[i];
    const int32_t a = 9 + WindowRowHeight * row;
    // The pointer form of any_cast gives null for a tag of another type instead of throwing. The
    // pressed button is matched by contact name, so it does not depend on row numbers.
    const auto* pressedTag = pressed && pressed->actionId == DeleteContactAction
                                 ? std::any_cast<IdTextItem>(&pressed->tag)
                                 : nullptr;
    const bool deletePressed = pressedTag && pressedTag->text == contact.text;
    // A press on the delete icon wins over the row beneath it, so only one of the two shows as
    // pressed.
    const bool rowPressed = !deletePressed && view.pressedIndex == row;
    std::u16string label = contact.text;
    // RebuildLines left the unread count in id: a contact Lan with three unread lines reads "Lan
    // (3)", with none just "Lan".
    if (contact.id >= 1) label += u" (" + TextUtils::FromUtf8(std::to_string(contact.id)) + u")";
    const int32_t color = static_cast<int32_t>(contact.text == selectedContact ? 0xFFFFF600u : 0xFFFFE6A8u);
    GameFont::DrawString(GameFont::large, g, label, rowPressed ? 6 : 5, rowPressed ? a : a - 1, TopLeft,
                         color, static_cast<int32_t>(0xFF633600u));
    if (deletePressed) {
      g.BeginDarken(30);
      IconManager::DrawClientIcon(g, 288, 0, view.width - 4, a, 10);
      g.EndDarken();
    } else {
      IconManager::DrawClientIcon(g, 288, 0, view.width - 5, a - 1, 10);
    }
  }
  EndScrollView(g);
  TranslateTo(g, originX, originY);
}

void ChatLogView::CreateTouchRegions(std::vector<TouchRegion>& regions) {
  if (isHidden) return;
  if (!IsWindowHosted()) {
    regions.emplace_back(OpenChatAction, 0, 0, width, height, nullptr, this);
    return;
  }
  CreateWindowRegions(regions);
}

void ChatLogView::CreateWindowRegions(std::vector<TouchRegion>& regions) {
  const ScrollView& contactsView = *contactView;
  for (size_t i = 0; i < contacts.size(); ++i) {
    const int32_t row = static_cast<int32_t>(i);
    if (!RowVisible(contactsView, row)) continue;
    // The delete box is the last 18 pixels of the column: with cx 200 and width 80 it runs from
    // 262 to 280.
    const int32_t left = contactsView.width + contactsView.cx - 18,
                  right = contactsView.width + contactsView.cx;
    const int32_t top = WindowRowHeight * row - contactsView.scrollOffset, bottom = top + WindowRowHeight;
    if (CentreInside(contactsView, left, top, right, bottom))
      regions.emplace_back(DeleteContactAction, left, top, right, bottom, contactView, this,
                           IdTextItem(0, contacts[i].text));
  }
  const ScrollView& linesView = *messageView;
  int32_t linkNumber = -1;
  for (size_t i = 0; i < lines.size(); ++i) {
    const int32_t row = static_cast<int32_t>(i);
    const bool holdsLink = lines[i].find(ItemTag) != std::u16string::npos;
    // Counted before the visibility test, so the number matches the index in itemLinks even when
    // earlier links are scrolled away. With links on rows 2 and 9, row 9 gets number 1 whether or
    // not row 2 is in view.
    if (holdsLink) ++linkNumber;
    if (!RowVisible(linesView, row)) continue;
    // The name comes from the message the line starts, never from the shown text.
    const LineSource* source = i < lineSources.size() ? &lineSources[i] : nullptr;
    if (source && !source->nameTarget.empty()) {
      const int32_t top = WindowRowHeight * row - linesView.scrollOffset, bottom = top + WindowRowHeight;
      if (CentreInside(linesView, 20, top, source->nameWidth + 23, bottom))
        regions.emplace_back(NameAction, 20, top, source->nameWidth + 23, bottom, messageView, this,
                             IdTextItem(0, source->nameTarget));
    }
    if (!holdsLink) continue;
    const size_t cut = lines[i].find(ItemTag);
    const std::u16string before = lines[i].substr(0, cut);
    std::u16string link = lines[i].substr(cut + ItemTag.size());
    if (link.empty()) continue;
    // The link's text ends at the next tag: from " Iron Sword c#white cheap" the part before
    // c#white stays, trimmed to "Iron Sword". The position is found in a lower-cased copy but cuts
    // the original, so lowering must not change the length.
    if (const TextTag* tag = TextRenderer::FindFirstTag(link)) {
      const size_t at = TextRenderer::LowerInvariant(link).find(tag->code);
      if (at != std::u16string::npos) link = link.substr(0, at);
    }
    link = TextUtils::Trim(link);
    const int32_t x = linesView.cx + GameFont::MeasureWidth(GameFont::regular, before);
    const int32_t top = linesView.cy + row * linesView.itemSize - linesView.scrollOffset;
    const int32_t left = x + 3, right = x + GameFont::MeasureWidth(GameFont::regular, link) + 5;
    if (CentreInside(linesView, left, top, right, top + linesView.itemSize))
      regions.emplace_back(ItemLinkAction, left, top, right, top + linesView.itemSize, messageView, this,
                           IdTextItem(linkNumber, link));
  }
  // The two list-wide regions overlap the small ones for names, links and delete icons, and are
  // added after them.
  regions.push_back(contactView->CreateRegion(ContactListAction, this));
  regions.push_back(messageView->CreateRegion(regionId, this));
}

void ChatLogView::OnClick(const TouchRegion& region, int32_t x, int32_t y) {
  if (isHidden) return;
  // Null when the region carries no IdTextItem; the cases that need a name or a link number test
  // for it.
  const auto* tag = std::any_cast<IdTextItem>(&region.tag);
  switch (region.actionId) {
    case ContactListAction:
      if (contactView->selectedIndex >= 0) SelectContactAt(contactView->selectedIndex);
      break;
    case DeleteContactAction:
      if (!tag) break;
      // Selecting first is what tells the later DeleteContactYes whose messages to remove, because
      // that action brings no name along.
      SelectContact(tag->text);
      if (const auto screen = DataCenter::GetInstance().GetScreen())
        screen->ShowConfirmDialog(std::u16string(Caption::confirmDeleteMessagesWithPrefix) + tag->text +
                                      std::u16string(Caption::questionSuffix),
                                  DeleteContactYes, this);
      break;
    case DeleteContactYes:
      DeleteSelectedContactMessages();
      break;
    case NameAction: {
      const int32_t line = messageView->selectedIndex;
      if (line < 0 || !tag) break;
      // The line displays the plain form of the name, so that form is searched for, while
      // menuTarget keeps the real sender for the menu's actions.
      Highlight(static_cast<size_t>(line), ChatMarkup::PlainName(tag->text));
      menuTarget = *tag;
      ShowPlayerMenu(x + cx + NameMenuOffsetX, y + cy, *tag);
      break;
    }
    case ItemLinkAction:
      if (messageView->selectedIndex >= 0 && tag)
        ShowItemLinkInfo(x + cx, y + cy, messageView->selectedIndex, *tag);
      break;
    case OpenChatAction:
      SoundManager::GetInstance().PlayClickSound();
      if (openChatWindow) {
        // The window opens on the channel of the game screen's selector, or on 0 when the screen
        // or the selector is missing.
        const auto game = GameScreen::GetInstanceOrNull();
        const auto& combo = game ? game->chatChannelCombo : nullptr;
        openChatWindow(combo ? combo->GetChannelId() : 0);
      }
      break;
    default:
      break;
  }
}

// Builds the name menu from the current friend and party state. The choice is handled by
// ChatTabWindow::OnAction, which takes the name from menuTarget, so that has to be set before the
// menu is used.
void ChatLogView::ShowPlayerMenu(int32_t x, int32_t y, const IdTextItem& name) {
  std::vector<int32_t> values;
  std::vector<std::u16string> labels;
  const auto add = [&](int32_t action, std::u16string_view label) {
    values.push_back(action);
    labels.emplace_back(label);
  };
  const auto game = GameScreen::GetInstanceOrNull();
  if (!game || !game->IsFriend(name.text)) add(AddFriendAction, Caption::friendsMenuItem);
  const auto party = game ? game->party : nullptr;
  // Without a party, or with an empty one, the general party entry appears. A leader gets the
  // invite entry for someone not yet a member. In the remaining cases, such as a member who does
  // not lead, there is no party entry.
  if (!party || party->IsEmpty()) {
    add(PartyAction, Caption::partyMenuItem);
  } else if (party->IsLeader() && !party->HasMember(name.text)) {
    add(PartyAction, Caption::inviteToParty);
  }
  add(SendMailAction, Caption::sendMailMenuItem);
  add(PrivateChatAction, Caption::privateChat);
  add(ViewInfoAction, Caption::viewInfoMenuItem);
  SizedEntity::ShowPopupMenu(parent, x, y,
                             std::make_shared<OptionList>(0, std::move(values), std::move(labels)));
}

void ChatLogView::DeleteSelectedContactMessages() {
  const auto found = std::find_if(contacts.begin(), contacts.end(),
                                  [](const IdTextItem& c) { return c.text == selectedContact; });
  const int32_t f = static_cast<int32_t>(found - contacts.begin());
  const std::vector<IdTextItem> before = contacts;
  const std::u16string partner = selectedContact;
  auto& messages = channelLogs[LogIndex()].messages;
  // Matches both directions of the talk, but only in the log this view shows; copies in the
  // general log stay.
  std::erase_if(messages, [&](const ChatMessage& m) { return m.sender == partner || m.receiver == partner; });
  // The entry before the deleted one, as the list stood before the deletion.
  const size_t pick = static_cast<size_t>(std::max(f - 1, 0));
  SelectContact(pick < before.size() ? before[pick].text : std::u16string());
}

// Opens the item popup for a tapped link. link.id is the number CreateWindowRegions counted and
// indexes itemLinks directly.
void ChatLogView::ShowItemLinkInfo(int32_t x, int32_t y, int32_t lineIndex, const IdTextItem& link) {
  try {
    const bool known = link.id >= 0 && static_cast<size_t>(link.id) < itemLinks.size();
    const auto listing = known ? itemLinks[static_cast<size_t>(link.id)] : nullptr;
    if (!listing) {
      // A c#item text without a listing is treated as a name and gets the short menu, except when
      // it is the player's own.
      if (!NamesThePlayer(link.text)) ShowNameMenu(x, y, lineIndex, link);
      return;
    }
    SizedEntity::ShowInQuickActionBar(MakeItemInfoPopup(x, y, ItemInfoPopup::PopupActionId, parent, listing),
                                      parent, x, y, 0);
    // The line of the link.id-th item link.
    size_t line = 0;
    // seen goes up only on lines with a link: for id 1 the first such line makes it 0, the second
    // makes it 1 and ends the search. With no match line equals lines.size(), and Highlight marks
    // nothing.
    for (int32_t seen = -1; line < lines.size(); ++line) {
      if (lines[line].find(ItemTag) != std::u16string::npos && ++seen == link.id) break;
    }
    Highlight(line, link.text);
  } catch (const std::exception& e) {
    Utils::Println(e, "ShowItemLinkInfo");
  }
}

void ChatLogView::ShowNameMenu(int32_t x, int32_t y, int32_t lineIndex, const IdTextItem& name) {
  if (lineIndex >= 0) Highlight(static_cast<size_t>(lineIndex), name.text);
  menuTarget = name;
  SizedEntity::ShowPopupMenu(
      parent, x + NameMenuOffsetX, y,
      std::make_shared<OptionList>(0, std::vector<int32_t>{ViewInfoAction},
                                   std::vector<std::u16string>{Caption::viewInfoMenuItem}));
}

// Puts the select tag before each occurrence of the text in the line: "Lan: hi" becomes
// "c#selectLan: hi". Only the display copy changes, not the wrap cache, so the next RebuildLines
// drops the mark whatever the timer says.
void ChatLogView::Highlight(size_t lineIndex, const std::u16string& text) {
  if (lineIndex < lines.size() && !text.empty()) {
    lines[lineIndex] = TextUtils::ReplaceAll(lines[lineIndex], text, std::u16string(SelectTag) + text);
  }
  highlightTimer = HighlightFrames;
}

}  // namespace Nuvero::Game
