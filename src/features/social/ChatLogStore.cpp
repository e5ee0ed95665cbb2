// The chat store: the entry points every chat line comes through, and how one log view turns
// its log into display lines, contacts and read marks.
#include <algorithm>
#include <exception>

#include "core/Utils.h"
#include "data/Caption.h"
#include "data/MarketListing.h"
#include "game/GameScreen.h"
#include "render/GameFont.h"
#include "ui/ChatLogView.h"
#include "ui/ChatMarkup.h"
#include "ui/ChatTabWindow.h"
#include "ui/ScrollView.h"
#include "ui/TabBar.h"
#include "world/Character.h"

namespace Nuvero::Game {

using Localization::Caption;

namespace {

std::u16string OwnName() {
  const auto player = Character::GetInstance();
  return player ? player->name : std::u16string();
}

// The badge and name colour a line starts with; empty for a channel outside the table.
std::u16string HeadPrefix(const ChatMessage& m, bool own) {
  const std::u16string_view badge = ChatChannel::Badge(m.channel);
  if (badge.empty()) return u"";
  std::u16string_view tag = ChatChannel::ColorTag(m.channel);
  // The own-line test comes first, so the player's lines take c#ME on every channel in the table;
  // yellow is left for World and CrossServer lines sent under the system name.
  if (own) {
    tag = u"c#ME";
  } else if ((m.channel == ChatChannel::World || m.channel == ChatChannel::CrossServer) &&
             m.sender == Caption::chatSystem) {
    tag = u"c#yellow";
  }
  return std::u16string(badge) + u" " + std::u16string(tag);
}

// Notices, the system, reminders and the player open no name menu.
bool IsTappableName(const std::u16string& sender, const std::u16string& own) {
  return sender != Caption::chatNotification && sender != Caption::chatSystem &&
         sender != Caption::chatReminder && sender != own;
}

}  // namespace

// Reads the byte at the channel's index; the cast turns 255 into -1. The index is not checked
// here, so callers ask FilterCollects first, which rejects numbers outside 0 to Count - 1.
int32_t ChatLogView::FilterChannel(int32_t channel) {
  return static_cast<int8_t>(generalTabChannels[static_cast<size_t>(channel)]);
}

// Searches the bytes for the channel's own number. With the filter 0, 1, 2, 255, 255, 255, 255, 7,
// 8, channel 7 is found and channel 3 is not; 255 reads as -1 and matches no valid channel.
bool ChatLogView::FilterCollects(int32_t channel) {
  if (channel < 0 || channel >= ChatChannel::Count) return false;
  return std::any_of(generalTabChannels.begin(), generalTabChannels.end(),
                     [channel](uint8_t b) { return static_cast<int8_t>(b) == channel; });
}

// A line can land in two logs, the general one and that of its own tab. Each copy is constructed
// separately, with its own serial and read mark, so reading it in one tab leaves the other copy as
// it was.
void ChatLogView::AddMessage(int32_t channel, const std::u16string& sender, const std::u16string& text) {
  const bool repeat = text == lastMessageText;
  try {
    if (FilterCollects(channel))
      channelLogs[GeneralTab].AddMessage(ChatMessage(FilterChannel(channel), sender, text));
    // Clan, party and class lines have tabs of their own, whatever the filter says.
    const int32_t ownTab = channel == ChatChannel::Party   ? PartyTab
                           : channel == ChatChannel::Clan  ? ClanTab
                           : channel == ChatChannel::Class ? ClassTab
                                                           : -1;
    if (ownTab >= 0) channelLogs[static_cast<size_t>(ownTab)].AddMessage(ChatMessage(channel, sender, text));
  } catch (const std::exception& error) {
    Utils::Println(error, "ChatLogView.AddMessage");
  }
  Finish(text, repeat);
}

void ChatLogView::AddWorldItemMessage(int32_t, const std::u16string& sender, const std::u16string& text,
                                      std::shared_ptr<MarketListing> itemLink) {
  const bool repeat = text == lastMessageText;
  try {
    if (FilterCollects(ChatChannel::World)) {
      ChatMessage message(FilterChannel(ChatChannel::World), sender, text);
      message.itemLink = std::move(itemLink);
      channelLogs[GeneralTab].AddMessage(std::move(message));
    }
  } catch (const std::exception& error) {
    Utils::Println(error, "ChatLogView.AddWorldItemMessage");
  }
  Finish(text, repeat);
}

// The private log takes the line whatever the filter says; the general log gets a second copy only
// while Private is collected. The receiver is kept so that RebuildLines can list either end of the
// talk as a contact.
void ChatLogView::AddPrivateMessage(int32_t, const std::u16string& sender, const std::u16string& text,
                                    const std::u16string& receiver) {
  const bool repeat = text == lastMessageText;
  try {
    // Both logs keep the cap, so that private chat cannot grow them (and every rebuild) forever.
    if (FilterCollects(ChatChannel::Private))
      channelLogs[GeneralTab].AddMessage(
          ChatMessage(FilterChannel(ChatChannel::Private), sender, text, receiver));
    channelLogs[PrivateTab].AddMessage(ChatMessage(ChatChannel::Private, sender, text, receiver));
  } catch (const std::exception& error) {
    Utils::Println(error, "ChatLogView.AddPrivateMessage");
  }
  Finish(text, repeat);
}

void ChatLogView::Finish(const std::u16string& text, bool repeat) {
  lastMessageText = text;
  // A line with the same text as the previous one is stored but triggers no refresh, so it appears
  // at the next rebuild. Only the text is compared; sender and channel may differ.
  if (repeat) return;
  if (const auto game = GameScreen::GetInstanceOrNull()) game->RefreshChatViews();
}

void ChatLogView::ResetStoreForTests() {
  for (auto& log : channelLogs) log.messages.clear();
  generalTabChannels.fill(0);
  selectedContact.clear();
  menuTarget = IdTextItem(0, u"");
  lastMessageText.clear();
  openChatWindow = nullptr;
  ChatTabWindow::lastChannelTab = 0;
}

// Builds the display lines of one message. For a sender Lan the head is the badge, a space, the
// colour tag and "Lan: c#white", then the text follows. A channel without a badge gets no head, so
// no name on it can be tapped.
ChatLogView::WrappedMessage ChatLogView::Wrap(const ChatMessage& m, const std::u16string& own,
                                              int32_t width) {
  WrappedMessage result;
  const std::u16string prefix = HeadPrefix(m, m.sender == own);
  // The name shows as plain text; the tap still names the real speaker.
  const std::u16string shownName = ChatMarkup::PlainName(m.sender);
  const std::u16string head = prefix.empty() ? u"" : prefix + shownName + u": c#white";
  if (!prefix.empty() && IsTappableName(m.sender, own)) {
    result.head.nameTarget = m.sender;
    result.head.nameWidth = GameFont::MeasureWidth(GameFont::regular, shownName);
  }
  result.pieces = GameFont::WrapWords(GameFont::regularSmall, head + ChatMarkup::ShownText(m), width);
  return result;
}

// Rebuilds what the view shows from its log. lines and lineSources stay in step index for index,
// and itemLinks has one entry per line containing c#item, in line order; CreateWindowRegions and
// ShowItemLinkInfo count lines on that basis.
void ChatLogView::RebuildLines() {
  contacts.clear();
  lines.clear();
  lineSources.clear();
  itemLinks.clear();
  const std::u16string own = OwnName();
  const bool privateView = tab == PrivateTab;
  const WrapKey key{messageView->width - WrapMargin,
                    GameFont::regularSmall ? GameFont::regularSmall->GetRenderer() : nullptr, own};
  // Wrapped text depends on the width, the font renderer and the player's name (own colour,
  // tappable names), so a change in one of them empties the cache.
  if (!(key == wrapKey)) {
    wrapped.clear();
    wrapKey = key;
  }
  std::unordered_map<uint64_t, WrappedMessage> kept;
  for (ChatMessage& m : channelLogs[LogIndex()].messages) {
    const bool withPartner = m.receiver == selectedContact || m.sender == selectedContact;
    if (!privateView || selectedContact.empty() || withPartner) {
      const auto found = wrapped.find(m.serial);
      // The old entry may be moved from because kept replaces the cache after the loop. Messages
      // deleted or filtered out are not carried over, which keeps the cache to the lines on show.
      WrappedMessage w = found != wrapped.end() ? std::move(found->second) : Wrap(m, own, key.width);
      for (size_t i = 0; i < w.pieces.size(); ++i) {
        // A null link is pushed too: leaving it out would shift the number of each link after it.
        if (w.pieces[i].find(u"c#item") != std::u16string::npos) itemLinks.push_back(m.itemLink);
        lines.push_back(w.pieces[i]);
        lineSources.push_back(i == 0 ? w.head : LineSource());
      }
      kept.insert_or_assign(m.serial, std::move(w));
    }
    // In the private view only lines with the selected contact become read. With no contact chosen
    // all lines are shown, yet those with both names filled keep their mark.
    if (!privateView || withPartner) m.isRead = true;
    if (m.receiver.empty()) continue;
    for (const std::u16string* name : {&m.receiver, &m.sender}) {
      const bool seen = std::any_of(contacts.begin(), contacts.end(),
                                    [name](const IdTextItem& c) { return c.text == *name; });
      if (!seen && *name != own) contacts.emplace_back(0, *name);
    }
  }
  wrapped = std::move(kept);
  contactView->SetContent(contactView->overscrollItems, contactView->itemSize,
                          static_cast<int32_t>(contacts.size()));
  messageView->SetContent(messageView->overscrollItems, messageView->itemSize,
                          static_cast<int32_t>(lines.size()));
  const auto& messages = channelLogs[LogIndex()].messages;
  // A contact's id carries its unread count. Counting has to wait for the loop above, which sets
  // the read marks.
  for (IdTextItem& contact : contacts) {
    contact.id =
        static_cast<int32_t>(std::count_if(messages.begin(), messages.end(), [&](const ChatMessage& m) {
          return !m.isRead && (m.sender == contact.text || m.receiver == contact.text);
        }));
  }
}

int16_t ChatLogView::CountUnread() const {
  const auto& messages = Log().messages;
  return static_cast<int16_t>(
      std::count_if(messages.begin(), messages.end(), [](const ChatMessage& m) { return !m.isRead; }));
}

void ChatLogView::ScrollToBottom() {
  ScrollView& view = *messageView;
  view.scrollIndex = view.itemCount;
  view.ClampScrollIndex();
  // Target and current offset get the same value, so the view stands at the end at once. With
  // offsets limited to 0 to 100, a row index of 10 at 20 per row gives 200 and is held to 100.
  const int32_t offset = std::max(view.minOffset, std::min(view.maxOffset, view.scrollIndex * view.itemSize));
  view.targetOffset = offset;
  view.scrollOffset = offset;
}

void ChatLogView::SelectContactAt(int32_t index) {
  const bool known = index >= 0 && static_cast<size_t>(index) < contacts.size();
  SelectContact(known ? contacts[static_cast<size_t>(index)].text : std::u16string());
}

// name may refer into contacts, as when ChatTabWindow passes the front contact. RebuildLines
// clears that list, so the text is copied first and name must not be read after the rebuild.
void ChatLogView::SelectContact(const std::u16string& name) {
  selectedContact = name;
  RebuildLines();
  auto* window = dynamic_cast<ChatTabWindow*>(parent);
  if (!window) return;
  if (window->channelTabs && window->channelTabs->tabs) {
    auto& tabs = *window->channelTabs->tabs;
    if (tabs.selectedIndex >= 0 && static_cast<size_t>(tabs.selectedIndex) < tabs.values.size())
      tabs.values[static_cast<size_t>(tabs.selectedIndex)] = CountUnread();
  }
  // The window's auto-scroll box shows the game screen's switch.
  if (const auto game = GameScreen::GetInstanceOrNull(); game && game->chatAutoScroll) ScrollToBottom();
}

}  // namespace Nuvero::Game
