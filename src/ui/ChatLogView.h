#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "ui/ChatMessage.h"
#include "ui/OptionList.h"
#include "ui/UiControl.h"

namespace Nuvero::Game {

class MarketListing;
class ScrollView;

// The chat log of the HUD and of the chat windows, and the store of every chat line of the
// process behind them: five logs, one per chat tab. A log hosted by a chat tab window shows its
// lines in a scrolling panel (with a contact column on the private tab) and reacts to taps on
// names, item links and contacts; any other log is the compact HUD strip of the last two lines.
class ChatLogView : public UiControl {
 public:
  // The chat tabs, which index the store's logs.
  static constexpr int8_t GeneralTab = 0;
  static constexpr int8_t PrivateTab = 1;
  static constexpr int8_t ClanTab = 2;
  static constexpr int8_t PartyTab = 3;
  static constexpr int8_t ClassTab = 4;
  static constexpr size_t TabCount = 5;
  // The filter byte of a channel the general tab leaves out.
  static constexpr uint8_t ChannelHidden = 255;

  // Paint frames a "c#select" highlight stays in the lines.
  static constexpr int32_t HighlightFrames = 6;
  static constexpr int32_t ContactColumnWidth = 92;
  // Rows of the window-hosted lines and contacts.
  static constexpr int32_t WindowRowHeight = 16;
  static constexpr int32_t WrapMargin = 19;
  // Region actions.
  static constexpr int32_t ContactListAction = 5007;
  static constexpr int32_t NameAction = 5008;
  static constexpr int32_t DeleteContactAction = 5009;
  static constexpr int32_t ItemLinkAction = 5010;
  static constexpr int32_t OpenChatAction = 5011;
  static constexpr int32_t DeleteContactYes = 2001;
  // The name menu.
  static constexpr int32_t AddFriendAction = 6004;
  static constexpr int32_t SendMailAction = 6005;
  static constexpr int32_t PrivateChatAction = 6006;
  static constexpr int32_t ViewInfoAction = 6007;
  static constexpr int32_t PartyAction = 6008;
  static constexpr int32_t NameMenuOffsetX = 25;
  // The compact log's pulsing mark while another tab holds unread lines.
  static constexpr int32_t UnreadIconId = 713;

  using UiControl::UiControl;
  // A log of `chatTab`'s lines; taps on its lines carry `region`. Reloads the channel filter.
  ChatLogView(int32_t x, int32_t y, int32_t w, int32_t h, UiContainer* owner, int8_t chatTab, int32_t region,
              int32_t lineHeight);

  // ---- The store's entry points (every chat line and notice comes through one) ----
  static void AddMessage(int32_t channel, const std::u16string& sender, const std::u16string& text);
  // A world line with the listing its item link names (the channel is always world).
  static void AddWorldItemMessage(int32_t unusedChannel, const std::u16string& sender,
                                  const std::u16string& text, std::shared_ptr<MarketListing> itemLink);
  static void AddPrivateMessage(int32_t channel, const std::u16string& sender, const std::u16string& text,
                                const std::u16string& receiver);
  // Empty logs, an all-zero filter, no contact, no last text, no hook (tests).
  static void ResetStoreForTests();

  void Paint(Graphics& g) override;
  void Update() override;
  void CreateTouchRegions(std::vector<TouchRegion>& regions) override;
  void OnClick(const TouchRegion& region, int32_t x, int32_t y) override;

  // Lines, contacts, item links and read marks again from the store.
  void RebuildLines();
  int16_t CountUnread() const;
  void ScrollToBottom();
  void SelectContact(const std::u16string& name);
  // Entry `index` of the contacts; none when out of range.
  void SelectContactAt(int32_t index);
  // A tapped item link (link.id numbers the lines holding an item link): the listing's item
  // popup in its quick-action bar on the parent at (x, y); a link without a listing opens the
  // name menu, unless it names the player. The link is highlighted in its line.
  void ShowItemLinkInfo(int32_t x, int32_t y, int32_t lineIndex, const IdTextItem& link);
  // A tapped item-link text without a listing: highlighted in its line, remembered as the menu's
  // target, and a menu to view the character's information at (x + 25, y) on the parent.
  void ShowNameMenu(int32_t x, int32_t y, int32_t lineIndex, const IdTextItem& name);
  // A log inside a chat tab window; any other is the compact HUD strip.
  bool IsWindowHosted() const;
  const ChatChannelLog& Log() const { return channelLogs[LogIndex()]; }

  // Where a display line came from: the speaker whose name the line starts with (empty when the
  // line starts no message, or starts one without a name to tap) and how wide that name shows.
  struct LineSource {
    std::u16string nameTarget;
    int32_t nameWidth = 0;
  };

  // The wrapped display lines of the log, and beside each where it came from.
  std::vector<std::u16string> lines;
  std::vector<LineSource> lineSources;
  // Private-chat partners: text = name, id = that partner's unread lines.
  std::vector<IdTextItem> contacts;
  // One entry per display line holding an item link, in line order; null for a link without
  // a listing.
  std::vector<std::shared_ptr<MarketListing>> itemLinks;
  std::shared_ptr<ScrollView> messageView;
  std::shared_ptr<ScrollView> contactView;
  int8_t tab = 0;
  int32_t regionId = 0;
  int32_t highlightTimer = 0;
  int32_t rowHeight = 12;

  // ---- The store, for the process ----
  static inline std::array<ChatChannelLog, TabCount> channelLogs{};
  // Byte k is k when the general tab collects channel k, ChannelHidden when not.
  static inline std::array<uint8_t, ChatChannel::Count> generalTabChannels{};
  static inline std::u16string selectedContact;
  // The name the last name menu was opened for.
  static inline IdTextItem menuTarget{0, u""};
  static inline std::u16string lastMessageText;
  // Opens the chat window on a send channel (a tap on the compact log); installed by the chat
  // window's feature.
  static inline std::function<void(int32_t channelId)> openChatWindow;

 private:
  // A message as wrapped lines, and the source of its first.
  struct WrappedMessage {
    std::vector<std::u16string> pieces;
    LineSource head;
  };
  // What the wrapping depends on besides the message.
  struct WrapKey {
    int32_t width = -1;
    const void* font = nullptr;
    std::u16string ownName;
    bool operator==(const WrapKey&) const = default;
  };
  static WrappedMessage Wrap(const ChatMessage& m, const std::u16string& own, int32_t width);

  // The messages wrapped by the last rebuild, by serial: a rebuild wraps only the new ones.
  std::unordered_map<uint64_t, WrappedMessage> wrapped;
  WrapKey wrapKey;

  size_t LogIndex() const {
    return tab >= 0 && static_cast<size_t>(tab) < TabCount ? static_cast<size_t>(tab) : 0;
  }
  // Puts "c#select" before every occurrence of text in the line, and starts the highlight.
  void Highlight(size_t lineIndex, const std::u16string& text);
  void ShowPlayerMenu(int32_t x, int32_t y, const IdTextItem& name);
  void DeleteSelectedContactMessages();
  void PaintWindowLines(Graphics& g);
  void PaintCompactLines(Graphics& g);
  void PaintContacts(Graphics& g, int32_t originX, int32_t originY);
  void CreateWindowRegions(std::vector<TouchRegion>& regions);
  // The filter byte of a channel as a signed channel; -1 outside the filter.
  static int32_t FilterChannel(int32_t channel);
  static bool FilterCollects(int32_t channel);
  // The tail every entry point shares: the last text, and a refresh unless the text repeats.
  static void Finish(const std::u16string& text, bool repeat);
};

}  // namespace Nuvero::Game
