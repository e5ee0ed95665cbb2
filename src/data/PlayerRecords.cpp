/*
 * Gives static access to the player's data through one process-wide pointer. Install sets it, and
 * the Current methods forward to it or fall back to 0, an empty name or nullopt while it is null.
 */
#include "data/PlayerRecords.h"

namespace Nuvero::Game {

namespace {
PlayerRecords* gRecords = nullptr;
}  // namespace

int32_t PlayerRecords::CurrentPlayerId() {
  // Both missing records and records without a player end in 0.
  return gRecords != nullptr ? gRecords->PlayerId().value_or(0) : 0;
}

std::optional<PlayerRecords::Position> PlayerRecords::CurrentPlayerPosition() {
  return gRecords != nullptr ? gRecords->PlayerPosition() : std::nullopt;
}

std::u16string PlayerRecords::CurrentPlayerName() {
  return gRecords != nullptr ? gRecords->PlayerName() : std::u16string();
}

int32_t PlayerRecords::CurrentPlayerClassId() {
  return gRecords != nullptr ? gRecords->PlayerClassId() : 0;
}

int32_t PlayerRecords::CurrentPlayerGender() {
  return gRecords != nullptr ? gRecords->PlayerGender() : 0;
}

int32_t PlayerRecords::CurrentPlayerLevel() {
  return gRecords != nullptr ? gRecords->PlayerLevel() : 0;
}

int32_t PlayerRecords::CurrentPlayerElement() {
  return gRecords != nullptr ? gRecords->PlayerElement() : 0;
}

PlayerRecords* PlayerRecords::Installed() {
  return gRecords;
}

void PlayerRecords::Install(PlayerRecords* records) {
  // The pointer is borrowed: the previous object is not deleted, and the new one must outlive its
  // installation.
  gRecords = records;
}

}  // namespace Nuvero::Game
