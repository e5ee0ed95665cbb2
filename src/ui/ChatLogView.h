#pragma once

#include <cstdint>
#include <string>

#include "ui/UiControl.h"

namespace Nuvero::Game {

// The chat log of the HUD and of the chat windows. The private-chat contact
// chosen last is shared by every log.
class ChatLogView : public UiControl {
 public:
  using UiControl::UiControl;
  // A log strip of `tab`'s lines; taps on it carry `regionId`.
  ChatLogView(int32_t x, int32_t y, int32_t w, int32_t h, UiContainer* owner, int8_t chatTab, int32_t region,
              int32_t lineHeight)
      : UiControl(x, y, w, h, owner), tab(chatTab), regionId(region), rowHeight(lineHeight) {}

  int8_t tab = 0;
  int32_t regionId = 0;
  int32_t rowHeight = 12;

  static inline std::u16string selectedContact;
};

}  // namespace Nuvero::Game
