/*
 * Fills the server message handler's hooks with lambdas that look up the game screen on each call,
 * so none of them holds on to a screen.
 */
#include "game/GameSessionHooks.h"

#include "data/DataCenter.h"
#include "game/GameScreen.h"
#include "net/ServerMessageHandler.h"

namespace Nuvero::Game {

void GameSessionHooks::Install() {
  auto& hooks = ServerMessageHandler::hooks;
  hooks.addCharMovePoint = [](int32_t charId, int16_t x, int16_t y, bool stopAtPoint) {
    GameScreen::GetInstance()->AddCharMovePoint(charId, x, y, stopAtPoint);
  };
  hooks.isGameMapShowing = [] {
    return dynamic_cast<GameScreen*>(DataCenter::GetInstance().currentScreen.get()) != nullptr;
  };
  hooks.advanceLoadingBar = [] {
    if (auto screen = GameScreen::GetInstanceOrNull()) screen->AdvanceLoadingBar();
  };
  hooks.rebuildMap = [](int16_t mapId) {
    auto screen = std::dynamic_pointer_cast<GameScreen>(DataCenter::GetInstance().currentScreen);
    // A negative id rebuilds whichever map is shown: on map 7, both 7 and -1 rebuild, and 8 does
    // nothing.
    if (screen && (mapId < 0 || mapId == screen->mapID)) screen->CreateMap();
  };
}

}  // namespace Nuvero::Game
