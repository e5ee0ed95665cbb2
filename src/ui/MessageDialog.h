#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "ui/UiWindow.h"

namespace Nuvero::Game {

class GameImage;

// The message dialog (layer 4). For now: its text, a close button and an OK
// button; its painting, styles and countdown come with the dialogs.
class MessageDialog : public UiWindow {
 public:
  MessageDialog(std::u16string text, MainScreen* owner, int32_t dialogStyle);
  static std::shared_ptr<MessageDialog> Create(const std::u16string& text, MainScreen* owner,
                                               int32_t dialogStyle) {
    return std::make_shared<MessageDialog>(text, owner, dialogStyle);
  }
  // Sends the text of the dialog's text box with the given command.
  virtual void SendTextBoxValue(int32_t) {}

  std::u16string message;
  std::u16string title;
  int32_t style;
  UiComponent* callbackTarget = nullptr;
  // A picture sent by the server (a check the player answers).
  std::shared_ptr<GameImage> image;
  int32_t countdownSeconds = 0;
};

// The loading indicator (layer 4).
class LoadingDialog : public UiWindow {
 public:
  explicit LoadingDialog(MainScreen* owner) : UiWindow(owner) { layer = 4; }
};

}  // namespace Nuvero::Game
