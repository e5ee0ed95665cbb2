/*
 * Turns image arrivals into start-up state: stored loading-bar pictures, reloaded backgrounds, or
 * a new version-check screen.
 */
#include "app/AppImageArrivals.h"

#include "app/AppListener.h"
#include "data/DataCenter.h"
#include "data/StartupState.h"
#include "screens/CheckVersionScreen.h"

namespace Nuvero::Game {

void AppImageArrivals::Install() {
  // Static, because the subscription is given its address and outlasts this call.
  static AppImageArrivals arrivals;
  ImageArrivals::Subscribe(&arrivals);
}

void AppImageArrivals::OnLoadingBarPictures(const std::shared_ptr<GameImage>& fill,
                                            const std::shared_ptr<GameImage>& frame) {
  StartupState::GetInstance().loadingBarFill = fill;
  StartupState::GetInstance().loadingBarFrame = frame;
}

void AppImageArrivals::OnStartupBackgroundsReady() {
  AppListener::ReloadBackgrounds();
  // Set even if the reload failed, since ReloadBackgrounds catches standard exceptions itself.
  StartupState::GetInstance().imagesLoaded = true;
}

void AppImageArrivals::OnFullImageDownloadFailed() {
  auto screen = std::make_shared<CheckVersionScreen>();
  screen->Init();
  DataCenter::GetInstance().SetScreen(screen);
}

}  // namespace Nuvero::Game
