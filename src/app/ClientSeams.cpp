#include "app/ClientSeams.h"

#include "app/ClientSettingsActions.h"
#include "data/PlayerRecords.h"
#include "game/GameScreen.h"
#include "ui/LoadingProgressBar.h"
#include "views/UguiLoadingProgressBarView.h"
#include "world/OwnCharacterRecords.h"

namespace Nuvero::Game {

void ClientSeams::Install() {
  PlayerRecords::Install(&OwnCharacterRecords::GetInstance());
  SettingsActions::Install(&ClientSettingsActions::GetInstance());
  LoadingProgressBar::gameHooks.onFull = [](LoadingProgressBar& bar) {
    if (auto* game = dynamic_cast<GameScreen*>(bar.screen)) {
      game->loadingBar.reset();
      UguiLoadingProgressBarView::HideInPlace();
    }
  };
  LoadingProgressBar::gameHooks.loadingPicture = []() -> const std::shared_ptr<GameImage>& {
    return GameScreen::loadingScreenImage;
  };
}

}  // namespace Nuvero::Game
