#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Nuvero::Game {

class MarketListing;

// The chat channels, as every stored line carries them.
struct ChatChannel {
  static constexpr int32_t Nearby = 0;
  static constexpr int32_t World = 1;
  static constexpr int32_t Village = 2;
  static constexpr int32_t Class = 3;
  static constexpr int32_t Clan = 4;
  static constexpr int32_t Party = 5;
  static constexpr int32_t Private = 6;
  static constexpr int32_t System = 7;
  static constexpr int32_t CrossServer = 8;
  // Only chosen when sending (world chat by loudspeaker); never stored.
  static constexpr int32_t Loudspeaker = 9;
  static constexpr int32_t Count = 9;

  // The badge emoticon of each stored channel (":-lc" ... ":-sv"), and its name colour tag
  // ("c#LC" ... "c#SV"); empty outside 0-8.
  static constexpr std::u16string_view Badge(int32_t channel) {
    constexpr std::u16string_view badges[Count] = {u":-lc", u":-tg", u":-tt", u":-mp", u":-b",
                                                   u":-n",  u":-r",  u":-ht", u":-sv"};
    return channel >= 0 && channel < Count ? badges[channel] : std::u16string_view();
  }
  static constexpr std::u16string_view ColorTag(int32_t channel) {
    constexpr std::u16string_view tags[Count] = {u"c#LC", u"c#TG", u"c#TT", u"c#MP", u"c#BG",
                                                 u"c#NM", u"c#RG", u"c#HT", u"c#SV"};
    return channel >= 0 && channel < Count ? tags[channel] : std::u16string_view();
  }
};

// One chat line of the store.
class ChatMessage {
 public:
  // Read at once when it is nearby chat or the player's own line.
  ChatMessage(int32_t channel, std::u16string sender, std::u16string text);
  // A line to a receiver; also read at once when the receiver is empty.
  ChatMessage(int32_t channel, std::u16string sender, std::u16string text, std::u16string receiver);

  int32_t channel;
  std::u16string sender;
  std::u16string receiver;
  std::u16string text;
  bool isRead = false;
  // The market listing a world line links to; none otherwise.
  std::shared_ptr<MarketListing> itemLink;
  // Tells the lines of the process apart (the logs' views keep their wrapping by it).
  uint64_t serial;
};

// The lines of one chat tab, oldest first.
class ChatChannelLog {
 public:
  // Once the log holds more than this many lines, each capped append drops the oldest first.
  static constexpr size_t CapAbove = 100;

  // Drops the oldest line when more than CapAbove are held, then appends: the log keeps at most
  // CapAbove + 1 lines this way.
  void AddMessage(ChatMessage message);

  std::vector<ChatMessage> messages;
};

}  // namespace Nuvero::Game
