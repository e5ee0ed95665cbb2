#pragma once

#include <string>

#include "ui/UiControl.h"

namespace Nuvero::Game {

// The chat log of the HUD and of the chat windows. The private-chat contact
// chosen last is shared by every log.
class ChatLogView : public UiControl {
 public:
  using UiControl::UiControl;

  static inline std::u16string selectedContact;
};

}  // namespace Nuvero::Game
