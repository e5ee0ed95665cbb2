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
  // Actions of the fold-out menu (no control of this client sends them yet).
  static constexpr int32_t ChangePasswordAction = 1006;
  static constexpr int32_t SystemSettingsAction = 1007;
  static constexpr int32_t ImageQualityAction = 1008;
  static constexpr int32_t MenuToggleAction = 1010;
  static constexpr int32_t ClearDataAction = 1011;
  static constexpr int32_t KeyboardSettingsAction = 1012;
  static constexpr int32_t ClearDataConfirmedAction = 2001;
  static constexpr int32_t RegisterLinkAction = 2002;
  static constexpr int32_t FoldMenuRegion = 2000;
  static constexpr int32_t DefaultGamePort = 2907;
  static constexpr int64_t RecordReloginIntervalMillis = 5001;
  static constexpr int64_t LossReloginIntervalMillis = 15000;
  static constexpr int32_t MaxRecordRelogins = 11;
  static constexpr int32_t RecordRetryTicks = 20;
  static constexpr std::chrono::milliseconds PasswordClearDelay{1000};

  ~LoginPCScreen() override;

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
  int32_t FormY() const { return formY; }
  int32_t MenuState() const { return menuState; }
  const std::vector<std::shared_ptr<UiControl>>& MenuButtons() const { return menuButtons; }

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
  // The fold-out menu's labels while it is open, and the notice of the full image download;
  // shared by the login screens.
  static void PaintMenuLabels(Graphics& g, int32_t menuState,
                              const std::vector<std::shared_ptr<UiControl>>& buttons);
  static void PaintFullImageNotice(Graphics& g);
  // The actions both login screens answer alike: the server picker and its choice, the
  // account and settings windows of the fold-out menu, clearing the data and the menu toggle.
  // False for any other action.
  // The automatic login's countdown while a lost connection is being replaced: true (and the
  // time noted) once more than the interval has passed since the last automatic login;
  // before that the reconnect dialog shows the seconds left at seconds 3, 8, 13 ... Never
  // true while the session's pause after the last automatic attempt runs.
  static bool TickReconnectCountdown(MainScreen& screen, int64_t& lastLoginTime, int64_t intervalMillis);
  static bool HandleSharedAction(MainScreen& screen, int32_t& menuState, int32_t actionId,
                                 const std::any& data);
  // Moves the fold-out menu's buttons one step while it unfolds (state 1, then 2) or folds
  // (state -1, then -2); shared by the login screens.
  static void AnimateMenu(int32_t& menuState, const std::vector<std::shared_ptr<UiControl>>& menuButtons,
                          const Button* menuToggleButton);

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
  // The fold-out menu: its buttons and its anchor (none are created in this client).
  std::vector<std::shared_ptr<UiControl>> menuButtons;
  std::shared_ptr<Button> menuToggleButton;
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
