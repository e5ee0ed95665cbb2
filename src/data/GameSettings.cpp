#include "data/GameSettings.h"

#include <memory>
#include <string>

#include "app/Errors.h"

namespace Nuvero::Game {

namespace {
std::unique_ptr<GameSettings>& Slot() {
  static std::unique_ptr<GameSettings> instance;
  return instance;
}
}  // namespace

GameSettings& GameSettings::GetInstance() {
  auto& slot = Slot();
  if (!slot) slot.reset(new GameSettings());
  return *slot;
}

void GameSettings::ResetForTests() {
  Slot().reset();
}

// A new block: sound and music on.
GameSettings::GameSettings() {
  block_[0] = 1;
  block_[1] = 1;
}

void GameSettings::CheckIndex(int32_t index) {
  if (index < 0 || index >= Size) {
    throw IndexOutOfRangeException("Settings index " + std::to_string(index) + " is outside the block.");
  }
}

int8_t GameSettings::ReadByte(int32_t index) const {
  CheckIndex(index);
  if (index == 2) return 2;
  if (index == 18) return 0;
  return block_[index];
}

bool GameSettings::ReadBoolean(int32_t index) const {
  CheckIndex(index);
  return index != 12 && block_[index] == 1;
}

void GameSettings::WriteBoolean(int32_t index, bool value) {
  CheckIndex(index);
  block_[index] = value ? 1 : 0;
}

}  // namespace Nuvero::Game
