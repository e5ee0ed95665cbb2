#pragma once

#include "data/PlayerRecords.h"

namespace Nuvero::Game {

// The player records read from the player's own character (Character::GetInstance).
class OwnCharacterRecords : public PlayerRecords {
 public:
  // The one instance, installed at load and by the process-wide reset.
  static OwnCharacterRecords& GetInstance();

  std::optional<int32_t> PlayerId() const override;
  std::optional<Position> PlayerPosition() const override;
  std::u16string PlayerName() const override;
  int32_t PlayerClassId() const override;
  int32_t PlayerGender() const override;
  int32_t PlayerLevel() const override;
  int32_t PlayerElement() const override;
  void SetPlayerName(const std::u16string& name) override;
  void ReadOwnCharacter(Message& msg) override;
};

}  // namespace Nuvero::Game
