/*
 * Leads the player along a list of corner points and finds simple detours around obstacles.
 * RequestPath fills the shared path, and FollowPath then turns one entry at a time into the
 * character's pointMove. FindSimplePath only returns a list and leaves the shared path alone.
 */
#include "world/MoveSmart.h"

#include <algorithm>

#include "world/Character.h"
#include "world/MovePoint.h"
#include "world/PathFindTask.h"
#include "world/WorldState.h"
#include "world/XYBlockMap.h"

namespace Nuvero::Game {

namespace {

// With no obstacle map nothing counts as blocked, so FindSimplePath goes straight.
bool Blocked(const XYEntity& a, const XYEntity& b) {
  const XYBlockMap* obstacles = WorldState::Current().ObstacleMap();
  return obstacles != nullptr && obstacles->IsSegmentBlocked(a, b);
}

}  // namespace

void MoveSmart::Reset() {
  active = true;
  path.clear();
}

void MoveSmart::Cancel() {
  active = false;
  path.clear();
}

void MoveSmart::RequestPath(int32_t x, int32_t y) {
  path.clear();
  active = true;
  const auto me = Character::GetInstance();
  const auto route = PathFindTask::FindRoute(XYEntity::Create(me->cx, me->cy), XYEntity::Create(x, y));
  path.insert(path.end(), route.begin(), route.end());
}

void MoveSmart::FollowPath() {
  if (!active) {
    path.clear();
    return;
  }
  const auto me = Character::GetInstance();
  if (path.empty() || me->pointMove) return;
  // The front entry is taken as reached, so on a new path the first entry is dropped without being
  // walked to.
  path.erase(path.begin());
  if (path.empty()) return;
  const auto& next = path.front();
  me->pointMove = std::make_shared<MovePoint>(next->cx, next->cy, me->speedMove, me->speedMove);
  me->FaceTowards(*next);
  if (me->status == Entity::StatusStanding) me->status = Entity::StatusMoving;
}

std::shared_ptr<MoveSmart::Path> MoveSmart::FindSimplePath(const std::shared_ptr<XYEntity>& fromPoint,
                                                           const std::shared_ptr<XYEntity>& toPoint, bool) {
  const XYEntity& from = *fromPoint;
  const XYEntity& to = *toPoint;
  if (!Blocked(from, to)) return std::make_shared<Path>(Path{fromPoint, toPoint});
  const auto cornerA = XYEntity::Create(to.cx, from.cy);
  if (!Blocked(from, *cornerA) && !Blocked(to, *cornerA))
    return std::make_shared<Path>(Path{fromPoint, cornerA, toPoint});
  const auto cornerB = XYEntity::Create(from.cx, to.cy);
  if (!Blocked(from, *cornerB) && !Blocked(to, *cornerB))
    return std::make_shared<Path>(Path{fromPoint, cornerB, toPoint});
  const int32_t top = std::min<int32_t>(from.cy, to.cy);
  // Each try goes up, across and down. With ends at y 200 and 180 the heights are 168, 156 and so
  // on to 24; the next, 12, is under the limit and gives null.
  for (int32_t k = 1; k <= ClimbTries; ++k) {
    const int32_t h = top - ClimbStep * k;
    if (h < ClimbMinY) return nullptr;
    const XYEntity p(from.cx, h);
    const XYEntity q(to.cx, h);
    if (!Blocked(from, p) && !Blocked(to, q) && !Blocked(p, q))
      return std::make_shared<Path>(
          Path{fromPoint, XYEntity::Create(p.cx, p.cy), XYEntity::Create(q.cx, q.cy), toPoint});
  }
  return nullptr;
}

}  // namespace Nuvero::Game
