#include "app/ClientSeams.h"

#include "app/ClientSettingsActions.h"
#include "data/PlayerRecords.h"
#include "world/OwnCharacterRecords.h"

namespace Nuvero::Game {

void ClientSeams::Install() {
  PlayerRecords::Install(&OwnCharacterRecords::GetInstance());
  SettingsActions::Install(&ClientSettingsActions::GetInstance());
}

}  // namespace Nuvero::Game
