#include "world/OwnCharacterRecords.h"

#include "world/Character.h"

namespace Nuvero::Game {

OwnCharacterRecords& OwnCharacterRecords::GetInstance() {
  static OwnCharacterRecords records;
  return records;
}

std::optional<int32_t> OwnCharacterRecords::PlayerId() const {
  const auto player = Character::GetInstance();
  if (!player) return std::nullopt;
  return player->idEntity;
}

std::optional<PlayerRecords::Position> OwnCharacterRecords::PlayerPosition() const {
  const auto player = Character::GetInstance();
  if (!player) return std::nullopt;
  return Position{player->cx, player->cy};
}

}  // namespace Nuvero::Game
