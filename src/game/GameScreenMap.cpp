#include "game/GameScreen.h"
#include "net/GameService.h"
#include "ui/LoadingProgressBar.h"

namespace Nuvero::Game {

// Until the map file reader lands the stored map is not applied; the server
// still hears that the map is built.
void GameScreen::CreateMap() {
  GameService::SendResourceLoadStep(4);
}

void GameScreen::AdvanceLoadingBar() {
  if (loadingBar) loadingBar->Advance();
}

}  // namespace Nuvero::Game
