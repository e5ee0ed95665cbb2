// GameScreen: a line of the chat input goes out on the selected channel.
#include <exception>
#include <stdexcept>
#include <string>

#include "core/Utils.h"
#include "game/GameScreen.h"
#include "net/GameService.h"
#include "ui/ChatLogView.h"
#include "ui/ChatTabWindow.h"
#include "ui/ComboBox.h"
#include "ui/TextBox.h"

namespace Nuvero::Game {

namespace {

constexpr int32_t PrivateChannel = 6;
constexpr int32_t CrossServerChannel = 8;
// The value kept in chatSendChannel for cross-server chat; it differs from the channel number, 8.
constexpr int32_t CrossServerOption = 7;
constexpr int32_t HudOptionAfterCrossServer = 8;
constexpr std::u16string_view PartnerSeparator = u": ";

bool IsPrivateLine(const std::u16string& text) {
  // Both marks are needed: "/Lan: hi" is private, while "/Lan hi" goes out on whichever channel is
  // selected.
  return text.starts_with(u'/') && text.find(PartnerSeparator) != std::u16string::npos;
}

// The partner of a private line: what stands before the first ": ", without any "/".
std::u16string PrivatePartner(const std::u16string& text) {
  // The first separator counts, so "/Lan: one: two" gives "Lan". Without a separator the name is
  // empty.
  const size_t end = text.find(PartnerSeparator);
  if (end == std::u16string::npos) return u"";
  std::u16string name = text.substr(0, end);
  std::erase(name, u'/');
  return name;
}

// The channel tab of the chat window that shows a channel's lines, and the send option it
// remembers (-1: the option stays).
struct ChannelTab {
  int32_t tab;
  int32_t sendOption;
};

// Channels 0 to 2 share the first tab and differ in the option they leave behind. Channel 9 takes
// the default branch, which would also accept any unknown number, so the caller checks the range
// first.
ChannelTab TabOfChannel(int32_t channel) {
  switch (channel) {
    case 0:
    case 1:
    case 2:
      return {0, channel};
    case 3:
      return {4, -1};
    case 4:
      return {2, -1};
    case 5:
      return {3, -1};
    case 6:
      return {1, -1};
    case 7:
      return {0, -1};
    case 8:
      return {0, CrossServerOption};
    default:
      return {0, 9};
  }
}

}  // namespace

void GameScreen::SendOnChatChannel(int32_t channel, const std::u16string& text) {
  switch (channel) {
    case 0:
      GameService::SendNearbyChat(text);
      break;
    case 1:
      // Channels 1 and 9 use the same call and differ in its flag alone.
      GameService::SendWorldChat(false, text);
      break;
    case 2:
      GameService::SendVillageChat(text);
      break;
    case 3:
      GameService::SendClassChat(text);
      break;
    case 4:
      GameService::SendClanChat(text);
      break;
    case 5:
      GameService::SendPartyChat(text);
      break;
    case 6:
      GameService::SendPrivateChat(text);
      break;
    case 7:
      GameService::SendSystemChat(text);
      break;
    case 8:
      GameService::SendCrossServerChat(text);
      break;
    case 9:
      GameService::SendWorldChat(true, text);
      break;
    default:
      throw std::out_of_range("chat channel " + std::to_string(channel));
  }
}

// The order matters: a private line switches the selectors before the channel is read back from
// them, and the text is copied before the box is cleared. The box is already empty if the send
// then fails, so the typed line is not restored.
void GameScreen::SendChatMessage(TextBox& box) {
  try {
    const std::u16string text = chatColorPrefix + box.GetText();
    if (text.empty()) return;
    auto* window = openChatWindow;
    if (IsPrivateLine(text)) {
      if (chatChannelCombo) chatChannelCombo->SetSelectedChannel(PrivateChannel);
      if (window && window->channelCombo) window->channelCombo->SetSelectedChannel(PrivateChannel);
    }
    box.SetText(u"");
    int32_t channel = chatChannelCombo ? chatChannelCombo->GetChannelId() : 0;
    // The open window's selector wins over the one on the HUD; with neither, the channel is 0.
    if (window && window->channelCombo) channel = window->channelCombo->GetChannelId();
    if (channel < 0 || channel > 9) throw std::out_of_range("chat channel " + std::to_string(channel));
    if (window) {
      const ChannelTab shown = TabOfChannel(channel);
      if (window->channelTabs) window->channelTabs->SelectTab(shown.tab);
      if (shown.sendOption >= 0) chatSendChannel = shown.sendOption;
    }
    // Set before the send, so the partner is remembered even when sending throws.
    if (channel == PrivateChannel) privateChatTarget = PrivatePartner(text);
    SendOnChatChannel(channel, text);
    // Reached after a send that did not throw; a failed cross-server line leaves the HUD selector
    // where it was.
    if (channel == CrossServerChannel && chatChannelCombo)
      chatChannelCombo->SetSelectedChannel(HudOptionAfterCrossServer);
  } catch (const std::exception& error) {
    Utils::Println(error, "GameScreen.SendChatMessage");
  }
}

void GameScreen::RefreshChatViews() {
  try {
    if (chatLogView) {
      // The lines are rebuilt first so that the scroll goes to the end of the new list.
      chatLogView->RebuildLines();
      chatLogView->ScrollToBottom();
    }
    if (openChatWindow) openChatWindow->RefreshCurrentChannel();
  } catch (...) {
    // A chat line must never stop the handler that brought it.
  }
}

// Skips the selectors, the input box and the tabs. A standard exception is logged here and does
// not reach the caller.
void GameScreen::SendNearbyChat(const std::u16string& text) {
  try {
    GameService::SendNearbyChat(text);
  } catch (const std::exception& error) {
    Utils::Println(error, "GameScreen.SendNearbyChat");
  }
}

}  // namespace Nuvero::Game
