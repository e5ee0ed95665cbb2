#include "app/AppListener.h"

#include "app/ScrambledText.h"

#include "app/App.h"
#include "app/GameCanvas.h"
#include "app/Main.h"
#include "app/ScaleGUI.h"
#include "app/TextUtils.h"
#include "data/DataCenter.h"
#include "net/ServerMessageHandler.h"
#include "net/Session.h"
#include "platform/Config.h"

namespace Nuvero::Game {

std::string AppListener::keyApp;
bool AppListener::desktopModeEnabled = true;

namespace {
std::unique_ptr<AppListener>& Slot() {
  static std::unique_ptr<AppListener> instance;
  return instance;
}
}  // namespace

AppListener& AppListener::GetInstance() {
  auto& slot = Slot();
  if (!slot) slot.reset(new AppListener());
  return *slot;
}

void AppListener::ResetForTests() {
  Slot().reset();
}

AppListener::AppListener() {
  const std::string host = Engine::Platform::Config::Current().Get("defaultHost");
  localServerListText = u"id = Xóm Hồi Ức\r\nNuvé Rô = 1:" + TextUtils::FromUtf8(host) + u":2907:2908";
}

void AppListener::Initialize() {
  // Path walking joins with the world; nothing to reset before it exists.
  width = ScaleGUI::LayoutWidth;
  height = ScaleGUI::LayoutHeight;
  canvas = std::make_shared<GameCanvas>();
  DataCenter::GetInstance().CreateScreen(0, canvas->GetWidth(), canvas->GetHeight());
  auto& session = *Session::instance;
  session.keyApp = keyApp;
  // Saved accounts and codes are scrambled with the same key.
  ScrambledText::SetKey(keyApp);
  if (!ServerMessageHandler::instance)
    ServerMessageHandler::instance = std::make_shared<ServerMessageHandler>();
  session.handler = ServerMessageHandler::instance;
  safeAreaInsetX = 0;
}

void AppListener::CreateCanvas() {
  if (width > 0 && height > 0) ScaleGUI::SetLayoutSize(width, height);
  if (!canvas) canvas = std::make_shared<GameCanvas>();
  canvas->Create();
  DataCenter::GetInstance().CreateScreen(0, canvas->GetWidth(), canvas->GetHeight());
}

// The initial image-loading task joins with the image pipeline; there is
// nothing to load before it.
void AppListener::StartLoadImagesThread() {}

bool AppListener::IsDesktop() {
  return Main::IsPC() && desktopModeEnabled;
}

void AppListener::Exit() {
  Engine::Platform::App::Quit();
}

void AppListener::CancelAutoReconnect() {
  DataCenter::autoLoginState = 0;
}

void AppListener::RestartApp() {
  if (app) app->RestartApp();
}

}  // namespace Nuvero::Game
