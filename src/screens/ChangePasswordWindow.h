#pragma once

#include <memory>
#include <string>

#include "ui/TextBox.h"
#include "ui/UiWindow.h"

namespace Nuvero::Game {

// Asks for an account, its old and a new password and sends the password change on a new
// connection to the server of the login screen. The server's answer is a message of its own;
// the window stays open.
class ChangePasswordWindow : public FeatureWindow {
 public:
  static constexpr int32_t ConfirmAction = 1002;

  explicit ChangePasswordWindow(MainScreen* ownerScreen);
  ~ChangePasswordWindow() override {
    if (instance == this) instance = nullptr;
  }
  static ChangePasswordWindow* GetInstance() { return instance; }
  static void ResetForTests() { instance = nullptr; }

  void Paint(Graphics& g) override;
  void Update() override {}
  void OnClick(const TouchRegion& region, int32_t x, int32_t y) override;
  void OnAction(int32_t, std::any, UiComponent*) override {}
  void OnActionHold(int32_t, std::any) override {}
  int32_t LayoutY() const { return layoutY; }

  std::shared_ptr<TextBox> accountInput;
  std::shared_ptr<TextBox> oldPasswordInput;
  std::shared_ptr<TextBox> newPasswordInput;
  int32_t layoutY = 35;
  std::u16string username;
  std::u16string newPassword;

  static ChangePasswordWindow* instance;
};

}  // namespace Nuvero::Game
