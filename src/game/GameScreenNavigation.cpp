// GameScreen: navigation chosen by the player and the village a target without a map is sent to.
// Routes across maps are not walked here: the player walks to a target on the current map through
// the in-map path search; a target elsewhere is kept as the navigation target.
#include <algorithm>
#include <cstddef>
#include <deque>
#include <map>
#include <set>

#include "data/DataCenter.h"
#include "data/MapTemplate.h"
#include "data/Task.h"
#include "game/GameScreen.h"
#include "world/Character.h"
#include "world/NavigationTarget.h"
#include "world/Npc.h"

namespace Nuvero::Game {

namespace {

// NPCs that live in one village: their map is taken without a search.
const std::map<int32_t, int32_t>& FixedNpcMaps() {
  static const std::map<int32_t, int32_t> maps{{24, 69}, {57, 85}, {58, 60}, {60, 59}, {101, 86}};
  return maps;
}

// Villages the first search pass skips until the player has this level.
const std::map<int32_t, int32_t>& VillageEntryLevels() {
  static const std::map<int32_t, int32_t> levels{{59, 40}, {60, 10}, {68, 50}, {69, 20}, {85, 30}, {102, 60}};
  return levels;
}

constexpr size_t ExitRowFields = 10;

bool ZoneUsable(const std::vector<int16_t>& row, size_t first) {
  return std::all_of(row.begin() + static_cast<std::ptrdiff_t>(first),
                     row.begin() + static_cast<std::ptrdiff_t>(first + 4), [](int16_t v) { return v >= 0; });
}

// The fewest map exits from `from` to every map reachable through the exit table (either direction
// of a row, each from its own side's zone).
std::map<int32_t, int32_t> ExitCountsFrom(int32_t from) {
  std::map<int32_t, std::vector<int32_t>> next;
  for (const auto* row : DataCenter::GetWayPointList()) {
    if (!row || row->size() < ExitRowFields) continue;
    const int32_t a = (*row)[0], b = (*row)[5];
    if (ZoneUsable(*row, 1)) next[a].push_back(b);
    if (ZoneUsable(*row, 6)) next[b].push_back(a);
  }
  std::map<int32_t, int32_t> counts{{from, 0}};
  std::deque<int32_t> queue{from};
  while (!queue.empty()) {
    const int32_t map = queue.front();
    queue.pop_front();
    for (const int32_t to : next[map]) {
      if (counts.emplace(to, counts[map] + 1).second) queue.push_back(to);
    }
  }
  return counts;
}

}  // namespace

void GameScreen::AssignNearestVillageMap(NavigationTarget& target) {
  if (const auto fixed = FixedNpcMaps().find(target.npcId); fixed != FixedNpcMaps().end()) {
    target.mapId = fixed->second;
    target.destinationMapId = fixed->second;
    return;
  }
  const auto& templates = DataCenter::GetInstance().mapTemplates;
  if (templates.empty()) return;
  const auto screen = GetInstanceOrNull();
  const int32_t here = screen ? screen->mapID : 0;
  const auto player = Character::GetInstance();
  const int32_t level = player ? player->Level() : 0;
  const auto counts = ExitCountsFrom(here);
  for (const bool levelled : {true, false}) {
    int32_t best = -1;
    int32_t bestCount = 0;
    for (const auto& map : templates) {
      if (!map || !map->IsMapLang()) continue;
      if (levelled) {
        const auto entry = VillageEntryLevels().find(map->id);
        if (entry == VillageEntryLevels().end() || level < entry->second) continue;
      }
      if (map->id == here) {
        target.mapId = here;
        return;
      }
      const auto reach = counts.find(map->id);
      if (reach == counts.end()) continue;
      if (best < 0 || reach->second < bestCount) {
        best = map->id;
        bestCount = reach->second;
      }
    }
    if (best >= 0) {
      target.mapId = best;
      return;
    }
  }
}

void GameScreen::StartNavigation(const std::shared_ptr<NavigationTarget>& target) {
  if (!target) return;
  const auto player = Character::GetInstance();
  player->CleanMove();
  int32_t map = target->mapId;
  if (map < 0) {
    if (const auto step = GetCurrentStep()) {
      map = step->idMap;
    } else if (const auto task = GetCurrentTask()) {
      map = task->idMap;
    }
  }
  navTarget = target;
  if (map != mapID) return;
  // On this map: to the NPC where it stands, else to the target's point.
  int32_t x = target->x;
  int32_t y = target->y;
  if (target->npcId >= 0) {
    if (const auto npc = FindNpcByTemplateId(target->npcId)) {
      x = npc->cx;
      y = npc->cy;
    }
  }
  if (x == 0 && y == 0) return;
  player->NavigateTo(x, y);
}

}  // namespace Nuvero::Game
