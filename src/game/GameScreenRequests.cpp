// GameScreen: the request functions windows share; none passes an error on.
#include <exception>

#include "core/Utils.h"
#include "game/GameScreen.h"
#include "net/GameService.h"

namespace Nuvero::Game {

void GameScreen::OpenFunc(int32_t funcId) {
  try {
    GameService::OpenFeature(funcId);
  } catch (const std::exception&) {
    // A feature that cannot be asked for stays closed.
  }
}

void GameScreen::SendToggleSusanoOrSummon(int32_t itemType) {
  try {
    GameService::ToggleSusanooOrSummon(itemType);
  } catch (const std::exception&) {
    // The toggle is simply not made.
  }
}

void GameScreen::SendChangePkType(int32_t pkType) {
  try {
    GameService::ChangePkMode(pkType);
  } catch (const std::exception&) {
    // The PK type stays as it was.
  }
}

void GameScreen::GuiXacNhanMayChu(int32_t dongY) {
  try {
    GameService::AnswerServerConfirm(idXacNhanMayChu, dongY != 0);
  } catch (const std::exception& error) {
    Utils::Println(error, "GameScreen.GuiXacNhanMayChu");
  }
}

}  // namespace Nuvero::Game
