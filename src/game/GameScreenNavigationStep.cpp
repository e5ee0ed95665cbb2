// GameScreen: the per-tick step of auto-navigation. On the target's map the player walks to the
// target's NPC or point and, on arrival, talks, harvests, uses the step's item or hands over to
// auto-training; on another map it follows the route of map exits found once per target.
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

#include "core/Utils.h"
#include "data/MobTemplate.h"
#include "data/Task.h"
#include "game/ActionProgressWindow.h"
#include "game/GameScreen.h"
#include "screens/SettingsTab.h"
#include "world/Character.h"
#include "world/Mob.h"
#include "world/MovePoint.h"
#include "world/MoveSmart.h"
#include "world/NavigationTarget.h"
#include "world/Npc.h"
#include "world/WayPoint.h"

namespace Nuvero::Game {

namespace {

// Quest step kinds the arrival logic knows.
constexpr int32_t HarvestStep = 2;
constexpr int32_t HiddenNpcStep = 5;
constexpr int32_t ItemStepKinds[] = {3, 10, 12, 30};
// A hidden NPC answers a step of its own within this distance.
constexpr int32_t HiddenNpcReach = 99;
// The player talks from at least this far beside the NPC.
constexpr int32_t TalkSpacing = 20;
// How far above the NPC's feet the player may stand and still talk.
constexpr int32_t TalkRise = 5;
// Aiming at an exit: ground this far below the point is used, the point is lifted up to this
// much to a free spot, and this close the player moves there directly.
constexpr int32_t GroundProbeLift = 60;
constexpr int32_t GroundReach = 120;
constexpr int32_t FreeSpotLift = 40;
constexpr int32_t DirectMoveDx = 90;
constexpr int32_t DirectMoveDy = 80;
// Monster template types auto-training does not take over.
constexpr int8_t NoTrainTypeLow = 9;
constexpr int8_t NoTrainTypeHigh = 11;

bool IsItemStep(int32_t kind) {
  return std::find(std::begin(ItemStepKinds), std::end(ItemStepKinds), kind) != std::end(ItemStepKinds);
}

bool IsBusyWalking(const Character& player) {
  return player.IsMoving() || player.pointMove || !player.queuedMoves.empty() || MoveSmart::HasPath();
}

// The monster of the list with the lowest auto-play score among those `fits` accepts, the first
// on a tie.
template <typename Fits>
std::shared_ptr<Mob> LowestScoring(const std::vector<std::shared_ptr<Mob>>& mobs, const Character& player,
                                   Fits fits) {
  std::shared_ptr<Mob> best;
  float bestScore = 0;
  for (const auto& mob : mobs) {
    if (!mob || !fits(*mob)) continue;
    const float score = GameScreen::GetMobAutoScore(&player, mob.get());
    if (!best || score < bestScore) {
      best = mob;
      bestScore = score;
    }
  }
  return best;
}

}  // namespace

void GameScreen::UpdateMove() {
  if (!IsMapReady()) return;
  const auto player = Character::GetInstance();
  if (navTarget) {
    if (navTarget->mapId == mapID) {
      StepTowardTargetHere(*player);
    } else if (IsActivityMap()) {
      navTarget.reset();
    } else {
      StepTowardOtherMap(*player);
    }
  }
  // The player's own step of the tick: movement, companions and the position upload.
  player->Update();
}

void GameScreen::StepTowardTargetHere(Character& player) {
  if (navTarget->npcId >= 0) {
    if (const auto npc = FindNpcByTemplateId(navTarget->npcId)) {
      navTarget->x = npc->cx;
      navTarget->y = npc->cy;
      const bool inReach =
          std::max(std::abs(player.cx - npc->cx), std::abs(player.cy - npc->cy)) <= interactRange &&
          player.cy >= npc->cy - TalkRise && player.cy <= npc->cy;
      if (inReach) {
        if (npc->status == Entity::StatusHidden) {
          const auto step = GetCurrentStep();
          if (step && step->id == HiddenNpcStep && step->idNpc == npc->idd &&
              Utils::GetRange(player.cx, player.cy, npc->cx, npc->cy) <= HiddenNpcReach) {
            SendNpcMenuOption(npc->idEntity, 0);
          }
        } else {
          selectedTarget = npc;
          player.StopMove();
          if (std::abs(player.cx - npc->cx) < TalkSpacing) {
            player.SetXY(npc->cx < player.cx ? npc->cx + TalkSpacing : npc->cx - TalkSpacing, player.cy);
          }
          InteractWithTarget(false);
          const int32_t option = TransportMenuOption(navTarget->npcId, navTarget->destinationMapId);
          if (option >= 0) SendNpcMenuOption(npc->idEntity, option);
        }
        navTarget.reset();
      }
    }
  }
  if (navTarget && (navTarget->x != 0 || navTarget->y != 0) &&
      (player.cx != navTarget->x || player.cy != navTarget->y)) {
    if (!IsBusyWalking(player)) player.NavigateTo(navTarget->x, navTarget->y);
    return;
  }
  if (navTarget) ArriveAtTargetPoint();
}

void GameScreen::ArriveAtTargetPoint() {
  const auto player = Character::GetInstance();
  const auto target = navTarget;
  const auto step = GetCurrentStep();
  bool harvesting = false;
  if (target->mobEntityId >= 0) {
    for (const auto& mob : vMob) {
      if (!mob || mob->idEntity != target->mobEntityId || mob->status != Entity::StatusStanding) continue;
      SendStartHarvest(*mob);
      if (const auto templ = mob->GetMobTemplate()) {
        OpenWindow(std::make_shared<ActionProgressWindow>(this, templ->timeThuHoach, templ->detail, 0));
      }
      harvesting = true;
      break;
    }
  } else if (step && IsItemStep(step->id)) {
    if (const auto item = player->FindBagItem(step->idItem)) SendUseItem(*item);
  } else if (target->mobId >= 0) {
    const int32_t mobId = target->mobId;
    const auto best = LowestScoring(
        vMob, *player, [mobId](const Mob& mob) { return mob.id == mobId && mob.hp > 0 && !mob.IsDead(); });
    if (best) {
      selectedTarget.reset();
      const auto templ = best->GetMobTemplate();
      if (!templ || templ->type < NoTrainTypeLow || templ->type > NoTrainTypeHigh) {
        const auto settings = SettingsTab::GetInstance();
        if (target->itemId >= 0) settings->SetAutoPickupEnabled(true);
        settings->SetAutoTrain(true);
      }
      priorityMobId = best->id;
    }
  }
  navTarget.reset();
  if (!step || step->id != HarvestStep || harvesting) return;
  // A harvest step: the nearest of its monsters becomes the next target, harvested on arrival.
  const int32_t harvestMob = step->idMob;
  const auto best = LowestScoring(vMob, *player, [harvestMob](const Mob& mob) {
    return mob.id == harvestMob && mob.status == Entity::StatusStanding;
  });
  if (!best) return;
  selectedTarget = best;
  isTargetLocked = true;
  navTarget = std::make_shared<NavigationTarget>(mapID, best->cx, best->cy);
  navTarget->mobEntityId = best->idEntity;
}

void GameScreen::StepTowardOtherMap(Character& player) {
  if (!navTarget->path) {
    auto route = FindMapRoute(CopyWayPointRows(), mapID, navTarget->mapId, true);
    if (route.empty()) {
      navTarget.reset();
      return;
    }
    navTarget->path = std::make_shared<List<WayPoint>>(std::move(route));
  }
  std::shared_ptr<WayPoint> exit;
  for (const auto& link : *navTarget->path) {
    if (link && link->mapHere == mapID) {
      exit = link;
      break;
    }
  }
  // A map the route does not pass: the navigation waits for another target.
  if (!exit) return;
  for (const auto& own : vWayPoint) {
    if (own && own->mapNext == exit->mapNext) {
      exit = own;
      break;
    }
  }
  exit->ClampToMapEdge(WayPointMapWidth());
  if (IsInsideWayPoint(exit.get(), player.cx, player.cy)) {
    TriggerWayPointTransition(exit);
    return;
  }
  if (player.IsMoving() || MoveSmart::HasPath()) return;
  const int32_t x = exit->cx;
  int32_t y = exit->cy;
  if (const auto ground = Character::FindGroundBelow(x, std::max(0, y - GroundProbeLift))) {
    if (std::abs(ground->cy - y) <= GroundReach) y = ground->cy - 1;
  }
  int32_t lift = FreeSpotLift;
  for (int32_t dy = 0; dy < FreeSpotLift; ++dy) {
    if (player.CanMoveTo(x, y - dy)) {
      lift = dy;
      break;
    }
  }
  y -= lift;
  if (std::abs(player.cx - x) <= DirectMoveDx && std::abs(player.cy - y) <= DirectMoveDy) {
    player.pointMove = std::make_shared<MovePoint>(static_cast<int16_t>(x), static_cast<int16_t>(y),
                                                   int32_t{player.speedMove});
  } else {
    player.NavigateTo(x, y);
  }
}

}  // namespace Nuvero::Game
