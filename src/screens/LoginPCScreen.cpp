#include "screens/LoginPCScreen.h"

#include <algorithm>
#include <exception>

#include "audio/SoundManager.h"
#include "core/BackgroundThread.h"
#include "core/MainThread.h"
#include "core/TextUtils.h"
#include "core/UrlOpener.h"
#include "core/Utils.h"
#include "data/CacheStore.h"
#include "data/Caption.h"
#include "data/DataCenter.h"
#include "data/PlayerRecords.h"
#include "data/Server.h"
#include "data/StartupState.h"
#include "net/GameService.h"
#include "net/Session.h"
#include "platform/Config.h"
#include "platform/Log.h"
#include "render/GameFont.h"
#include "render/Graphics.h"
#include "screens/ChangePasswordWindow.h"
#include "screens/ImageQualityWindow.h"
#include "screens/SavedAccountsWindow.h"
#include "screens/ServerListWindow.h"
#include "screens/SettingsTab.h"
#include "screens/SystemSettingsWindow.h"
#include "ui/Button.h"
#include "ui/WindowRegistry.h"

namespace Nuvero::Game {

using Localization::Caption;

LoginPCScreen* LoginPCScreen::instance = nullptr;

namespace {

constexpr std::u16string_view DefaultServerName = u"Nuvé Rô";

std::u16string Trim(const std::u16string& text) {
  const auto first = text.find_first_not_of(u" \t\r\n");
  if (first == std::u16string::npos) return u"";
  const auto last = text.find_last_not_of(u" \t\r\n");
  return text.substr(first, last - first + 1);
}

std::u16string Label(const std::vector<std::u16string>& list, size_t index) {
  return index < list.size() ? list[index] : std::u16string();
}

}  // namespace

AccountTextBox::AccountTextBox(LoginPCScreen* owner, int32_t x, int32_t y, const std::u16string& hint,
                               UiContainer* parent)
    : TextBox(x, y, 122, hint, parent, -11, 0), loginScreen(owner) {}

void AccountTextBox::OnTextChanged() {
  if (!loginScreen || !loginScreen->passwordTextBox) return;
  for (const auto& account : loginScreen->savedAccounts) {
    if (account[0] == GetText()) {
      loginScreen->passwordTextBox->SetText(account[1]);
      return;
    }
  }
}

std::shared_ptr<LoginPCScreen> LoginPCScreen::CreateScreen() {
  auto screen = std::make_shared<LoginPCScreen>();
  screen->Init();
  return screen;
}

std::shared_ptr<LoginPCScreen> LoginPCScreen::GetScreenLogin() {
  auto& session = Session::GetInstance();
  if (session.IsConnected()) session.Close();
  return CreateScreen();
}

AccountTextBox* LoginPCScreen::GetUsernameBox(LoginPCScreen* screen) {
  return screen ? screen->usernameTextBox.get() : nullptr;
}

// The screen that goes is no longer the one the game screen reads its account from.
LoginPCScreen::~LoginPCScreen() {
  if (instance == this) instance = nullptr;
}

void LoginPCScreen::ResetForTests() {
  instance = nullptr;
  StartupState::GetInstance().lastAccount.clear();
  StartupState::GetInstance().lastPassword.clear();
}

void LoginPCScreen::Init() {
  PreGameScreen::Init();
  menuState = 0;
  instance = this;
  LoadSavedAccounts();
  const auto& data = DataCenter::GetInstance();
  centerX = data.widthScreen / 2;
  centerY = data.heightScreen / 2;
  formX = centerX - 50;
  formY = centerY - 25;

  usernameTextBox = std::make_shared<AccountTextBox>(this, centerX - 50, centerY - 2,
                                                     Label(Caption::accountInputLabels, 1), this);
  usernameTextBox->maxLength = 50;
  AddControl(usernameTextBox);
  passwordTextBox = AddTextBox(formX, centerY + 23, 122, Label(Caption::passwordInputLabels, 1), this, 1);
  passwordTextBox->maxLength = 50;
  if (!savedAccounts.empty()) {
    AddButton(usernameTextBox->cx + usernameTextBox->width + 2, usernameTextBox->cy + 3, u"", this,
              SavedAccountsAction, 12);
    FillAccount(&savedAccounts.back());
  }
  auto& app = StartupState::GetInstance();
  app.loginUsername = StartupState::GetInstance().lastAccount;
  app.loginPassword = StartupState::GetInstance().lastPassword;
  if (!app.loginUsername.empty() && !app.loginPassword.empty()) {
    usernameTextBox->SetText(app.loginUsername);
    passwordTextBox->SetText(app.loginPassword);
  }
  const int32_t boxX = usernameTextBox->cx;
  const int32_t boxWidth = usernameTextBox->width;
  enterGameButton =
      AddButton(boxX + boxWidth / 2 - 50, centerY + 75, Caption::enterGame, this, EnterGameAction, 13);
  AddButton(app.safeAreaInsetX, centerY, u"", this, MenuAction, 59);
  serverButton = AddButton(formX, centerY - 27, u"", this, ServerPickerAction, -10);
  serverButton->width += 20;
  serverArrowButton =
      AddButton(serverButton->cx + serverButton->width + 2, centerY - 24, u"", this, ServerPickerAction, 12);
  registerLinkButton = AddButton(boxX + 26, centerY + 50, u"Link đăng ký TK", this, RegisterLinkAction, -17);
  LoadReloginData();
}

bool LoginPCScreen::ShowsServerPicker() const {
  return !DataCenter::isReviewMode || StartupState::IsDesktop();
}

void LoginPCScreen::Update() {
  PreGameScreen::Update();
  if (reloginRetryDelay > 0 && --reloginRetryDelay == 0) LoadReloginData();
  AnimateMenu(menuState, menuButtons, menuToggleButton.get());
  auto& data = DataCenter::GetInstance();
  if (serverButton)
    serverButton->text =
        data.currentServer ? data.currentServer->GetName() : std::u16string(DefaultServerName);
  if (!baseImagesReloaded) {
    baseImagesReloaded = true;
    DataCenter::ReloadBaseImages();
  }
  if (data.disableAutoLogin || data.INPUT_CAPTCHA) return;
  TickAutoLogin();
}

void LoginPCScreen::AnimateMenu(int32_t& menuState,
                                const std::vector<std::shared_ptr<UiControl>>& menuButtons,
                                const Button* menuToggleButton) {
  if (!menuToggleButton || menuButtons.empty()) return;
  const int32_t anchorY = menuToggleButton->cy;
  const auto count = static_cast<int32_t>(menuButtons.size());
  if (menuState == 1) {
    bool allArrived = true;
    for (int32_t i = 0; i < count; ++i) {
      auto& button = menuButtons[static_cast<size_t>(i)];
      button->SetHidden(false);
      const int32_t target = anchorY - 22 * (i + 1);
      button->cy = std::max(target, button->cy - 4 * (i + 1));
      allArrived = allArrived && button->cy == target;
    }
    if (allArrived) menuState = 2;
  } else if (menuState == -1) {
    bool allArrived = true;
    for (int32_t i = 0; i < count; ++i) {
      auto& button = menuButtons[static_cast<size_t>(i)];
      button->cy = std::min(anchorY, button->cy + 4 * (i + 1));
      if (button->cy == anchorY) {
        button->SetHidden(true);
      } else {
        allArrived = false;
      }
    }
    if (allArrived) menuState = -2;
  }
}

void LoginPCScreen::TickAutoLogin() {
  const int64_t now = Utils::DeviceTime();
  // Each new login screen of a re-login would try at once: the pause between attempts lives
  // in the session, across screens.
  auto& backoff = Session::GetInstance().reconnectBackoff;
  if (reloginData) {
    if (now - lastReloginTime < RecordReloginIntervalMillis || !backoff.IsDue(now)) return;
    lastReloginTime = now;
    backoff.NoteAttempt(now);
    if (auto* records = PlayerRecords::Installed()) records->SetPlayerName(reloginData->charName);
    DataCenter::autoLoginState = 1;
    SettingsTab::autoTrainSpotMapId = reloginData->autoTrainMapId;
    SettingsTab::autoTrainSpotX = reloginData->autoTrainX;
    SettingsTab::autoTrainSpotY = reloginData->autoTrainY;
    usernameTextBox->SetText(reloginData->username);
    passwordTextBox->SetText(reloginData->password);
    PrepareServerAddress();
    Login();
    ShowMessageDialog(Caption::autoConnectingPleaseWait);
    if (++reloginAttempts >= MaxRecordRelogins) reloginData.reset();
    return;
  }
  if (DataCenter::autoLoginState < 1) return;
  if (TickReconnectCountdown(*this, lastReloginTime, LossReloginIntervalMillis)) Login();
}

bool LoginPCScreen::TickReconnectCountdown(MainScreen& screen, int64_t& lastLoginTime,
                                           int64_t intervalMillis) {
  const int64_t now = Utils::DeviceTime();
  auto& backoff = Session::GetInstance().reconnectBackoff;
  if (!backoff.IsDue(now)) return false;
  const int64_t elapsed = now - lastLoginTime;
  if (elapsed > intervalMillis) {
    lastLoginTime = now;
    backoff.NoteAttempt(now);
    return true;
  }
  const int64_t seconds = elapsed / 1000;
  // The reconnect notice at seconds 3, 8, 13 ..., once each.
  static thread_local int64_t shownSecond = -1;
  if (seconds % 5 == 3 && shownSecond != seconds) {
    shownSecond = seconds;
    screen.ShowReconnectDialog(Caption::autoReconnectFormat,
                               static_cast<int32_t>(intervalMillis / 1000 + 1 - seconds));
  }
  return false;
}

void LoginPCScreen::PrepareServerAddress() {
  try {
    Session::GetInstance().Close();
    auto& data = DataCenter::GetInstance();
    const std::u16string text =
        instance && instance->usernameTextBox ? instance->usernameTextBox->GetText() : u"";
    const auto at = text.find(u'@');
    if (at != std::u16string::npos) {
      const std::string digest = Engine::Platform::Config::Current().Get("hiddenServerDigest");
      if (!digest.empty() && Utils::Md5Hex(std::u16string_view(text).substr(0, at)) == digest) {
        auto hidden = std::make_shared<Server>();
        hidden->id = 100;
        hidden->name = std::u16string(DefaultServerName);
        hidden->ip = Engine::Platform::Config::Current().Get("defaultHost");
        hidden->port = DefaultGamePort;
        data.currentServer = hidden;
        data.ipServer = hidden->ip;
        data.portServer = hidden->port;
        Engine::Platform::Log::Info("[Nuvero-UI] PrepareServerAddress: Dùng hidden server = " +
                                    data.ipServer + ":" + std::to_string(data.portServer));
      }
      return;
    }
    if (data.currentServer) {
      data.ipServer = data.currentServer->ip;
      data.portServer = data.currentServer->port;
    } else {
      data.ipServer = Engine::Platform::Config::Current().Get("defaultHost");
      data.portServer = DefaultGamePort;
    }
    Engine::Platform::Log::Info("[Nuvero-UI] PrepareServerAddress: Đặt địa chỉ server = " + data.ipServer +
                                ":" + std::to_string(data.portServer));
  } catch (const std::exception& error) {
    Engine::Platform::Log::Warning(std::string("[Nuvero-UI] PrepareServerAddress lỗi: ") + error.what());
  }
}

void LoginPCScreen::Login() {
  ++loginCount;
  ShowLoading();
  const auto& data = DataCenter::GetInstance();
  Engine::Platform::Log::Info("<color=cyan>[Nuvero-Login] Bắt đầu LoginTask | Host=" + data.ipServer +
                              ", Port=" + std::to_string(data.portServer) + "</color>");
  auto task = std::make_shared<LoginTask>(std::static_pointer_cast<LoginPCScreen>(shared_from_this()),
                                          data.ipServer, data.portServer);
  Engine::Platform::BackgroundThread::Start([task] { task->Run(); }, "Nuvero login");
}

void LoginTask::Run() {
  Engine::Platform::Log::Info("<color=cyan>[Nuvero-LoginTask] Đang kiểm tra server reachable tới " + host +
                              ":" + std::to_string(port) + "...</color>");
  const bool reachable = IsReachable(host, port);
  Engine::Platform::Log::Info(std::string("<color=cyan>[Nuvero-LoginTask] Kết quả reachable = ") +
                              (reachable ? "True" : "False") + " -> Chuyển về MainThread</color>");
  Engine::Platform::MainThread::Post([owner = screen, reachable, probedHost = host, probedPort = port] {
    auto login = owner.lock();
    if (!login) return;
    // The login goes to the address that was probed, even when the server list changed meanwhile.
    auto& data = DataCenter::GetInstance();
    data.ipServer = probedHost;
    data.portServer = probedPort;
    login->ContinueLogin(reachable);
  });
}

bool LoginTask::IsReachable(const std::string& host, int32_t port) {
  try {
    return Utils::IsServerReachable(host, port);
  } catch (const std::exception& error) {
    Engine::Platform::Log::Error(std::string("[Nuvero-LoginTask] IsReachable exception: ") + error.what());
    return false;
  }
}

void LoginPCScreen::ContinueLogin(bool serverReachable) {
  Engine::Platform::Log::Info(std::string("<color=cyan>[Nuvero-Login] ContinueLogin: serverReachable = ") +
                              (serverReachable ? "True" : "False") + "</color>");
  auto& data = DataCenter::GetInstance();
  if (!serverReachable) {
    Engine::Platform::Log::Error("<color=red>[Nuvero-Login] Server KHÔNG phản hồi (" + data.ipServer + ":" +
                                 std::to_string(data.portServer) +
                                 ")! Hiển thị dialog không thể kết nối.</color>");
    HideLoading();
    ShowMessageDialog(Caption::cannotConnectToServer);
    return;
  }
  Engine::Platform::Log::Info(
      "<color=green>[Nuvero-Login] Server phản hồi tốt! Đang gửi thông tin đăng nhập "
      "GameService.Login...</color>");
  try {
    const std::u16string username = usernameTextBox->GetText();
    const std::u16string password = passwordTextBox->GetText();
    StartupState::GetInstance().lastAccount = username;
    StartupState::GetInstance().lastPassword = password;
    loginAttempted = true;
    const auto& server = data.currentServer;
    if (server && server->typeServer == 5 && !server->arrayData.empty()) {
      GameService::Login(username, password, server->arrayData[0], data.VER1, data.VER2, isRelogin);
    } else {
      GameService::Login(username, password, data.VER1, data.VER2, isRelogin);
    }
  } catch (const std::exception& error) {
    Utils::Println(error);
  }
}

void LoginPCScreen::SetUsernameClearPassword(const std::u16string& username) {
  usernameTextBox->SetText(username);
  std::weak_ptr<UiContainer> self = std::static_pointer_cast<UiContainer>(shared_from_this());
  Session::GetInstance().PauseDispatchFor(PasswordClearDelay, [self] {
    if (auto screen = std::static_pointer_cast<LoginPCScreen>(self.lock()))
      screen->passwordTextBox->SetText(u"");
  });
}

// ---- Saved accounts and the re-login record --------------------------------------------

void LoginPCScreen::LoadSavedAccounts() {
  auto loaded = AccountRecords::LoadSavedAccounts();
  savedAccounts = std::move(loaded.accounts);
  // A record of the older form is rewritten once with its passwords sealed.
  if (loaded.needsRewrite) WriteSavedAccounts();
}

void LoginPCScreen::FillAccount(const AccountRecords::Account* account) {
  usernameTextBox->SetText(account ? (*account)[0] : u"");
  passwordTextBox->SetText(account ? (*account)[1] : u"");
}

void LoginPCScreen::SaveCurrentAccount() {
  SaveAccount(TextUtils::ToLower(Trim(usernameTextBox->GetText())), Trim(passwordTextBox->GetText()),
              loginAttempted);
}

void LoginPCScreen::SaveAccount(const std::u16string& username, const std::u16string& password,
                                bool shouldSave) {
  if (!shouldSave) return;
  if (!username.empty() && !password.empty()) {
    auto same = std::find_if(savedAccounts.begin(), savedAccounts.end(),
                             [&](const AccountRecords::Account& a) { return a[0] == username; });
    if (same != savedAccounts.end()) savedAccounts.erase(same);
    savedAccounts.push_back({username, password});
  }
  WriteSavedAccounts();
}

void LoginPCScreen::WriteSavedAccounts() {
  AccountRecords::WriteSavedAccounts(savedAccounts);
}

void LoginPCScreen::LoadReloginData() {
  auto& data = DataCenter::GetInstance();
  if (data.disableAutoLogin) return;
  auto record = AccountRecords::ReadRelogin();
  if (!record) return;
  isRelogin = true;
  if (record->flag != 0) {
    reloginRetryDelay = RecordRetryTicks;
    // The record stays for its writer; an older form is sealed in place.
    if (record->needsRewrite) AccountRecords::WriteRelogin(record->info, record->flag);
    return;
  }
  CacheStore::Delete(std::string(AccountRecords::ReloginKey) + ".qorvex");
  record->info.screen = this;
  reloginData = record->info;
  try {
    if (record->serverName) {
      auto server = std::make_shared<Server>();
      server->ip = record->info.serverIp;
      server->port = record->info.serverPort;
      server->name = *record->serverName;
      data.SetServer(server);
      return;
    }
    const auto wantedIp = TextUtils::ToLower(TextUtils::FromUtf8(record->info.serverIp));
    for (const auto& group : data.arrayServers) {
      if (!group) continue;
      for (const auto& server : group->servers) {
        if (server && server->port == record->info.serverPort &&
            TextUtils::ToLower(TextUtils::FromUtf8(server->ip)) == wantedIp) {
          data.SetServer(server);
          return;
        }
      }
    }
  } catch (const std::exception& error) {
    Utils::Println(error);
  }
}

// ---- Frame, painting and input ---------------------------------------------------------

bool LoginPCScreen::RunFrameLogic() {
  if (!TickLogoutCountdown() || !TickLogoutCountdown()) return false;
  if (!ShowsServerPicker()) {
    serverButton->SetHidden(true);
    serverArrowButton->SetHidden(true);
  }
  SoundManager::GetInstance().PlayMapMusic(-1);
  return true;
}

void LoginPCScreen::Paint(Graphics& g) {
  try {
    if (!RunFrameLogic()) return;
    PaintBackdrop(g);
    const int32_t boxX = usernameTextBox->cx;
    constexpr int32_t labelColor = static_cast<int32_t>(0xFFFFE6A8u);
    constexpr int32_t labelBorder = static_cast<int32_t>(0xFF0088FFu);
    const int32_t half = GameFont::GetLineHeight(GameFont::large) / 2;
    if (ShowsServerPicker()) {
      GameFont::DrawString(GameFont::regular, g, Label(Caption::passwordInputLabels, 2), boxX - 10,
                           formY + half, Graphics::AlignRight, labelColor, labelBorder);
    }
    auto& app = StartupState::GetInstance();
    const auto& data = DataCenter::GetInstance();
    GameFont::DrawPlainString(g, u"Nuvé Rô Hồi Ức", app.safeAreaInsetX + 8, 8, 0,
                              static_cast<int32_t>(0xFFFFFFFFu));
    GameFont::DrawPlainString(g, Caption::versionPrefix + Utils::FormatVersion(data.VER2),
                              data.widthScreen - app.safeAreaInsetX - 8, 8, Graphics::AlignRight,
                              static_cast<int32_t>(0xFFFFFFFFu));
    GameFont::DrawString(GameFont::regular, g, Label(Caption::accountInputLabels, 0), boxX - 10,
                         formY + 25 + half, Graphics::AlignRight, labelColor, labelBorder);
    GameFont::DrawString(GameFont::regular, g, Label(Caption::passwordInputLabels, 0), boxX - 10,
                         formY + 50 + half, Graphics::AlignRight, labelColor, labelBorder);
    PaintMenuLabels(g, menuState, menuButtons);
    PaintFullImageNotice(g);
  } catch (const std::exception&) {
    // Painting never stops the frame.
  }
}

void LoginPCScreen::PaintMenuLabels(Graphics& g, int32_t state,
                                    const std::vector<std::shared_ptr<UiControl>>& buttons) {
  if (state != 2) return;
  for (size_t i = 0; i < buttons.size() && i < Caption::systemMenuItems.size(); ++i) {
    const auto* button = dynamic_cast<const Button*>(buttons[i].get());
    if (!button) continue;
    const int32_t p = button->IsPressed() ? 1 : 0;
    GameFont::DrawString(GameFont::regular, g, Caption::systemMenuItems[i],
                         button->cx + button->width + 5 + p, button->cy + button->height / 2 + p, 0,
                         static_cast<int32_t>(0xFFFFFFFFu), static_cast<int32_t>(0xFF000000u));
  }
}

void LoginPCScreen::PaintFullImageNotice(Graphics& g) {
  if (!SizedEntity::isDownloadingFullImages) return;
  const auto& data = DataCenter::GetInstance();
  GameFont::DrawShineString(GameFont::regular, g, Caption::loadingHdImages, data.widthScreen / 2,
                            data.heightScreen - 45, Graphics::AlignCenter, static_cast<int32_t>(0xFFFFF600u),
                            3, 0);
}

void LoginPCScreen::CreateTouchRegions(std::vector<TouchRegion>& regions) {
  PreGameScreen::CreateTouchRegions(regions);
  const auto& data = DataCenter::GetInstance();
  regions.push_back(TouchRegion(FoldMenuRegion, 0, 0, data.widthScreen, data.heightScreen, nullptr, this));
}

void LoginPCScreen::OnClick(const TouchRegion& region, int32_t x, int32_t y) {
  if (region.actionId == FoldMenuRegion) {
    menuState = -1;
    return;
  }
  if (region.actionId == ClearDataConfirmedAction) {
    CacheStore::DeleteAll();
    return;
  }
  PreGameScreen::OnClick(region, x, y);
}

void LoginPCScreen::OnBackPressed() {
  ShowConfirmDialog(Caption::confirmExitGame, ExitActionId, this);
}

void LoginPCScreen::OnAction(int32_t actionId, std::any data, UiComponent*) {
  if (actionId != MenuToggleAction) menuState = -1;
  auto& center = DataCenter::GetInstance();
  switch (actionId) {
    case EnterGameAction: {
      isRelogin = false;
      const auto& server = center.currentServer;
      Engine::Platform::Log::Info("<color=cyan>[Nuvero-UI] Bấm nút 'Vào Game' | Tài khoản: '" +
                                  TextUtils::ToUtf8(usernameTextBox->GetText()) + "' | Server: '" +
                                  (server ? TextUtils::ToUtf8(server->name) : std::string()) + "' (" +
                                  (server ? server->ip : std::string()) + ":" +
                                  (server ? std::to_string(server->port) : std::string()) + ")</color>");
      PrepareServerAddress();
      Login();
      break;
    }
    case SavedAccountChosenAction:
      if (const auto* account = std::any_cast<AccountRecords::Account>(&data)) {
        FillAccount(account);
      } else {
        FillAccount(nullptr);
      }
      break;
    case RegisterLinkAction:
      UrlOpener::Open(Engine::Platform::Config::Current().Get("homePage"));
      break;
    case MenuAction:
      WindowRegistry::OpenGameMenu(*this, {0, 1, 2, 17, 18, 6, 16});
      break;
    case SavedAccountsAction:
      OpenWindow(std::make_shared<SavedAccountsWindow>(savedAccounts, this, SavedAccountChosenAction));
      break;
    default:
      HandleSharedAction(*this, menuState, actionId, data);
      break;
  }
}

bool LoginPCScreen::HandleSharedAction(MainScreen& screen, int32_t& menuState, int32_t actionId,
                                       const std::any& data) {
  auto& center = DataCenter::GetInstance();
  switch (actionId) {
    case ServerPickerAction:
      screen.OpenWindow(
          std::make_shared<ServerListWindow>(center.currentServer, &screen, ServerChosenAction));
      return true;
    case ServerChosenAction:
      if (const auto* server = std::any_cast<std::shared_ptr<Server>>(&data)) {
        if (Session::GetInstance().IsConnected()) {
          center.isLoggingOut = true;
          Session::GetInstance().Close();
        }
        center.SetServer(*server);
      }
      return true;
    case ChangePasswordAction:
      screen.OpenWindow(std::make_shared<ChangePasswordWindow>(&screen));
      return true;
    case SystemSettingsAction:
      screen.OpenWindow(std::make_shared<SystemSettingsWindow>(&screen));
      return true;
    case ImageQualityAction:
      screen.OpenWindow(std::make_shared<ImageQualityWindow>(&screen));
      return true;
    case KeyboardSettingsAction:
      screen.OpenWindow(std::make_shared<KeyboardSettingWindow>(&screen));
      return true;
    case ClearDataAction:
      screen.ShowConfirmDialog(Caption::confirmClearDataAndReload, ClearDataConfirmedAction, &screen);
      return true;
    case MenuToggleAction:
      menuState = menuState < 1 ? 1 : -1;
      return true;
    default:
      return false;
  }
}

}  // namespace Nuvero::Game
