/*
 * Carries out what lower layers ask of the application, passing it on to AppListener, the game
 * screen or DataCenter. The object keeps no state of its own: its decisions rest on the settings,
 * StartupState and StartupLoadingBar. A restart and the later login step are linked by isReload,
 * which the listener sets and ShowLoginAfterLoading clears.
 */
#include "app/AppClientFlow.h"

#include "app/AppListener.h"
#include "core/DynamicTypeCheck.h"
#include "data/DataCenter.h"
#include "data/GameSettings.h"
#include "data/StartupState.h"
#include "game/GameScreen.h"
#include "screens/ImageQualityWindow.h"
#include "screens/LoginPCScreen.h"
#include "screens/StoryScreen.h"
#include "ui/StartupLoadingBar.h"

namespace Nuvero::Game {

namespace {
// Settings booleans: the start-up has reached the login screen once; the
// image-quality question was answered.
constexpr int32_t ReachedLoginSetting = 17;
constexpr int32_t ImageQualityAnsweredSetting = 8;
}  // namespace

AppClientFlow& AppClientFlow::GetInstance() {
  static AppClientFlow flow;
  return flow;
}

void AppClientFlow::Restart() {
  AppListener::GetInstance().Restart();
}

void AppClientFlow::Exit() {
  AppListener::Exit();
}

bool AppClientFlow::IsStoryDialogShowing() const {
  return IsDynamicType<StoryScreen>(DataCenter::GetInstance().currentScreen.get());
}

void AppClientFlow::PrepareGameScreen() {
  const auto& data = DataCenter::GetInstance();
  auto game = GameScreen::GetInstance();
  game->SetSize(data.widthScreen, data.heightScreen);
  game->PreloadLoadingScreenImage();
}

void AppClientFlow::UpdateGameScreen() {
  GameScreen::GetInstance()->Update();
}

void AppClientFlow::ShowGameScreen() {
  DataCenter::GetInstance().SetScreen(GameScreen::GetInstance());
}

void AppClientFlow::ShowLoginAfterLoading() {
  auto& data = DataCenter::GetInstance();
  // Keeps the outgoing screen alive until this method returns, even after SetScreen lets go of it.
  auto previous = data.currentScreen;
  DataCenter::ignoreDisconnect = true;
  auto login = LoginPCScreen::GetScreenLogin();
  data.SetScreen(login);
  auto& settings = GameSettings::GetInstance();
  settings.WriteBoolean(ReachedLoginSetting, true);
  if (!settings.ReadBoolean(ImageQualityAnsweredSetting)) {
    login->OpenWindow(std::make_shared<ImageQualityWindow>(login.get()));
  }
  // A reference, so reset() below clears the stored token itself and it is used once. After a
  // reload neither login branch runs and a token stays stored; otherwise a missing token starts
  // the SDK login.
  auto& token = StartupState::GetInstance().sdkToken;
  if (StartupLoadingBar::isReload) {
    StartupLoadingBar::isReload = false;
  } else if (!token) {
    RequestSdkLogin();
  } else {
    AppListener::CancelAutoReconnect();
    token.reset();
  }
}

void AppClientFlow::RequestSdkLogin() {
  AppListener::GetInstance().RequestSdkLogin();
}

}  // namespace Nuvero::Game
