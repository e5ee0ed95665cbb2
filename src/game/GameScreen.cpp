#include "game/GameScreen.h"

namespace Nuvero::Game {

namespace {
std::shared_ptr<GameScreen>& Slot() {
  static std::shared_ptr<GameScreen> instance;
  return instance;
}
}  // namespace

std::shared_ptr<GameScreen> GameScreen::GetInstance() {
  auto& slot = Slot();
  if (!slot) {
    slot = std::make_shared<GameScreen>();
    slot->Init();
  }
  return slot;
}

void GameScreen::ResetForTests() { Slot().reset(); }

}  // namespace Nuvero::Game
