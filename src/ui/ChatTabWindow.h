#pragma once

#include <memory>

#include "ui/ComboBox.h"
#include "ui/TabBar.h"
#include "ui/TabbedWindow.h"
#include "ui/TextBox.h"

namespace Nuvero::Game {

// The base of the windows that carry the chat: a row of channel tabs, the send
// channel selector and the input box. The chat windows fill these in; the game
// screen reads and switches them when it sends a line.
class ChatTabWindow : public TabbedWindow {
 public:
  using TabbedWindow::TabbedWindow;

  // Shows the log of the selected channel tab again.
  virtual void RefreshCurrentChannel() {}

  std::shared_ptr<ChatChannelComboBox> channelCombo;
  std::shared_ptr<TabBar> channelTabs;
  std::shared_ptr<TextBox> chatInput;
};

}  // namespace Nuvero::Game
