#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ui/UiWindow.h"

namespace Nuvero::Game {

class GameImage;
class TextBox;

// The message dialog (layer 4): a wrapped text, a close button and an OK
// button. Style 0 plain, 1 shining text, 2 rich text aligned left, 3 a
// countdown in place of "#", 4 the same hiding the OK button at the end.
class MessageDialog : public UiWindow {
 public:
  MessageDialog(std::u16string text, MainScreen* owner, int32_t dialogStyle);
  static std::shared_ptr<MessageDialog> Create(const std::u16string& text, MainScreen* owner,
                                               int32_t dialogStyle) {
    return std::make_shared<MessageDialog>(text, owner, dialogStyle);
  }

  void Paint(Graphics& g) override;
  void Update() override;
  void CreateTouchRegions(std::vector<TouchRegion>& regions) override { AddDragRegions(regions); }
  void OnClick(const TouchRegion& region, int32_t x, int32_t y) override;
  void OnAction(int32_t, std::any, UiComponent*) override {}
  void OnActionHold(int32_t, std::any) override {}

  // Sends the text of the dialog's first text box with the command and empties it.
  void SendTextBoxValue(int8_t command);
  TextBox* FindTextBox() const;
  const std::vector<std::u16string>& Lines() const { return lines; }

  // The dialog click ids shared with the notice dialog; `full` adds the ids
  // only a message dialog knows (10009, 10010, 20000).
  static void HandleDialogClick(UiWindow& dialog, UiComponent* target, int8_t confirmCommand,
                                const TouchRegion& region, int32_t x, int32_t y, bool full);
  static void SendTextBoxValue(UiContainer& dialog, int8_t command);
  // Dialogs take the place of any popup of the screen and of its top window.
  static void RemoveScreenPopups(MainScreen* owner);

  std::vector<std::u16string> lines;
  std::u16string message;
  int8_t style;
  int32_t countdownSeconds = 0;
  int32_t startTimeSeconds = 0;
  // A picture sent by the server (a check the player answers).
  std::shared_ptr<GameImage> image;
  UiComponent* callbackTarget = nullptr;
  // Keeps an asking popup alive until the dialog is answered or closed, even when its window
  // removed it meanwhile.
  std::shared_ptr<UiComponent> callbackOwner;
  std::u16string title;
  int8_t confirmCommand = 0;
  std::shared_ptr<Button> okButton;

 protected:
  // The frame, title and inner panel every message dialog paints.
  void PaintFrameAndPanel(Graphics& g);
};

// The picture check (a payment code) sent with a caster name: its picture
// fills the dialog.
class CurseCaptchaDialog : public MessageDialog {
 public:
  static constexpr int32_t CloseActionId = 190;

  CurseCaptchaDialog(const std::u16string& unusedText, MainScreen* owner, int32_t unusedStyle);
  void Paint(Graphics& g) override;
  void OnClick(const TouchRegion& region, int32_t x, int32_t y) override;
  // The picture's drawn size in pixels inside a dialog of the size at the zoom.
  static void FitPicture(int32_t pictureWidth, int32_t pictureHeight, int32_t dialogWidth,
                         int32_t dialogHeight, int32_t zoom, int32_t& drawWidth, int32_t& drawHeight);

  int8_t submitCommand = 0;
  std::u16string casterName;
  std::shared_ptr<TextBox> codeTextBox;
};

}  // namespace Nuvero::Game
