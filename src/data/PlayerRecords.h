#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace Nuvero::Game {

class Message;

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
  // The name, class, gender, level and element of the player's own character (the story's
  // placeholders, the automatic character choice, the party leader, rewards that follow the
  // player).
  virtual std::u16string PlayerName() const = 0;
  virtual int32_t PlayerClassId() const = 0;
  virtual int32_t PlayerGender() const = 0;
  virtual int32_t PlayerLevel() const = 0;
  virtual int32_t PlayerElement() const = 0;
  // The automatic re-login names the character to pick.
  virtual void SetPlayerName(const std::u16string& name) = 0;
  // The server's record of the player's own character is read into it.
  virtual void ReadOwnCharacter(Message& msg) = 0;

  // The installed records' player id, 0 without records or player.
  static int32_t CurrentPlayerId();
  // The installed records' player position, nothing without records or player.
  static std::optional<Position> CurrentPlayerPosition();

  // The installed records' name, class, gender, level and element: empty and 0 without records.
  static std::u16string CurrentPlayerName();
  static int32_t CurrentPlayerClassId();
  static int32_t CurrentPlayerGender();
  static int32_t CurrentPlayerLevel();
  static int32_t CurrentPlayerElement();

  // The installed records, or null.
  static PlayerRecords* Installed();
  static void Install(PlayerRecords* records);
};

}  // namespace Nuvero::Game
