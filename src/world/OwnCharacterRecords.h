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
};

}  // namespace Nuvero::Game
