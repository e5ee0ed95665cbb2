#include "app/ClientSeams.h"

#include "data/PlayerRecords.h"
#include "world/OwnCharacterRecords.h"

namespace Nuvero::Game {

void ClientSeams::Install() {
  PlayerRecords::Install(&OwnCharacterRecords::GetInstance());
}

}  // namespace Nuvero::Game
