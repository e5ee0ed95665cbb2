#pragma once

#include <cstdint>
#include <string>

#include "ui/ChatTabWindow.h"

namespace Nuvero::Game {

// The plain chat window: the chat tab alone.
class ChatWindow : public ChatTabWindow {
 public:
  ChatWindow(MainScreen* ownerScreen, int32_t initialChannel) : ChatTabWindow(ownerScreen, initialChannel) {}

  // A new chat window on the game screen, its selector on a send channel.
  static void Open(int32_t channelId);
  // A new chat window on the private tab, writing to `name`.
  static void OpenPrivateChat(const std::u16string& name);
};

}  // namespace Nuvero::Game
