#pragma once

#include "ui/DialogActions.h"

namespace Nuvero::Game {

// The client's dialog actions: server requests through the game service, the login road's
// screens, the session's log-out and the application's exit.
class ClientDialogActions : public DialogActions {
 public:
  // The one instance, installed at load and by the process-wide reset.
  static ClientDialogActions& GetInstance();

  void SubmitCaptchaInput(int8_t command, const std::u16string& text) override;
  void AcceptConfirmDialog(int8_t command) override;
  void DeclineClanInvitation() override;
  void LoginAgain(MainScreen* owner) override;
  void LogOut() override;
  void SwitchAccount() override;
  void ExitApp() override;
  void BackToLogin(UiWindow& window) override;
  void RetryAfterDisconnect() override;
};

}  // namespace Nuvero::Game
