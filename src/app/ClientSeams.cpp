#include "app/ClientSeams.h"

#include "app/AppClientFlow.h"
#include "app/ClientSettingsActions.h"
#include "data/PlayerRecords.h"
#include "game/GameButtonHooks.h"
#include "game/GameScreen.h"
#include "ui/LoadingProgressBar.h"
#include "ui/StartupLoadingBar.h"
#include "ui/TextBox.h"
#include "ui/TextBoxInputListener.h"
#include "ui/VirtualKeyboard.h"
#include "views/UguiLoadingProgressBarView.h"
#include "world/OwnCharacterRecords.h"

namespace Nuvero::Game {

void ClientSeams::Install() {
  PlayerRecords::Install(&OwnCharacterRecords::GetInstance());
  SettingsActions::Install(&ClientSettingsActions::GetInstance());
  GameButtonHooks::Install();
  LoadingProgressBar::gameHooks.onFull = [](LoadingProgressBar& bar) {
    if (auto* game = dynamic_cast<GameScreen*>(bar.screen)) {
      game->loadingBar.reset();
      UguiLoadingProgressBarView::HideInPlace();
    }
  };
  LoadingProgressBar::gameHooks.loadingPicture = []() -> const std::shared_ptr<GameImage>& {
    return GameScreen::loadingScreenImage;
  };
  StartupLoadingBar::handOverToLogin = [] { AppClientFlow::GetInstance().ShowLoginAfterLoading(); };
  TextBoxInputListener::sendNearbyChat = [](const std::u16string& message) {
    GameScreen::GetInstance()->SendNearbyChat(message);
  };
  VirtualKeyboard::gameHooks.gameScreen = []() -> const UiContainer* {
    return GameScreen::GetInstance().get();
  };
  VirtualKeyboard::gameHooks.sendChat = [](TextBox& box) {
    if (auto game = GameScreen::GetInstance()) game->SendChatMessage(box);
  };
  VirtualKeyboard::gameHooks.isChatBox = [](const TextBox& box) {
    const auto game = GameScreen::GetInstance();
    return game && game->chatTextBox.get() == &box;
  };
}

}  // namespace Nuvero::Game
