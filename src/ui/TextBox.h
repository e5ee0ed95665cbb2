#pragma once

#include <cstdint>
#include <string>

#include "ui/UiControl.h"

namespace Nuvero::Game {

// The single-line text box. For now it holds its text and focus; editing,
// painting and the keyboards come with the text boxes.
class TextBox : public UiControl {
 public:
  TextBox(int32_t x, int32_t y, int32_t w, std::u16string hintText, UiContainer* owner, int32_t action,
          int32_t type)
      : UiControl(x, y, w, 20, owner), hint(std::move(hintText)), actionId(action), inputType(type) {}

  virtual void SetText(const std::u16string& value) { text = value; }
  const std::u16string& GetText() const { return text; }
  void CreateTouchRegions(std::vector<TouchRegion>& regions) override {
    if (!isDisabled && !isHidden) regions.emplace_back(-1001, 0, 0, width, height, nullptr, this);
  }
  void OnClick(const TouchRegion&, int32_t, int32_t) override { hasFocus = true; }

  std::u16string text;
  std::u16string hint;
  int32_t actionId;
  int32_t inputType;
  // The chat input of the game screen or of a chat window.
  bool isChatInput = false;
  // Text confirmed in the platform's text input is sent as nearby chat.
  bool sendChatOnSubmit = false;
};

// The multi-line text box.
class MultiLineTextBox : public TextBox {
 public:
  MultiLineTextBox(int32_t x, int32_t y, int32_t w, std::u16string hintText, UiContainer* owner,
                   int32_t action, int32_t lines)
      : TextBox(x, y, w, std::move(hintText), owner, action, 0), lineCount(lines) {}
  int32_t lineCount;
};

}  // namespace Nuvero::Game
