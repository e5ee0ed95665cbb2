#pragma once

#include <cstdint>
#include <optional>

namespace Nuvero::Game {

// What the account windows and the settings read of the player's own character (the remembered
// security code and the auto-play block are kept per character). The world implements it and
// the client installs it at load and at the process-wide reset; without it there is no player.
class PlayerRecords {
 public:
  struct Position {
    int32_t x = 0;
    int32_t y = 0;
  };

  virtual ~PlayerRecords() = default;

  // The id of the player's own character, or nothing without one.
  virtual std::optional<int32_t> PlayerId() const = 0;
  // Where the player's own character stands, or nothing without one.
  virtual std::optional<Position> PlayerPosition() const = 0;

  // The installed records' player id, 0 without records or player.
  static int32_t CurrentPlayerId();
  // The installed records' player position, nothing without records or player.
  static std::optional<Position> CurrentPlayerPosition();

  // The installed records, or null.
  static PlayerRecords* Installed();
  static void Install(PlayerRecords* records);
};

}  // namespace Nuvero::Game
