/*
 * Copies the chosen clan tab index into the GameScreen singleton.
 */
#include "features/ClanWindow.h"

#include "game/GameScreen.h"

namespace Nuvero::Game {

void ClanWindow::TabChosen(int32_t tabIndex) {
  GameScreen::GetInstance()->clanWindowTab = tabIndex;
}

}  // namespace Nuvero::Game
