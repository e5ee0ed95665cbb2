#include "game/GameScreen.h"

namespace Nuvero::Game {

std::shared_ptr<GameScreen> GameScreen::GetInstance() {
  static std::shared_ptr<GameScreen> instance = std::make_shared<GameScreen>();
  return instance;
}

void GameScreen::AddCharMovePoint(int32_t charId, int16_t x, int16_t y, bool stopAtPoint) {
  (void)charId;
  (void)x;
  (void)y;
  (void)stopAtPoint;
}

}  // namespace Nuvero::Game
