#include "data/DataCenter.h"

#include <algorithm>

#include "app/AppListener.h"
#include "app/Main.h"
#include "net/Session.h"
#include "screens/CheckVersionScreen.h"
#include "ui/TutorialPointer.h"

namespace Nuvero::Game {

namespace {
std::unique_ptr<DataCenter>& Slot() {
  static std::unique_ptr<DataCenter> instance;
  return instance;
}
}  // namespace

DataCenter& DataCenter::GetInstance() {
  auto& slot = Slot();
  if (!slot) slot.reset(new DataCenter());
  return *slot;
}

void DataCenter::ResetForTests() { Slot().reset(); }

int32_t DataCenter::connectAttempts = 0;

void DataCenter::CreateSession() { Session::GetInstance().Connect(ipServer, portServer); }

int32_t DataCenter::autoLoginState = 0;

void DataCenter::CreateScreen(int32_t, int32_t width, int32_t height) {
  widthScreen = width < 1 ? 480 : width;
  heightScreen = height < 1 ? 270 : height;
  typeOS = Main::IsAndroid() ? 0 : Main::IsIOS() ? 1 : 2;
  // The cover is the 640 x 360 picture space scaled up to cover the screen, in
  // drawing pixels.
  const float cover = std::max(widthScreen / 640.0f, heightScreen / 360.0f);
  coverWidth = static_cast<int32_t>(cover * 640 * 4);
  coverHeight = static_cast<int32_t>(cover * 360 * 4);
  auto screen = std::make_shared<CheckVersionScreen>();
  screen->Init();
  currentScreen = screen;
  if (!tutorialPointer) tutorialPointer = std::make_shared<TutorialPointer>();
  isHudCached = false;
  AppListener::StartLoadImagesThread();
}

void DataCenter::SetScreen(std::shared_ptr<MainScreen> screen) {
  currentScreen = std::move(screen);
}

}  // namespace Nuvero::Game
