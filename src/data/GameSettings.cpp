#include "data/GameSettings.h"

#include "app/Errors.h"

namespace Nuvero::Game {

namespace {
GameSettings* gInstance = nullptr;

void CheckIndex(int32_t index) {
  if (index < 0 || index >= GameSettings::Size) throw IndexOutOfRangeException();
}
}  // namespace

GameSettings::GameSettings() {
  // A new block: sound and music on.
  bytes[0] = 1;
  bytes[1] = 1;
}

GameSettings& GameSettings::GetInstance() {
  if (gInstance == nullptr) gInstance = new GameSettings();
  return *gInstance;
}

void GameSettings::ResetForTests() {
  delete gInstance;
  gInstance = nullptr;
}

int8_t GameSettings::ReadByte(int32_t index) const {
  CheckIndex(index);
  if (index == 2) return 2;
  if (index == 18) return 0;
  return bytes[index];
}

bool GameSettings::ReadBoolean(int32_t index) const {
  return index != 12 && ReadByte(index) == 1;
}

void GameSettings::WriteBoolean(int32_t index, bool value) {
  CheckIndex(index);
  bytes[index] = value ? 1 : 0;
}

}  // namespace Nuvero::Game
