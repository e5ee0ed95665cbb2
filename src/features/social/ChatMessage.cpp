// The chat store's lines and logs.
#include "ui/ChatMessage.h"

#include <utility>

#include "data/MarketListing.h"
#include "world/Character.h"

namespace Nuvero::Game {

namespace {

// Raised before use, so the first serial is 1. RebuildLines caches wrapped text under it, so it
// must not be reset.
uint64_t nextSerial = 0;

bool IsOwnName(const std::u16string& name) {
  const auto player = Character::GetInstance();
  return player && name == player->name;
}

}  // namespace

ChatMessage::ChatMessage(int32_t lineChannel, std::u16string from, std::u16string lineText)
    : channel(lineChannel), sender(std::move(from)), text(std::move(lineText)), serial(++nextSerial) {
  // Nearby lines and the player's own start as read.
  isRead = channel == ChatChannel::Nearby || IsOwnName(sender);
}

ChatMessage::ChatMessage(int32_t lineChannel, std::u16string from, std::u16string lineText, std::u16string to)
    : ChatMessage(lineChannel, std::move(from), std::move(lineText)) {
  receiver = std::move(to);
  isRead = isRead || receiver.empty();
}

// The check precedes the push, so a log levels off at CapAbove + 1 lines: with a cap of 100, 101
// lines drop to 100 and return to 101.
void ChatChannelLog::AddMessage(ChatMessage message) {
  if (messages.size() > CapAbove) messages.erase(messages.begin());
  messages.push_back(std::move(message));
}

}  // namespace Nuvero::Game
