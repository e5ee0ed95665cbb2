// GameScreen: navigation chosen by the player, the village a target without a map is sent to, the
// transport NPCs' menus and the routes of map exits.
#include <algorithm>
#include <exception>
#include <map>
#include <string>
#include <utility>

#include "core/Utils.h"
#include "data/Caption.h"
#include "data/DataCenter.h"
#include "data/Item.h"
#include "data/ItemOption.h"
#include "data/MapTemplate.h"
#include "data/Task.h"
#include "game/GameScreen.h"
#include "game/MapRouteSearch.h"
#include "render/GameFont.h"
#include "ui/ScreenNotices.h"
#include "world/Character.h"
#include "world/NavigationTarget.h"
#include "world/Npc.h"
#include "world/WayPoint.h"

namespace Nuvero::Game {

using Localization::Caption;

namespace {

// NPCs that live in one village: their map is taken without a search.
const std::map<int32_t, int32_t>& FixedNpcMaps() {
  // The key is an NPC template id and the value a map id. AssignNearestVillageMap looks here
  // first, so an entry overrides both the route lengths and the player's level.
  static const std::map<int32_t, int32_t> maps{{24, 69}, {57, 85}, {58, 60}, {60, 59}, {101, 86}};
  return maps;
}

// Villages the first search pass skips until the player has this level.
const std::map<int32_t, int32_t>& VillageEntryLevels() {
  // A village without an entry is skipped by that pass as well, whatever the level. At level 35
  // the pass admits 60, 69 and 85, but not 59, 68 or 102.
  static const std::map<int32_t, int32_t> levels{{59, 40}, {60, 10}, {68, 50}, {69, 20}, {85, 30}, {102, 60}};
  return levels;
}

// The transport NPCs and the menu option that takes the player toward each map.
constexpr int32_t TypeThreeTransportNpc = 45;
constexpr int32_t VillageTransportNpc = 101;
const std::map<std::pair<int32_t, int32_t>, int32_t>& TransportMenus() {
  // The key is the NPC template followed by the destination map. Option 0 is a real choice, so a
  // missing pair has to be reported as -1 and not as 0.
  static const std::map<std::pair<int32_t, int32_t>, int32_t> options{
      {{TypeThreeTransportNpc, 11}, 0}, {{TypeThreeTransportNpc, 21}, 3}, {{TypeThreeTransportNpc, 25}, 2},
      {{TypeThreeTransportNpc, 35}, 1}, {{TypeThreeTransportNpc, 38}, 4}, {{VillageTransportNpc, 13}, 0},
      {{VillageTransportNpc, 16}, 1},   {{VillageTransportNpc, 24}, 2},   {{VillageTransportNpc, 28}, 3},
      {{VillageTransportNpc, 34}, 4}};
  return options;
}

// A step of this kind takes two rounds: StartNavigation first sends the item for appraisal, and a
// later call, once the item carries the option, walks to the step's point, where
// ArriveAtTargetPoint uses it.
constexpr int32_t ItemAtPointStep = 10;
constexpr int32_t PotentialPointsStep = 21;
constexpr int32_t SkillPointsStep = 22;
// The option an appraised item carries.
constexpr int32_t AppraisedOption = 105;
constexpr int32_t PointsNoticeColor = static_cast<int32_t>(0xFFFFF600u);

// A failure while reading the options counts as not appraised, so StartNavigation then sends the
// appraisal request instead of walking.
bool IsAppraised(const Item& item) {
  try {
    const auto options = item.GetOptions();
    return std::any_of(options.begin(), options.end(),
                       [](const ItemOption& option) { return option.GetId() == AppraisedOption; });
  } catch (const std::exception& error) {
    Utils::Println(error, "GameScreen.StartNavigation");
    return false;
  }
}

// Map ids index the template list directly. The sign is tested before the cast, because a negative
// id would turn into a huge size_t.
std::shared_ptr<MapTemplate> TemplateOf(int32_t mapId) {
  const auto& templates = DataCenter::GetInstance().mapTemplates;
  if (mapId < 0 || static_cast<size_t>(mapId) >= templates.size()) return nullptr;
  return templates[static_cast<size_t>(mapId)];
}

}  // namespace

// For example, NPC 45 with map 21 gives 3, while NPC 45 with map 13 gives -1 and
// StepTowardTargetHere then sends no menu choice.
int32_t GameScreen::TransportMenuOption(int32_t npcTemplateId, int32_t destinationMapId) {
  const auto found = TransportMenus().find({npcTemplateId, destinationMapId});
  return found == TransportMenus().end() ? -1 : found->second;
}

// FindMapRoute moves its rows into the search, so each call needs a fresh copy and the shared list
// stays intact.
std::vector<std::vector<int16_t>> GameScreen::CopyWayPointRows() {
  std::vector<std::vector<int16_t>> rows;
  for (const auto* row : DataCenter::GetWayPointList()) {
    if (row) rows.push_back(*row);
  }
  return rows;
}

GameScreen::List<WayPoint> GameScreen::FindMapRoute(std::vector<std::vector<int16_t>> links,
                                                    int32_t fromMapId, int32_t toMapId, bool optimize) {
  MapRouteSearch search(std::move(links));
  const auto route = search.FindMapRoute(fromMapId, toMapId, optimize);
  // A capped search looks like an unreachable map to the callers: StepTowardOtherMap drops its
  // target and AssignNearestVillageMap passes over the village.
  if (search.CapReached()) {
    Utils::Println("[Nuvero-Map] no route from map " + std::to_string(fromMapId) + " to map " +
                   std::to_string(toMapId) + ": the search stopped after " +
                   std::to_string(MapRouteSearch::DefaultVisitCap) + " exit rows");
    return {};
  }
  // Without a route the index of the last successful search is kept.
  if (!route.empty()) lastRouteLinkIndex = search.LastFirstLinkIndex();
  return MapRouteSearch::ToWayPoints(route);
}

void GameScreen::SetMapIfNpcInCurrentMap(NavigationTarget& target) {
  const auto screen = GetInstance();
  if (screen->FindNpcByTemplateId(target.npcId)) target.mapId = screen->mapID;
}

void GameScreen::AssignNearestVillageMap(NavigationTarget& target) {
  // This is the one branch that also sets destinationMapId; the searches below change mapId alone.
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
  // The second pass drops the level rule and runs only if the first found nothing. If it finds
  // nothing either, the target is left unchanged.
  for (const bool levelled : {true, false}) {
    int32_t best = -1;
    size_t bestLength = 0;
    for (const auto& map : templates) {
      if (!map || !map->IsMapLang()) continue;
      if (levelled) {
        const auto entry = VillageEntryLevels().find(map->id);
        if (entry == VillageEntryLevels().end() || level < entry->second) continue;
      }
      // No route can beat standing in the village already. In the first pass this holds only for a
      // village the level admits, so a player in another one may be sent away.
      if (map->id == here) {
        target.mapId = here;
        return;
      }
      const auto route = FindMapRoute(CopyWayPointRows(), here, map->id, true);
      // Only a strictly shorter route replaces the best: with lengths 4, 3 and 3 the second
      // village wins.
      if (!route.empty() && (best < 0 || route.size() < bestLength)) {
        best = map->id;
        bestLength = route.size();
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
  const auto step = GetCurrentStep();
  int32_t map = target->mapId;
  // Only the local copy takes the map of the step or task; target->mapId stays negative unless the
  // transport branch below changes it.
  if (map < 0) {
    if (step) {
      map = step->idMap;
    } else if (const auto task = GetCurrentTask()) {
      map = task->idMap;
    } else {
      navTarget = target;
      return;
    }
  }
  const auto here = TemplateOf(mapID);
  // Between two such maps the player is led to a transport NPC. If it stands on this map, mapId
  // becomes the current map, so UpdateMove walks to it and destinationMapId picks its menu option.
  // Otherwise mapId is kept and the exits are followed.
  if (map >= 0 && here && (here->IsMapLang() || here->IsMapType3()) && map != mapID) {
    const auto there = TemplateOf(map);
    if (there && there->IsMapType3()) {
      target->npcId = TypeThreeTransportNpc;
      SetMapIfNpcInCurrentMap(*target);
    } else if (there && there->IsMapLang()) {
      if (FindNpcByTemplateId(target->npcId)) {
        target->mapId = mapID;
      } else {
        target->npcId = VillageTransportNpc;
        SetMapIfNpcInCurrentMap(*target);
      }
    }
  }
  if (step && step->id == ItemAtPointStep) {
    const auto item = player->FindBagItem(step->idItem);
    if (item && !IsAppraised(*item)) {
      SendAppraiseItem(*item);
      return;
    }
    // The step's own point replaces the caller's target, so the transport changes made above have
    // no effect here.
    navTarget = std::make_shared<NavigationTarget>(step->idMap, step->x, step->y);
    return;
  }
  if (step && (step->id == SkillPointsStep || step->id == PotentialPointsStep)) {
    ToastMessage::GetInstance().AddMessage(
        step->id == SkillPointsStep ? Caption::openSkillsToAddPoints : Caption::openPotentialToAddPoints,
        GameFont::regular, PointsNoticeColor);
    return;
  }
  navTarget = target;
}

}  // namespace Nuvero::Game
