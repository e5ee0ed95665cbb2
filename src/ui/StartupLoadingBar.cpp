/*
 * Fills a loading bar at start-up and then runs the installed login handover. Update advances the
 * inner bar, marks the window done on the tick the bar is full and calls HandOver on the next one.
 * It also keeps the time of the last percentage change.
 */
#include "ui/StartupLoadingBar.h"

#include "core/BuildFlags.h"
#include "core/Utils.h"
#include "data/DataCenter.h"
#include "ui/LoadingProgressBar.h"

namespace Nuvero::Game {

StartupLoadingBar::StartupLoadingBar(MainScreen* ownerScreen)
    : UiWindow(ownerScreen), progressBar(std::make_shared<LoadingProgressBar>(ownerScreen)) {
  const auto& data = DataCenter::GetInstance();
  const int32_t w = LoadingProgressBar::BarWidth(data.widthScreen);
  SizedEntity::SetSize(w, LoadingProgressBar::BarHeight);
  // Centred, with its top 30 above the screen's bottom: a 300 wide bar on a 400 wide screen gets x
  // 50.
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
  if (handOverToLogin) handOverToLogin();
}

void StartupLoadingBar::Paint(Graphics& g) {
  if (DataCenter::isReviewMode && BuildFlags::IsIOS()) return;
  progressBar->PaintBar(g, cx, cy);
}

}  // namespace Nuvero::Game
