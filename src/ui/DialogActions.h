#pragma once

#include <cstdint>
#include <string>

namespace Nuvero::Game {

class MainScreen;
class UiWindow;

// What the toolkit's dialogs and windows ask of the client: requests to the server, the way back
// to the login screen, log-out and exit. The client installs its actions at start-up; without them
// the dialogs only close.
class DialogActions {
 public:
  virtual ~DialogActions() = default;

  // The text of a captcha dialog goes to the server under `command`.
  virtual void SubmitCaptchaInput(int8_t command, const std::u16string& text) = 0;
  // A confirm dialog's yes goes to the server under `command`.
  virtual void AcceptConfirmDialog(int8_t command) = 0;
  // The clan invitation is declined; a login screen that shows logs in again.
  virtual void DeclineClanInvitation() = 0;
  // A login screen that owns the dialog logs in again.
  virtual void LoginAgain(MainScreen* owner) = 0;
  // The connected session closes as a log-out.
  virtual void LogOut() = 0;
  // Back to the account choice: the version check logs out after a countdown.
  virtual void SwitchAccount() = 0;
  // The application quits.
  virtual void ExitApp() = 0;
  // `window` asked for the login screen: it closes when the login screen already shows,
  // else the login screen slides in.
  virtual void BackToLogin(UiWindow& window) = 0;
  // The disconnect dialog's retry: a new session on the version check, else back to login.
  virtual void RetryAfterDisconnect() = 0;

  // The installed actions, or null.
  static DialogActions* Installed();
  static void Install(DialogActions* actions);
};

}  // namespace Nuvero::Game
