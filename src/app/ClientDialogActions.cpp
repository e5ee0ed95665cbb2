/*
 * Carries out what the dialogs ask for, by forwarding to the game service, changing the session or
 * switching screens. Several actions depend on which screen is current, found by dynamic_cast; a
 * null or different screen fails the cast and takes the other branch.
 */
#include "app/ClientDialogActions.h"

#include "app/AppListener.h"
#include "data/DataCenter.h"
#include "data/StartupState.h"
#include "net/GameService.h"
#include "net/Session.h"
#include "screens/CheckVersionScreen.h"
#include "screens/LoginPCScreen.h"
#include "ui/UiWindow.h"

namespace Nuvero::Game {

ClientDialogActions& ClientDialogActions::GetInstance() {
  static ClientDialogActions actions;
  return actions;
}

void ClientDialogActions::SubmitCaptchaInput(int8_t command, const std::u16string& text) {
  GameService::SubmitCaptchaInput(command, text);
}

void ClientDialogActions::AcceptConfirmDialog(int8_t command) {
  GameService::AcceptConfirmDialog(command);
}

void ClientDialogActions::DeclineClanInvitation() {
  GameService::DeclineClanInvitation();
  if (auto* login = dynamic_cast<LoginPCScreen*>(DataCenter::GetInstance().currentScreen.get()))
    login->Login();
}

void ClientDialogActions::LoginAgain(MainScreen* owner) {
  if (auto* login = dynamic_cast<LoginPCScreen*>(owner)) login->Login();
}

void ClientDialogActions::LogOut() {
  if (Session::instance && Session::instance->IsConnected()) {
    // Set before Close, so code that reacts to the closing already sees a deliberate log-out.
    DataCenter::GetInstance().isLoggingOut = true;
    Session::instance->Close();
  }
}

void ClientDialogActions::SwitchAccount() {
  CheckVersionScreen::logoutRequested = true;
  // Nothing is closed here; the request is only flagged and the countdown started.
  StartupState::GetInstance().logoutCountdown = 50;
}

void ClientDialogActions::ExitApp() {
  AppListener::Exit();
}

void ClientDialogActions::BackToLogin(UiWindow& window) {
  // The login screen is already underneath, so closing the window is enough and no slide-in is
  // replayed.
  if (dynamic_cast<LoginPCScreen*>(DataCenter::GetInstance().currentScreen.get()) != nullptr) {
    window.Close();
    return;
  }
  auto login = LoginPCScreen::GetScreenLogin();
  login->SlideInFromBottom(0);
  DataCenter::GetInstance().SetScreen(login);
}

void ClientDialogActions::RetryAfterDisconnect() {
  auto& data = DataCenter::GetInstance();
  if (dynamic_cast<CheckVersionScreen*>(data.currentScreen.get()) != nullptr) {
    data.CreateSession();
  } else {
    // Away from the version screen, reaching character selection decides whether the return to
    // login counts as a log-out request.
    CheckVersionScreen::logoutRequested = CheckVersionScreen::reachedCharSelect;
    data.SetScreen(LoginPCScreen::GetScreenLogin());
  }
}

}  // namespace Nuvero::Game
