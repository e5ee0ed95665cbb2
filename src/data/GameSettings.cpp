#include "data/GameSettings.h"

namespace Nuvero::Game {

GameSettings& GameSettings::GetInstance() {
  static GameSettings instance;
  return instance;
}

int8_t GameSettings::ReadByte(int32_t index) const {
  return index == 2 ? 2 : 0;
}

}  // namespace Nuvero::Game
