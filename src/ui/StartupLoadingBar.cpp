#include "ui/StartupLoadingBar.h"

#include "app/AppListener.h"
#include "core/BuildFlags.h"
#include "core/ClientFlow.h"
#include "core/Utils.h"
#include "data/DataCenter.h"
#include "data/GameSettings.h"
#include "data/StartupState.h"
#include "screens/ImageQualityWindow.h"
#include "screens/LoginPCScreen.h"
#include "ui/LoadingProgressBar.h"

namespace Nuvero::Game {

namespace {
// Settings booleans: the start-up has reached the login screen once; the
// image-quality question was answered.
constexpr int32_t ReachedLoginSetting = 17;
constexpr int32_t ImageQualityAnsweredSetting = 8;
}  // namespace

StartupLoadingBar::StartupLoadingBar(MainScreen* ownerScreen)
    : UiWindow(ownerScreen), progressBar(std::make_shared<LoadingProgressBar>(ownerScreen)) {
  const auto& data = DataCenter::GetInstance();
  const int32_t w = LoadingProgressBar::BarWidth(data.widthScreen);
  SizedEntity::SetSize(w, LoadingProgressBar::BarHeight);
  SetXY(data.widthScreen / 2 - w / 2, data.heightScreen - 30);
  progressBar->SetSize(width, height);
  progressBar->maxProgress = 200;
  lastPercent = progressBar->GetPercent();
  lastProgressTime = Utils::Time();
}

void StartupLoadingBar::SpeedUp(int32_t) {
  progressBar->fastFinish = true;
}

void StartupLoadingBar::Update() {
  progressBar->Update();
  if (isDone) {
    HandOver();
    return;
  }
  if (progressBar->progress >= progressBar->maxProgress) isDone = true;
  const int32_t percent = progressBar->GetPercent();
  if (percent != lastPercent) {
    lastPercent = percent;
    lastProgressTime = Utils::Time();
  }
}

void StartupLoadingBar::HandOver() {
  // The screen being replaced may own this bar: both stay alive until the end.
  auto keepAlive = weak_from_this().lock();
  auto& data = DataCenter::GetInstance();
  auto previous = data.currentScreen;
  DataCenter::ignoreDisconnect = true;
  auto login = LoginPCScreen::GetScreenLogin();
  data.SetScreen(login);
  auto& settings = GameSettings::GetInstance();
  settings.WriteBoolean(ReachedLoginSetting, true);
  if (!settings.ReadBoolean(ImageQualityAnsweredSetting)) {
    login->OpenWindow(std::make_shared<ImageQualityWindow>(login.get()));
  }
  auto& token = StartupState::GetInstance().sdkToken;
  if (isReload) {
    isReload = false;
  } else if (!token) {
    if (auto* flow = ClientFlow::Installed()) flow->RequestSdkLogin();
  } else {
    AppListener::CancelAutoReconnect();
    token.reset();
  }
}

void StartupLoadingBar::Paint(Graphics& g) {
  if (DataCenter::isReviewMode && BuildFlags::IsIOS()) return;
  progressBar->PaintBar(g, cx, cy);
}

}  // namespace Nuvero::Game
