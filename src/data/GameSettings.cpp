#include "data/GameSettings.h"

#include <algorithm>
#include <string>

#include "core/BuildFlags.h"
#include "core/Errors.h"
#include "data/CacheStore.h"
#include "platform/Log.h"

namespace Nuvero::Game {

using Engine::Platform::Log;

namespace {
std::unique_ptr<GameSettings>& Slot() {
  static std::unique_ptr<GameSettings> instance;
  return instance;
}
}  // namespace

GameSettings& GameSettings::Load() {
  auto& slot = Slot();
  if (!slot) slot.reset(new GameSettings());
  loaded = slot.get();
  return *slot;
}

void GameSettings::ResetForTests() {
  Slot().reset();
}

GameSettings::~GameSettings() {
  // Also at the end of the process: a later GetInstance makes a new instance.
  if (loaded == this) loaded = nullptr;
}

GameSettings::GameSettings() {
  auto stored = CacheStore::Read(kKey);
  length = 25;
  if (stored) config = std::move(*stored);
  if (stored && static_cast<int32_t>(config.size()) != length)
    CacheStore::LogDamagedRecord(kKey, static_cast<size_t>(length), config.size());
  if (!stored || static_cast<int32_t>(config.size()) != length) Create();
}

void GameSettings::Create() {
  std::vector<uint8_t> block(static_cast<size_t>(length), 0);
  for (int index : {0, 1, 3, 6, 8, 14, 20, 23, 24}) block[static_cast<size_t>(index)] = 1;
  block[2] = 2;
  block[9] = BuildFlags::IsPC() ? 2 : 1;
  // An older, shorter block keeps its values.
  if (!config.empty() && config.size() < block.size()) std::copy(config.begin(), config.end(), block.begin());
  block[2] = 2;
  config = std::move(block);
  Save();
}

bool GameSettings::Save() {
  return CacheStore::TryWrite(kKey, config);
}

bool GameSettings::InBlock(int32_t index, const char* operation) const {
  if (index >= 0 && index < static_cast<int32_t>(config.size())) return true;
  // Refused without touching the block (it is never recreated for a bad index).
  Log::Warning(std::string("[Nuvero-IO] GameSettings.") + operation + ": index " + std::to_string(index) +
               " outside the block");
  return false;
}

int8_t GameSettings::ReadByte(int32_t index) {
  if (!InBlock(index, "ReadByte")) return 0;
  if (index == 2) return 2;
  if (index == 18) return 0;
  return static_cast<int8_t>(config[static_cast<size_t>(index)]);
}

void GameSettings::Store(int32_t index, uint8_t value) {
  config[static_cast<size_t>(index)] = value;
  // On failure the block stays in memory as it is; the next write saves it again.
  Save();
}

void GameSettings::WriteBoolean(int32_t index, bool value2) {
  if (InBlock(index, "WriteBoolean")) Store(index, value2 ? 1 : 0);
}

void GameSettings::WriteByte(int32_t index, int32_t value2) {
  if (InBlock(index, "WriteByte")) Store(index, static_cast<uint8_t>(value2 & 0xFF));
}

}  // namespace Nuvero::Game
