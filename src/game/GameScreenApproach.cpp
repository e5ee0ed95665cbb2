// GameScreen: the approach step toward the selected target with its stall escape (a jump toward
// the target, then placing the player on it), and the automation's guide lines.
#include <algorithm>
#include <cstdlib>

#include "core/Utils.h"
#include "data/DataCenter.h"
#include "game/GameScreen.h"
#include "render/Graphics.h"
#include "screens/SettingsTab.h"
#include "world/Character.h"
#include "world/ItemMap.h"
#include "world/Mob.h"
#include "world/MovePoint.h"
#include "world/MoveSmart.h"
#include "world/Npc.h"

namespace Nuvero::Game {

namespace {

constexpr int32_t PlaceOnTargetSwitch = 8;
constexpr int32_t PlayerLinesSwitch = 3;
constexpr int32_t ItemLinesSwitch = 4;
constexpr int32_t NpcLinesSwitch = 5;
constexpr int32_t MapEdge = 25;
constexpr int32_t UnknownMapSize = 1000;
constexpr int32_t JumpNearRange = 30;
constexpr int32_t GroundProbeRise = 30;
constexpr int32_t PlayerLineColor = static_cast<int32_t>(0xFF0000FFu);
constexpr int32_t NpcLineColor = static_cast<int32_t>(0xFFFF0000u);
constexpr int32_t ItemLineColor = static_cast<int32_t>(0xFF000000u);
constexpr int32_t OtherLineColor = static_cast<int32_t>(0xFFFFFFFFu);

bool IsOn(int32_t option) {
  return SettingsTab::GetInstance()->IsAuto(option);
}

int32_t Clamp(int32_t value, int32_t low, int32_t high) {
  return std::max(low, std::min(value, high));
}

// A map size read as 1000 while it is not set.
int32_t SizeOr(int16_t size) {
  return size > 0 ? size : UnknownMapSize;
}

void StartWalking(Character& player) {
  if (player.status == Entity::StatusStanding) player.status = Entity::StatusMoving;
}

int32_t Middle(const Entity& entity) {
  return entity.GetTop() + entity.height / 2;
}

}  // namespace

// Takes the player's present position as the reference point for stall detection, restarts the
// clock and permits one more escape jump. ActOnAutoTarget also calls it when the target is in
// reach, so standing still to fight isn't counted as a stall.
void GameScreen::ResetAutoMoveStuckTracker() {
  if (const auto player = Character::GetInstance()) {
    autoMoveCheckX = static_cast<int16_t>(player->cx);
    autoMoveCheckY = static_cast<int16_t>(player->cy);
  }
  autoMoveStuckStartTime = Utils::Time();
  autoMoveTriedJump = false;
}

// Takes one step per call. Displacement from the stored reference point tells whether the player
// is stalled; a stall is answered by one jump, or by placement once StallPlaceMillis have passed.
// Otherwise the player follows a path to a far target or gets a single move point.
void GameScreen::MoveTowardTarget() {
  if (!selectedTarget) return;
  // An installed handler replaces the whole step, including the stall tracking.
  if (moveTowardTarget) {
    moveTowardTarget(*selectedTarget);
    return;
  }
  // This copy keeps the target alive to the end of the call, even if selectedTarget is changed by
  // something called below.
  const auto target = selectedTarget;
  const auto player = Character::GetInstance();
  if (IsOn(PlaceOnTargetSwitch)) {
    player->SetXY(target->cx, target->cy);
    player->SyncPosition();
    return;
  }
  const int64_t now = Utils::Time();
  // Measured from the stored reference, not from the previous call, so slow walking adds up until
  // it passes StallSlack on either axis.
  const bool moved = std::abs(player->cx - autoMoveCheckX) > StallSlack ||
                     std::abs(player->cy - autoMoveCheckY) > StallSlack;
  if (target->idEntity != autoMoveLastTargetId) {
    autoMoveLastTargetId = target->idEntity;
    ResetAutoMoveStuckTracker();
    autoMoveStuckStartTime = now;
    // A path still held at this point was made for the former target.
    if (MoveSmart::HasPath()) MoveSmart::Cancel();
  } else if (moved) {
    ResetAutoMoveStuckTracker();
    autoMoveStuckStartTime = now;
  } else if (autoMoveStuckStartTime < 1) {
    // A start below 1 means the clock isn't running; without this case the elapsed time would be
    // huge and the player placed at once.
    autoMoveStuckStartTime = now;
  } else if (now - autoMoveStuckStartTime >= StallPlaceMillis) {
    // Placed on the target: the stall ends.
    MoveSmart::Cancel();
    player->CleanVecMove();
    player->pointMove.reset();
    // On a map 500 wide, a target at 490 is brought back to 475. At a width of 40 the upper limit
    // would be 15, below the lower one, so it is raised to 30.
    const int32_t x = Clamp(target->cx, MapEdge, std::max(30, SizeOr(maxX) - MapEdge));
    int32_t y = Clamp(target->cy, MapEdge, std::max(30, SizeOr(maxY) - 15));
    // The search starts 30 px above the target so that ground slightly higher than it can be found
    // too. Ground farther than PlaceGroundReach from y is ignored, which keeps the player off a
    // distant platform; otherwise the player is put 1 px above it.
    if (const auto ground = Character::FindGroundBelow(x, std::max(0, y - GroundProbeRise))) {
      if (std::abs(ground->cy - y) <= PlaceGroundReach) y = ground->cy - 1;
    }
    player->SetXY(x, y);
    player->status = Entity::StatusStanding;
    player->SyncPosition();
    ResetAutoMoveStuckTracker();
    return;
  } else if (now - autoMoveStuckStartTime >= StallJumpMillis && !autoMoveTriedJump) {
    // Limits the jump to one per stall; later calls go on with the ordinary approach until the
    // player moves or the placement time is reached.
    autoMoveTriedJump = true;
    MoveSmart::Cancel();
    player->CleanVecMove();
    const int32_t x = Clamp(target->cx >= player->cx ? player->cx + EscapeJumpDx : player->cx - EscapeJumpDx,
                            MapEdge, std::max(30, SizeOr(maxX) - MapEdge));
    // Smaller y is higher, so the jump aims EscapeJumpRise above the higher of the two, but no
    // nearer than 25 to the top.
    const int32_t y = std::max(MapEdge, std::min(player->cy, target->cy) - EscapeJumpRise);
    auto jump = std::make_shared<MovePoint>(static_cast<int16_t>(x), static_cast<int16_t>(y),
                                            int32_t{player->speedMove});
    jump->allowInAutoTrain = true;
    jump->StartJump(player->cy, JumpNearRange);
    player->SetDir(target.get());
    player->pointMove = jump;
    StartWalking(*player);
    return;
  }

  const int32_t dx = std::abs(target->cx - player->cx);
  const int32_t dy = std::abs(target->cy - player->cy);
  if (dy > NearTargetDy || dx > NearTargetDx) {
    // A route is requested only when nothing is under way, or each call would start it again. The
    // request may leave a path behind, hence the second HasPath test.
    if (!MoveSmart::HasPath() && !player->pointMove && player->vPointMove.empty()) {
      player->NavigateTo(target->cx, target->cy);
    }
    if (MoveSmart::HasPath()) {
      MoveSmart::FollowPath();
      if (player->pointMove) StartWalking(*player);
      return;
    }
  }
  // Near, or far with no path yet: straight on, round a corner or over an obstacle.
  const auto path = MoveSmart::FindSimplePath(std::make_shared<XYEntity>(player->cx, player->cy),
                                              std::make_shared<XYEntity>(target->cx, target->cy - 2), false);
  int32_t toX = target->cx;
  int32_t toY = target->cy;
  // Entry 1 is the next point to head for; a missing path or one with a single entry leaves the
  // target itself as the goal.
  if (path && path->size() > 1 && (*path)[1]) {
    toX = (*path)[1]->cx;
    toY = (*path)[1]->cy;
  }
  player->SetDir(target.get());
  player->pointMove = std::make_shared<MovePoint>(static_cast<int16_t>(toX), static_cast<int16_t>(toY),
                                                  int32_t{player->speedMove});
  StartWalking(*player);
}

void GameScreen::PaintAutoPlayLines(Graphics& g) {
  const auto player = Character::GetInstance();
  if (!player) return;
  const bool players = IsOn(PlayerLinesSwitch);
  const bool items = IsOn(ItemLinesSwitch);
  const bool npcs = IsOn(NpcLinesSwitch);
  if (!players && !items && !npcs) return;
  const int32_t zoom = DataCenter::GetInstance().zoomLevel();
  // Translation is in unscaled units and so is added before zooming: x = 100 with translateX = -40
  // and zoom 2 becomes 120.
  const auto point = [&g, zoom](int32_t x, int32_t y) {
    return std::pair{(x + g.translateX) * zoom, (y + g.translateY) * zoom};
  };
  const std::pair<int32_t, int32_t> from = point(player->cx, Middle(*player));
  // The entity's class picks both the switch that must be on and the colour; dead entities get no
  // line.
  const auto draw = [&](const Entity& entity) {
    if (entity.IsDead() || EntityCast<const Mob>(&entity) != nullptr) return;
    int32_t color = OtherLineColor;
    if (EntityCast<const Character>(&entity) != nullptr) {
      if (!players) return;
      color = PlayerLineColor;
    } else if (EntityCast<const Npc>(&entity) != nullptr) {
      if (!npcs) return;
      color = NpcLineColor;
    } else if (EntityCast<const ItemMap>(&entity) != nullptr) {
      if (!items) return;
      color = ItemLineColor;
    }
    const auto [toX, toY] = point(entity.cx, Middle(entity));
    g.DrawLinePixels(color, from.first, from.second, toX, toY);
  };
  for (const auto& mob : vMob) {
    if (mob) draw(*mob);
  }
  for (const auto& other : vChar) {
    if (other) draw(*other);
  }
  for (const auto& npc : vNpc) {
    if (npc) draw(*npc);
  }
  for (const auto& item : vItemMap) {
    if (item) draw(*item);
  }
}

}  // namespace Nuvero::Game
