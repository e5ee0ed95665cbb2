// GameScreen: navigation to an NPC by its template, and the clan territory owners.
#include <memory>

#include "core/Message.h"
#include "core/Utils.h"
#include "data/Party.h"
#include "game/GameScreen.h"
#include "world/Entity.h"
#include "world/NavigationTarget.h"
#include "world/Npc.h"

namespace Nuvero::Game {

void GameScreen::NavigateToNpc(int32_t npcTemplateId) {
  auto screen = GetInstance();
  auto target = std::make_shared<NavigationTarget>(npcTemplateId, -1, -1, -1, 0, 0);
  // With the current map as its mapId, the target is walked to directly by UpdateMove, with no
  // route search.
  if (screen->FindNpcByTemplateId(npcTemplateId)) {
    target->mapId = screen->mapID;
  } else {
    AssignNearestVillageMap(*target);
  }
  screen->navTarget = std::move(target);
}

// Only an NPC that is present but hidden is refused. One that is absent from this map still starts
// a navigation toward a village, so true does not promise that a route exists.
bool GameScreen::TryNavigateToNpc(int32_t npcTemplateId) {
  const auto npc = GetInstance()->FindNpcByTemplateId(npcTemplateId);
  if (npc && npc->status == Entity::StatusHidden) return false;
  NavigateToNpc(npcTemplateId);
  return true;
}

void GameScreen::OnReceiveTerritoryOwners(Message& msg) {
  const int8_t n = msg.ReadByte();
  if (msg.RanPastEnd()) {
    Utils::Println("[Nuvero-Map] territory owners dropped: no count");
    return;
  }
  // A count of 0 or less: no territories. Both lists are replaced only once all is read.
  List<ClanTerritory> owners;
  // The same type serves as a tally here: mapIdOrCount holds a count, not a map id. Owners A, B, A
  // give three entries in owners but two here, with A raised twice.
  List<ClanTerritory> counts;
  for (int32_t i = 0; i < n; ++i) {
    auto owner = std::make_shared<ClanTerritory>();
    owner->clanName = msg.ReadUTF();
    owner->mapIdOrCount = msg.ReadShort();
    // One test after both reads covers a cut in the name or in the map id. Returning here leaves
    // the member lists as they were and skips the callback.
    if (msg.RanPastEnd()) {
      Utils::Println("[Nuvero-Map] territory owners dropped: the message ends after " + std::to_string(i) +
                     " of " + std::to_string(n));
      return;
    }
    std::shared_ptr<ClanTerritory> clan;
    for (const auto& known : counts)
      if (known->clanName == owner->clanName) clan = known;
    if (!clan) {
      clan = std::make_shared<ClanTerritory>();
      clan->clanName = owner->clanName;
      counts.push_back(clan);
    }
    ++clan->mapIdOrCount;
    owners.push_back(std::move(owner));
  }
  territoryOwners = std::move(owners);
  clanTerritoryCounts = std::move(counts);
  // Called last, so the listener finds both new lists in place.
  if (onTerritoryOwnersRead) onTerritoryOwnersRead();
}

}  // namespace Nuvero::Game
