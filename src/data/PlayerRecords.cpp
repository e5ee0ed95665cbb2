#include "data/PlayerRecords.h"

namespace Nuvero::Game {

namespace {
PlayerRecords* gRecords = nullptr;
}  // namespace

int32_t PlayerRecords::CurrentPlayerId() {
  return gRecords != nullptr ? gRecords->PlayerId().value_or(0) : 0;
}

std::optional<PlayerRecords::Position> PlayerRecords::CurrentPlayerPosition() {
  return gRecords != nullptr ? gRecords->PlayerPosition() : std::nullopt;
}

PlayerRecords* PlayerRecords::Installed() {
  return gRecords;
}

void PlayerRecords::Install(PlayerRecords* records) {
  gRecords = records;
}

}  // namespace Nuvero::Game
