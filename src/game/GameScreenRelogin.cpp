// GameScreen: the record a restart for idle assist leaves for the next start's login.
#include <chrono>
#include <exception>
#include <stdexcept>

#include "core/TextUtils.h"
#include "core/Utils.h"
#include "data/DataCenter.h"
#include "game/GameScreen.h"
#include "net/GameService.h"
#include "net/Session.h"
#include "screens/AccountRecords.h"
#include "screens/LoginPCScreen.h"
#include "screens/SettingsTab.h"
#include "world/Character.h"

namespace Nuvero::Game {

namespace {

constexpr std::chrono::milliseconds RestartNoticeWait{1500};

// The account the next start logs in with: the last saved one, else what the login boxes hold.
void FillAccount(RestartLoginInfo& info) {
  const auto* login = LoginPCScreen::GetInstance();
  if (login == nullptr) throw std::runtime_error("no login screen");
  if (!login->savedAccounts.empty()) {
    const auto& account = login->savedAccounts.back();
    info.username = account[0];
    info.password = account[1];
    return;
  }
  if (!login->usernameTextBox || !login->passwordTextBox) throw std::runtime_error("no login boxes");
  info.username = TextUtils::Trim(login->usernameTextBox->GetText());
  info.password = TextUtils::Trim(login->passwordTextBox->GetText());
}

}  // namespace

void GameScreen::SaveAutoReloginData() {
  try {
    GameService::NotifyAutoRestart();
    RestartLoginInfo info;
    FillAccount(info);
    info.charName = Character::GetInstance()->name;
    const auto& data = DataCenter::GetInstance();
    info.serverIp = data.ipServer;
    info.serverPort = data.portServer;
    info.autoTrainMapId = SettingsTab::autoTrainSpotMapId;
    info.autoTrainX = SettingsTab::autoTrainSpotX;
    info.autoTrainY = SettingsTab::autoTrainSpotY;
    // The password goes in sealed; the record is written whole, owner-only, or not at all.
    AccountRecords::WriteRelogin(info);
  } catch (const std::exception& error) {
    Utils::Println(error, "GameScreen.SaveAutoReloginData");
  }
  // The restart notice leaves before the application goes.
  Session::GetInstance().WaitForPendingSends(RestartNoticeWait);
}

}  // namespace Nuvero::Game
