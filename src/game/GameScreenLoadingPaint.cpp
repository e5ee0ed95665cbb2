// The game screen's painting while a map file is being applied.
#include "core/Utils.h"
#include "game/GameScreen.h"
#include "net/GameService.h"
#include "render/Graphics.h"
#include "ui/LoadingProgressBar.h"

namespace Nuvero::Game {

namespace {
constexpr int64_t LoadingKeepAliveMillis = 3000;
}  // namespace

void GameScreen::Paint(Graphics& g) {
  PaintLoadingBar(g);
}

bool GameScreen::PaintLoadingBar(Graphics& g) {
  TranslateTo(g, 0, 0);
  ForceExitLoadingIfTimedOut();
  if (!loadingBar) {
    if (onHideLoadingBarView) onHideLoadingBarView();
    return false;
  }
  // The bar's own completion may drop the screen's reference while it paints.
  const auto bar = loadingBar;
  if (!onRenderLoadingBarView || !onRenderLoadingBarView(*bar, g)) bar->Paint(g);
  const int64_t now = Utils::Time();
  if (now - loadingKeepAliveTime >= LoadingKeepAliveMillis) {
    loadingKeepAliveTime = now;
    GameService::RequestMapReload();
  }
  return true;
}

}  // namespace Nuvero::Game
