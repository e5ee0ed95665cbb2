#include "app/AppClientFlow.h"

#include "app/AppListener.h"
#include "data/DataCenter.h"
#include "game/GameScreen.h"
#include "screens/StoryScreen.h"

namespace Nuvero::Game {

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
  const auto& screen = DataCenter::GetInstance().currentScreen;
  return screen != nullptr && dynamic_cast<const StoryScreen*>(screen.get()) != nullptr;
}

void AppClientFlow::PrepareGameScreen() {
  const auto& data = DataCenter::GetInstance();
  auto game = GameScreen::GetInstance();
  game->SetSize(data.widthScreen, data.heightScreen);
  game->PreloadLoadingScreenImage();
}

void AppClientFlow::RequestSdkLogin() {
  AppListener::GetInstance().RequestSdkLogin();
}

}  // namespace Nuvero::Game
