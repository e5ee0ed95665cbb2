/*
 * Answers questions about the player by asking Character::GetInstance anew on each call, so it
 * holds no copy that could go stale when the character is replaced. PlayerId and PlayerPosition
 * return nothing while there is no character; the other methods dereference it directly, so a
 * character must exist before they are called.
 */
#include "world/OwnCharacterRecords.h"

#include "world/Character.h"

namespace Nuvero::Game {

// The local static is built on the first call and shared by later ones.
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

std::u16string OwnCharacterRecords::PlayerName() const {
  return Character::GetInstance()->name;
}

int32_t OwnCharacterRecords::PlayerClassId() const {
  return Character::GetInstance()->idClass;
}

int32_t OwnCharacterRecords::PlayerGender() const {
  return Character::GetInstance()->gioiTinh;
}

int32_t OwnCharacterRecords::PlayerLevel() const {
  return Character::GetInstance()->Level();
}

int32_t OwnCharacterRecords::PlayerElement() const {
  return Character::GetInstance()->idhe;
}

void OwnCharacterRecords::SetPlayerName(const std::u16string& name) {
  Character::GetInstance()->name = name;
}

void OwnCharacterRecords::ReadOwnCharacter(Message& msg) {
  Character::GetInstance()->ReadMe(msg);
}

}  // namespace Nuvero::Game
