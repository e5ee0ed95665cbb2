#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "screens/AccountRecords.h"
#include "screens/PreGameScreen.h"
#include "ui/TextBox.h"

namespace Nuvero::Game {

class Button;
class LoginPCScreen;

// The user-name box: typing a saved user name fills its password.
class AccountTextBox : public TextBox {
 public:
  AccountTextBox(LoginPCScreen* owner, int32_t x, int32_t y, const std::u16string& hint, UiContainer* parent);
  void OnTextChanged() override;

  LoginPCScreen* loginScreen = nullptr;
};

// The login screen: a typed or saved account, the server choice, "Vào Game".
// The reachability probe runs on the "Nuvero login" thread; the login request
// goes out on a new connection. It also logs in again by itself after a lost
// connection (DataCenter::autoLoginState) and from the re-login record.
class LoginPCScreen : public PreGameScreen {
 public:
  static constexpr int32_t EnterGameAction = 1001;
  static constexpr int32_t MenuAction = 1002;
  static constexpr int32_t ServerPickerAction = 1004;
  static constexpr int32_t ServerChosenAction = 1005;
  static constexpr int32_t SavedAccountsAction = 1013;
  static constexpr int32_t SavedAccountChosenAction = 1014;
  static constexpr int32_t RegisterLinkAction = 2002;
  static constexpr int32_t FoldMenuRegion = 2000;
  static constexpr int32_t DefaultGamePort = 2907;
  static constexpr int64_t RecordReloginIntervalMillis = 5001;
  static constexpr int64_t LossReloginIntervalMillis = 15000;
  static constexpr int32_t MaxRecordRelogins = 11;
  static constexpr int32_t RecordRetryTicks = 20;
  static constexpr std::chrono::milliseconds PasswordClearDelay{1000};

  static std::shared_ptr<LoginPCScreen> CreateScreen();
  // Closes a connected session first.
  static std::shared_ptr<LoginPCScreen> GetScreenLogin();
  static LoginPCScreen* GetInstance() { return instance; }
  static AccountTextBox* GetUsernameBox(LoginPCScreen* screen);
  static void ResetForTests();

  void Init() override;
  static void PrepareServerAddress();
  virtual void Login();
  void ContinueLogin(bool serverReachable);
  void SetUsernameClearPassword(const std::u16string& username);
  bool ShowsServerPicker() const;

  // Saved accounts and the re-login record.
  void LoadSavedAccounts();
  void FillAccount(const AccountRecords::Account* account);
  void SaveCurrentAccount();
  void SaveAccount(const std::u16string& username, const std::u16string& password, bool shouldSave);
  void WriteSavedAccounts();
  void LoadReloginData();

  void Update() override;
  void UpdateKey() override {}
  void Paint(Graphics& g) override;
  bool RunFrameLogic() override;
  void CreateTouchRegions(std::vector<TouchRegion>& regions) override;
  void OnAction(int32_t actionId, std::any data, UiComponent* sender) override;
  void OnClick(const TouchRegion& region, int32_t x, int32_t y) override;
  void OnBackPressed() override;

  std::shared_ptr<AccountTextBox> usernameTextBox;
  std::shared_ptr<TextBox> passwordTextBox;
  std::shared_ptr<Button> serverButton;
  std::shared_ptr<Button> serverArrowButton;
  std::shared_ptr<Button> enterGameButton;
  std::shared_ptr<Button> registerLinkButton;
  int32_t centerX = 0;
  int32_t centerY = 0;
  int32_t menuState = 0;
  int32_t formX = 0;
  int32_t formY = 0;
  bool loginAttempted = false;
  bool baseImagesReloaded = false;
  std::vector<AccountRecords::Account> savedAccounts;
  // The fold-out menu's buttons.
  std::vector<std::shared_ptr<UiControl>> menuButtons;
  std::optional<RestartLoginInfo> reloginData;
  int32_t reloginAttempts = 0;
  int32_t reloginRetryDelay = 0;
  bool isRelogin = false;
  int64_t lastReloginTime = 0;
  // Login tasks started from this screen (tests).
  int32_t loginCount = 0;

  static LoginPCScreen* instance;

 private:
  void TickAutoLogin();
};

// The reachability probe of one login, off the main thread.
class LoginTask {
 public:
  LoginTask(std::weak_ptr<LoginPCScreen> ownerScreen, std::string serverHost, int32_t serverPort)
      : screen(std::move(ownerScreen)), host(std::move(serverHost)), port(serverPort) {}
  void Run();
  static bool IsReachable(const std::string& host, int32_t port);

  std::weak_ptr<LoginPCScreen> screen;
  std::string host;
  int32_t port = 0;
};

}  // namespace Nuvero::Game
