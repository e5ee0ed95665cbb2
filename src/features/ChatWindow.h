#pragma once

#include "ui/ChatTabWindow.h"

namespace Nuvero::Game {

// Stand-in until the chat windows are built: the plain chat window, one chat tab.
class ChatWindow : public ChatTabWindow {
 public:
  using ChatTabWindow::ChatTabWindow;
};

}  // namespace Nuvero::Game
