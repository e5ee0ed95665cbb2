#include "features/quests/MapWindow.h"

#include "game/GameScreen.h"

namespace Nuvero::Game {

MapWindow::MapWindow() {
  ImageArrivals::Subscribe(this);
}

MapWindow::~MapWindow() {
  ImageArrivals::Unsubscribe(this);
}

bool MapWindow::WantsSmallMapPicture() const {
  const auto game = GameScreen::GetInstanceOrNull();
  return game != nullptr && game->topWindow == this;
}

}  // namespace Nuvero::Game
