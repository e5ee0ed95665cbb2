// GameScreen: the map's exits, when the player counts as inside one, and the
// request for the next map.
#include <cstdlib>
#include <exception>
#include <limits>
#include <string>

#include "core/Utils.h"
#include "data/DataCenter.h"
#include "data/MapTemplate.h"
#include "game/GameScreen.h"
#include "net/GameService.h"
#include "net/Session.h"
#include "platform/Log.h"
#include "world/Character.h"
#include "world/MovePoint.h"
#include "world/PositionSender.h"
#include "world/WayPoint.h"

namespace Nuvero::Game {

using Engine::Platform::Log;

namespace {

// Slack around the zone's top and bottom, and the reach around the exit's y.
constexpr int32_t ZoneSlackY = 35;
// Counted from the exit's cy and not from the zone's edges, so a flat zone with top, bottom and cy
// all at 200 is still entered from 135 to 265, where the slack alone would give 165 to 235.
constexpr int32_t ExitReachY = 65;
// No exit is taken this soon after the last map change, on either clock.
constexpr int64_t ChangeMapGuardMillis = 1500;
// TriggerWayPointTransition wants both guards to have run out, so if the two values differ the
// longer one decides.
constexpr float ChangeMapGuardSeconds = 1.5f;
constexpr int32_t FallbackMapWidth = 1000;
constexpr int8_t SyncMoveCommand = -84;
// The exit row of the game data: map A, its zone, map B, its zone, A's entry, B's entry.
constexpr size_t LinkRowLength = 14;

float UnscaledSeconds() {
  return GameScreen::secondsSinceStart ? GameScreen::secondsSinceStart() : 0.0f;
}

// The point the server knows the exit by.
std::pair<int32_t, int32_t> ExitPoint(const WayPoint& wp) {
  // Only a pair of zeros counts as unset: (0, 240) is still used as the server's point.
  if (wp.serverX == 0 && wp.serverY == 0) return {wp.cx, wp.cy};
  return {wp.serverX, wp.serverY};
}

}  // namespace

// Clamps each exit before measuring, so this const method does change the shared exits. On equal
// ranges the earlier exit stays, and the result is null when the list holds no exit.
std::shared_ptr<WayPoint> GameScreen::NearestWayPoint(int32_t x, int32_t y, int32_t mapWidth) const {
  std::shared_ptr<WayPoint> nearest;
  int32_t best = std::numeric_limits<int32_t>::max();
  for (const auto& exit : vWayPoint) {
    if (!exit) continue;
    exit->ClampToMapEdge(mapWidth);
    const auto [ex, ey] = ExitPoint(*exit);
    const int32_t distance = Utils::GetRange2(x, y, ex, ey);
    if (distance < best) {
      best = distance;
      nearest = exit;
    }
  }
  return nearest;
}

// The corners may come in either order, and all bounds are inclusive. x has no slack, while y
// passes by either test: with top 200, bottom 240 and cy 240 the zone gives 165 to 275 and the
// reach 175 to 305, so y 300 is inside and 310 is not.
bool GameScreen::IsInsideWayPoint(const WayPoint* wp, int32_t charX, int32_t charY) {
  if (wp == nullptr) return false;
  const int32_t xmin = std::min(wp->left, wp->right);
  const int32_t xmax = std::max(wp->left, wp->right);
  const int32_t ymin = std::min(wp->top, wp->bottom);
  const int32_t ymax = std::max(wp->top, wp->bottom);
  const bool yInside =
      (charY >= ymin - ZoneSlackY && charY <= ymax + ZoneSlackY) || std::abs(charY - wp->cy) <= ExitReachY;
  return charX >= xmin && charX <= xmax && yInside;
}

int32_t GameScreen::WayPointMapWidth() const {
  if (maxX >= 1) return maxX;
  const int32_t width = MapTemplate::GetMapWidth(mapID);
  return width >= 1 ? width : FallbackMapWidth;
}

// checkedZoneValues is how many of a zone's four values, counted from its first, must not be
// negative. A row serves both of its maps: asked for map B, it is read from the other end, with
// B's zone and entry.
GameScreen::List<WayPoint> GameScreen::BuildWayPoints(int32_t mapId, int32_t checkedZoneValues) {
  List<WayPoint> exits;
  const auto& rows = DataCenter::GetInstance().dataWayPoint;
  const auto zoneUsable = [checkedZoneValues](const std::vector<int16_t>& row, size_t first) {
    for (size_t k = first; k < first + static_cast<size_t>(checkedZoneValues); ++k) {
      if (row[k] < 0) return false;
    }
    return true;
  };
  for (size_t i = 0; i < rows.size(); ++i) {
    const auto& row = rows[i];
    // The highest index read below is 13, so a shorter row can't be used.
    if (row.size() < LinkRowLength) continue;
    try {
      // One row gives at most one exit, even if both of its ends name this map.
      if (row[0] == mapId && zoneUsable(row, 1)) {
        exits.push_back(WayPoint::Create(row[0], row[5], row[1], row[2], row[3], row[4], row[10], row[11]));
      } else if (row[5] == mapId && zoneUsable(row, 6)) {
        exits.push_back(WayPoint::Create(row[5], row[0], row[6], row[7], row[8], row[9], row[12], row[13]));
      }
    } catch (const std::exception& error) {
      Log::Warning("[Nuvero-Map] Lỗi tạo WayPoint " + std::to_string(i) + ": " + error.what());
    }
  }
  return exits;
}

void GameScreen::CheckWayPoints() {
  const auto player = Character::GetInstance();
  if (vWayPoint.empty() || player->IsDead()) return;
  // In whole milliseconds this is the same as at least 1500, the exact opposite of the test in
  // TriggerWayPointTransition.
  if (Utils::Time() - lastTimeChangeMap > ChangeMapGuardMillis - 1) {
    const int32_t width = WayPointMapWidth();
    // A transition may build or replace the list: walk a copy.
    const List<WayPoint> exits = vWayPoint;
    for (const auto& wp : exits) {
      if (!wp) continue;
      wp->ClampToMapEdge(width);
      if (IsInsideWayPoint(wp.get(), player->cx, player->cy)) {
        TriggerWayPointTransition(wp);
        break;
      }
    }
  }
  prevCharX = player->cx;
}

// A null request means the nearest exit, with the list built first if it is empty. Inside the exit
// the map change is requested; outside it the player is only sent walking towards it, and a later
// call has to finish the job.
void GameScreen::TriggerWayPointTransition(const std::shared_ptr<WayPoint>& requested) {
  const auto player = Character::GetInstance();
  if (!player) return;
  const int64_t now = Utils::Time();
  if (now - lastTimeChangeMap < ChangeMapGuardMillis) return;
  if (UnscaledSeconds() - lastRequestChangeMapTime < ChangeMapGuardSeconds) return;
  const int32_t width = WayPointMapWidth();
  std::shared_ptr<WayPoint> wp = requested;
  if (!wp) {
    if (vWayPoint.empty()) {
      DataCenter::GetInstance().EnsureSupplementalDataLoaded();
      // With 2, only the first two zone values are checked for a negative.
      for (auto& exit : BuildWayPoints(mapID, 2)) {
        exit->ClampToMapEdge(width);
        vWayPoint.push_back(std::move(exit));
      }
    }
    wp = NearestWayPoint(player->cx, player->cy, width);
    if (!wp) return;
  }
  wp->ClampToMapEdge(width);
  const int32_t sx = wp->GetSyncX(player->cx);
  const int32_t sy = wp->GetSyncY(player->cy);
  if (IsInsideWayPoint(wp.get(), player->cx, player->cy)) {
    // Stamped before the request, so repeated calls stop at the guards. RequestMapChange catches
    // its own exceptions, so the stamps stay even when it fails.
    lastTimeChangeMap = now;
    lastRequestChangeMapTime = UnscaledSeconds();
    player->SetXY(sx, sy);
    player->CleanMove();
    RequestMapChange();
  } else if (!player->pointMove) {
    StartTapMove(sx, wp->cy);
  }
}

// Both arguments are ignored. A null from NearestWayPoint is passed on as it is and makes
// TriggerWayPointTransition look for an exit itself.
void GameScreen::EnterWayPoint(int32_t, int32_t) {
  const auto player = Character::GetInstance();
  TriggerWayPointTransition(player ? NearestWayPoint(player->cx, player->cy, WayPointMapWidth()) : nullptr);
}

void GameScreen::RequestMapChange() {
  try {
    if (const auto player = Character::GetInstance()) {
      const int32_t width = WayPointMapWidth();
      std::shared_ptr<WayPoint> deciding;
      for (const auto& exit : vWayPoint) {
        if (!exit) continue;
        exit->ClampToMapEdge(width);
        if (IsInsideWayPoint(exit.get(), player->cx, player->cy)) {
          deciding = exit;
          break;
        }
      }
      // An exit that contains the player wins over a nearer one; distance decides only when none
      // does.
      if (!deciding) deciding = NearestWayPoint(player->cx, player->cy, width);
      if (deciding) {
        player->SetXY(deciding->GetSyncX(player->cx), deciding->GetSyncY(player->cy));
      }
      PositionSender::syncedX = player->cx;
      PositionSender::syncedY = player->cy;
      // The position goes out before the map request below. If sending throws, the loading screen
      // and the waiting flags are never set.
      Session::GetInstance().ForceSendMovement(SyncMoveCommand, player->cx, player->cy);
    }
    ShowLoading();
    isWaitingForMap = true;
    isWaitingChangeMap = true;
    GameService::RequestNextMap();
  } catch (const std::exception& error) {
    Utils::Println(error, "GameScreen.RequestMapChange");
  }
}

bool GameScreen::MapExitsClosed() const {
  return Utils::Time() - lastTimeChangeMap < ChangeMapGuardMillis;
}

// Tests the given point, not where the character stands. True means the point lay in an exit, even
// if the transition was then refused by its seconds guard.
bool GameScreen::TryTakeWayPoint(Character& character, int32_t x, int32_t y) {
  if (!character.IsMe() || isTimeHoatDong) return false;
  if (MapExitsClosed()) return false;
  const int32_t width = maxX > 0 ? maxX : FallbackMapWidth;
  const List<WayPoint> exits = vWayPoint;
  for (const auto& wp : exits) {
    if (!wp) continue;
    wp->ClampToMapEdge(width);
    if (!IsInsideWayPoint(wp.get(), x, y)) continue;
    // Must come before the transition, which judges by the player's own position and would
    // otherwise start a walk instead of the map change.
    character.SetXY(x, y);
    TriggerWayPointTransition(wp);
    return true;
  }
  return false;
}

}  // namespace Nuvero::Game
