#pragma once

#include <memory>

#include "screens/PreGameScreen.h"
#include "ui/TextBox.h"

namespace Nuvero::Game {

// Stand-in until the login screen is built: the login form's two boxes and
// the two operations the toolkit calls.
class LoginPCScreen : public PreGameScreen {
 public:
  // A new login screen, not yet current (the real one also closes the session).
  static std::shared_ptr<LoginPCScreen> GetScreenLogin() {
    auto screen = std::make_shared<LoginPCScreen>();
    screen->Init();
    return screen;
  }
  virtual void Login() { ++loginCount; }

  std::shared_ptr<TextBox> usernameTextBox;
  std::shared_ptr<TextBox> passwordTextBox;
  int32_t loginCount = 0;
};

}  // namespace Nuvero::Game
