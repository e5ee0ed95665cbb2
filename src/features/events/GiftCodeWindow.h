#pragma once

#include <cstdint>
#include <memory>

#include "ui/UiWindow.h"

namespace Nuvero::Game {

class TextBox;

// The gift-code form: a box for the code and "Xác nhận", which sends the code as typed (empty
// included) and leaves the window open with its text, so several codes can go from one window.
// Two window classes share it so that each can carry its own view.
class GiftCodeForm : public FeatureWindow {
 public:
  static constexpr int32_t Width = 210;
  static constexpr int32_t Height = 120;
  static constexpr int32_t ConfirmAction = 1001;
  static constexpr int32_t MaxCodeLength = 30;

  explicit GiftCodeForm(MainScreen* ownerScreen);

  void Paint(Graphics& g) override;
  void Update() override {}
  void OnClick(const TouchRegion& region, int32_t x, int32_t y) override;
  void OnAction(int32_t, std::any, UiComponent*) override {}
  void OnActionHold(int32_t, std::any) override {}

 protected:
  const std::shared_ptr<TextBox>& CodeBox() const { return codeBox; }

 private:
  std::shared_ptr<TextBox> codeBox;
};

class GiftCodeWindow : public GiftCodeForm {
 public:
  explicit GiftCodeWindow(MainScreen* ownerScreen) : GiftCodeForm(ownerScreen) {}

  std::shared_ptr<TextBox> giftCodeInput = CodeBox();
};

class GiftCodeAltWindow : public GiftCodeForm {
 public:
  explicit GiftCodeAltWindow(MainScreen* ownerScreen) : GiftCodeForm(ownerScreen) {}

  std::shared_ptr<TextBox> codeTextBox = CodeBox();
};

}  // namespace Nuvero::Game
