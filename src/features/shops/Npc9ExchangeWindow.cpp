/*
 * Shows recipes from the local database, filters them by tab without asking the server, and
 * contacts the server only to exchange.
 */
#include "features/shops/Npc9ExchangeWindow.h"

#include <memory>

#include "game/GameScreen.h"
#include "net/GameService.h"

namespace Nuvero::Game {

Npc9ExchangeWindow::Npc9ExchangeWindow(MainScreen* screen)
    : NpcExchangeWindow(screen, Npc9ExchangeDb::Load(), 0) {
  Setup();
}

void Npc9ExchangeWindow::OnTabTapped(int32_t tab) {
  // The selected tab too: its list starts again from the top.
  tabIndex = tab;
  // The recipes are replaced first, so the new scroll view is created with the tapped tab's rows
  // in place.
  tabRecipes = db.GetRecipes(tab);
  CreateScrollView();
}

void Npc9ExchangeWindow::ExchangeItem(int32_t recipeIndex) {
  GameService::ExchangeNpcItem(recipeIndex);
}

void Npc9ExchangeWindow::InstallOpener() {
  // Looks up the game screen at each call and does nothing when there is none.
  GameScreen::openNpc9ExchangeWindow = [] {
    const auto game = GameScreen::GetInstanceOrNull();
    if (game) game->OpenWindow(std::make_shared<Npc9ExchangeWindow>(game.get()));
  };
}

}  // namespace Nuvero::Game
