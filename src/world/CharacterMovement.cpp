// Character: the one-tick movement step, the player's input moves, walking to
// map points, other players' queued server moves and the ground queries.
#include <algorithm>
#include <cstdlib>

#include "core/Utils.h"
#include "world/BlockMap.h"
#include "world/Character.h"
#include "world/GroundSearch.h"
#include "world/MovePoint.h"
#include "world/MoveSmart.h"
#include "world/WorldState.h"
#include "world/XYBlockMap.h"

namespace Nuvero::Game {

namespace {

// Map type whose walkway quadrilateral ignores walk orders.
constexpr int32_t FencedMapType = 10;

// Built on the first call and shared by all later ones.
const BlockMap& FencedArea() {
  static const BlockMap area({XYEntity::Create(481, 674), XYEntity::Create(1029, 395),
                              XYEntity::Create(1029, 446), XYEntity::Create(489, 705)});
  return area;
}

// The step toward a remaining distance, at most `step` long, signed toward it.
int32_t Toward(int32_t distance, int32_t step) {
  // Toward(3, 8) is 3 and Toward(-20, 8) is -8, so a move never overshoots. The step must not be
  // negative.
  return distance >= 0 ? std::min(distance, step) : -std::min(-distance, step);
}

// Zero counts as positive; the diagonal step calls this only with distances other than zero.
int32_t Sign(int32_t value) {
  return value >= 0 ? 1 : -1;
}

}  // namespace

// Takes one step toward pointMove, picks the body sequence from the distance really covered, and
// fetches the next target from vPointMove on arrival. The start position is saved first because
// the sequence is derived from it.
void Character::StepMovement() {
  lastStepX = cx;
  lastStepY = cy;
  // Counts up to 51 and then stays there, well inside the int8_t range.
  if (arrItemBody.size() > static_cast<size_t>(SlotPet) && arrItemBody[SlotPet] && beastMoveCounter <= 50)
    beastMoveCounter = static_cast<int8_t>(beastMoveCounter + 1);

  int32_t stepX = 0;
  int32_t stepY = 0;
  // The copied pointer keeps the target alive for the whole step.
  if (const auto target = pointMove) {
    FaceTowards(*target);
    int32_t sx = target->speedX;
    int32_t sy = target->speedY;
    // A single speed replaces both axis speeds and grows with the backlog: speed 5 with three
    // targets waiting gives 8, so a character that lags behind catches up.
    if (target->speed != 0) sx = sy = target->speed + static_cast<int32_t>(vPointMove.size());
    if (target->jumpState < 1) {
      const int32_t dx = target->cx - cx;
      const int32_t dy = target->cy - cy;
      if (dx == 0 || dy == 0) {
        if (dy != 0) {
          stepY = Toward(dy, sy);
        } else {
          stepX = Toward(dx, sx);
        }
      } else {
        const int32_t adx = std::abs(dx);
        const int32_t ady = std::abs(dy);
        int32_t ax = std::min(adx, sx);
        int32_t ay = std::min(ady, sy);
        // The shorter axis is slowed so that both distances end at about the same time. For 100
        // across, 30 down and speed 10, the long axis needs 10 steps, so the short one moves 30 /
        // 10 = 3 per step. The lower bounds of 1 avoid dividing by zero.
        if (adx > ady) {
          ay = ady / std::max(1, adx / std::max(1, ax));
        } else if (ady > adx) {
          ax = adx / std::max(1, ady / std::max(1, ay));
        }
        stepX = Sign(dx) * ax;
        stepY = Sign(dy) * ay;
      }
    } else {
      // Writes cx and cy directly, so stepX and stepY stay 0.
      StepJump(*target);
    }
  }

  cx = static_cast<int16_t>(cx + stepX);
  cy = static_cast<int16_t>(cy + stepY);
  shadowX = cx;
  shadowY = cy;

  // Body sequence of the move.
  const int32_t movedX = cx - lastStepX;
  const int32_t movedY = cy - lastStepY;
  if (movedX == 0 && movedY < 0) {
    animSequence = 2;
    // Only other characters take their direction from the movement here; the player's own is set
    // by the input methods.
    if (!IsMe()) dir = 1;
  } else if (movedX == 0 && movedY > 0) {
    animSequence = 4;
    if (!IsMe()) dir = 0;
    if (!GetGroundBelow()) WorldState::Current().AddLandingEffect(cx, cy);
  } else {
    animSequence = GetGroundBelow() ? 3 : 1;
  }

  // Arrival: the next queued target takes over.
  if (!pointMove || (pointMove->cx == cx && pointMove->cy == cy)) {
    // Having no target also leads here, so that newly queued moves can start. StandStill is
    // skipped only when there was no target but moves are waiting.
    const bool hadTarget = pointMove != nullptr;
    pointMove.reset();
    if (hadTarget || vPointMove.empty()) StandStill();
    if (!vPointMove.empty()) {
      pointMove = vPointMove.front();
      vPointMove.erase(vPointMove.begin());
      FaceTowards(*pointMove);
      // Targets straight below in a row get faster: dropSpeed keeps the highest speed so far and
      // may gain 1 for each target. Any other kind of move resets it.
      if (pointMove->cx == cx && pointMove->cy > cy) {
        dropSpeed = std::max(dropSpeed, pointMove->speed);
        if (Utils::NextInt(3) <= 1) dropSpeed = static_cast<int8_t>(dropSpeed + 1);
        pointMove->speed = dropSpeed;
      } else {
        dropSpeed = 0;
      }
    }
  }

  const int8_t tick = trailTick;
  trailTick = static_cast<int8_t>(tick + 1);
  // In normal counting the value runs from 0 to 19 and starts over.
  if (tick > 18 && tick < 127) trailTick = 0;
}

// Advances a jump by one tick and moves the character itself. State 1 rises, state 2 hangs at the
// top, and any other state that gets here falls. State 0 ends the jump and hands the target back
// to the plain stepping in StepMovement.
void Character::StepJump(MovePoint& target) {
  WorldState& world = WorldState::Current();
  int32_t step = 0;
  if (target.jumpState == 1) {
    target.jumpTargetY = target.cy;
    // Each tick covers about a quarter of the remaining height, since 4 times the distance is
    // divided by 16 below, and the low four bits are kept for the next tick. At 10 below the top,
    // -40 gives a step of -3 with remainder 8, as -3 * 16 + 8 = -40.
    const int32_t velocity = 4 * (target.jumpTargetY - cy);
    const int32_t raw = target.jumpAccum + velocity;
    target.jumpVelocity = velocity;
    target.jumpAccum = raw & 15;
    const int32_t cap = std::abs(target.refY - cy) > target.nearRange ? target.speed : 10;
    // The rise is at least 1 and at most cap per tick, so the jump cannot stall just below its
    // top.
    step = std::clamp(raw >> 4, -std::max(cap, 1), -1);
    if (target.jumpTargetY >= cy + step) {
      if (target.stopAtTop) {
        target.jumpState = 0;
      } else {
        target.jumpVelocity = 0;
        target.jumpAccum = 0;
        target.hangFrames = 8;
        target.jumpState = 2;
        step = 0;
      }
    }
  } else if (target.jumpState == 2) {
    if (target.hangFrames >= 1) {
      // As hangFrames runs from 8 to 1 the steps are -3, -2, -1, 0, 1, 2, 3 and 4: up 6, then down
      // 10.
      step = 5 - target.hangFrames;
      --target.hangFrames;
    } else {
      step = target.jumpTargetY - cy;
      // After hanging, the target moves to one above the ground and the jump is set up again; with
      // no ground the jump ends at jumpTargetY.
      if (const auto ground = FindGroundBelow(cx, target.jumpTargetY)) {
        target.cy = static_cast<int16_t>(ground->cy - 1);
        target.StartJump(target.refY, target.nearRange);
      } else {
        target.jumpState = 0;
      }
    }
  } else {
    // The ground is looked up on every tick, as sideways steering can bring another floor under
    // the character.
    if (const auto ground = GetGroundBelow()) target.cy = static_cast<int16_t>(ground->cy - 1);
    // The fall gains 1 per tick: from 0 it covers 1, 2 and 3, so 6 after three ticks. The last
    // step is cut to end exactly on the target.
    ++target.jumpVelocity;
    step = target.jumpVelocity;
    if (cy + step >= target.cy) {
      target.jumpState = 0;
      step = target.cy - cy;
      world.AddLandingEffect(cx, cy + step);
    }
  }
  const XYBlockMap* obstacles = world.ObstacleMap();
  // An obstacle stops only the sideways part; the height still changes by step.
  const bool blocked = obstacles != nullptr && obstacles->IsBlocked(target.cx, cy + step);
  int32_t x = blocked ? cx : target.cx;
  // The inner max keeps the upper bound from falling below 16 on a narrow map, which std::clamp
  // does not allow.
  x = std::clamp(x, 16, std::max(16, world.MapMaxX() - 16));
  cx = static_cast<int16_t>(x);
  cy = static_cast<int16_t>(cy + step);
  AdvancePose();
}

// Manual input ends any automatic path first. In mid-air it only shifts the jump target by 5,
// which StepJump picks up on its next tick, and returns false because no new move begins.
bool Character::MoveLeft() {
  MoveSmart::Cancel();
  if (pointMove && pointMove->jumpState >= 1) {
    pointMove->cx = static_cast<int16_t>(pointMove->cx - 5);
    return false;
  }
  return MoveTo(cx - speedMove, cy, FacingLeft);
}

bool Character::MoveRight() {
  MoveSmart::Cancel();
  if (pointMove && pointMove->jumpState >= 1) {
    pointMove->cx = static_cast<int16_t>(pointMove->cx + 5);
    return false;
  }
  return MoveTo(cx + speedMove, cy, FacingRight);
}

// True means that the character turned or received a new target. Way points are tried before
// anything else, even for a dead character.
bool Character::MoveTo(int32_t x, int32_t y, int8_t direction) {
  WorldState& world = WorldState::Current();
  if (world.TryTakeWayPoint(*this, x, y)) return false;
  world.ClearNavigationTarget();
  if (IsMe() && IsDead()) {
    ShowDeathDialog();
    return false;
  }
  if (IsCasting() || IsActionLocked() || jumpPhase == 1 || IsChargingSkill()) return false;
  if (IsMe()) StandStill();
  // The first press in the other direction only turns the character; it walks on the next call.
  if ((direction == FacingRight || direction == FacingLeft) && direction != facing) {
    facing = direction;
    return true;
  }
  dir = direction;
  status = StatusMoving;
  world.SetManualMoving();
  pointMove = ResolveBlockedTarget(
      std::make_shared<MovePoint>(static_cast<int16_t>(x), static_cast<int16_t>(y), speedMove, speedMove));
  return true;
}

// Without an obstacle in between, the target comes back unchanged. Otherwise the result is a slide
// along one axis or a point near the obstacle.
std::shared_ptr<MovePoint> Character::ResolveBlockedTarget(const std::shared_ptr<MovePoint>& target) {
  const XYBlockMap* obstacles = WorldState::Current().ObstacleMap();
  if (obstacles == nullptr) return target;
  const XYEntity here(cx, cy);
  const auto crossing = obstacles->FindFirstIntersection(here, *target);
  if (!crossing) return target;
  // From 100, 200 toward 110, 190 this tries 110, 200 first and then 100, 190, so the sideways
  // part has priority. The corner goes into a copy, leaving the given target as it was.
  for (const XYEntity& corner : {XYEntity(target->cx, cy), XYEntity(cx, target->cy)}) {
    if (!obstacles->IsSegmentBlocked(here, corner)) {
      auto moved = std::make_shared<MovePoint>(*target);
      moved->SetXY(corner.cx, corner.cy);
      return moved;
    }
  }
  // Moves crossing itself to a walkable point; if none is found, the crossing point is used as it
  // is. This path changes the given target.
  FindWalkablePointNear(crossing, 1);
  target->SetXY(crossing->cx, crossing->cy);
  return target;
}

bool Character::MoveUp() {
  WorldState& world = WorldState::Current();
  world.ClearNavigationTarget();
  // Set before the checks, so the character's direction changes even if the move is refused.
  dir = 1;
  if (IsMe() && IsDead()) {
    ShowDeathDialog();
    return false;
  }
  if (IsCasting() || IsActionLocked() || IsChargingSkill()) return false;
  // Phase 2 allows a plain upward step, phase 0 starts a jump, and any other phase refuses the
  // input.
  if (jumpPhase == 2) {
    status = StatusMoving;
    world.SetManualMoving();
    pointMove = ResolveBlockedTarget(
        std::make_shared<MovePoint>(cx, static_cast<int16_t>(cy - speedMove), speedMove, speedMove));
    return true;
  }
  if (jumpPhase == 0) {
    StartJump();
    return true;
  }
  return false;
}

bool Character::MoveDown() {
  WorldState& world = WorldState::Current();
  world.ClearNavigationTarget();
  dir = 0;
  if (IsMe() && IsDead()) {
    ShowDeathDialog();
    return false;
  }
  if (IsCasting() || IsActionLocked() || jumpPhase == 1 || IsChargingSkill()) return false;
  if (IsMe()) StandStill();
  const auto lower = static_cast<int16_t>(cy + speedMove);
  // A mounted character goes down without needing ground below it.
  if (IsMounted()) {
    status = StatusMoving;
    world.SetManualMoving();
    pointMove = std::make_shared<MovePoint>(cx, lower, speedMove, speedMove);
    return true;
  }
  const auto ground = GetGroundBelow();
  if (!ground) return false;
  // If the full step is not walkable, the ground point itself becomes the target.
  pointMove = CanMoveTo(cx, lower)
                  ? std::make_shared<MovePoint>(cx, lower, speedMove, speedMove)
                  : std::make_shared<MovePoint>(ground->cx, ground->cy, speedMove, speedMove);
  status = StatusMoving;
  world.SetManualMoving();
  return true;
}

void Character::NavigateTo(int32_t x, int32_t y) {
  const WorldState& world = WorldState::Current();
  // Refusals come before StandStill, so a rejected order leaves the current movement running.
  if (world.MapTemplateType() == FencedMapType && FencedArea().ContainsPoint(x, y)) return;
  if (IsActionLocked() || IsChargingSkill()) return;
  StandStill();
  if (!world.WalksWithSinglePoints()) {
    MoveSmart::RequestPath(x, y);
  } else {
    pointMove =
        std::make_shared<MovePoint>(static_cast<int16_t>(x), static_cast<int16_t>(y), int32_t{speedMove});
  }
}

// Holds moves back and releases them as a batch, once more than MaxHeldMoves have gathered or when
// the caller asks for it.
void Character::QueueMove(int16_t x, int16_t y, bool flushNow) {
  try {
    queuedMoves.push_back(std::make_shared<MovePoint>(x, y, int32_t{speedMove}));
    lastQueuedMoveTime = Utils::Time();
    if (queuedMoves.size() > MaxHeldMoves || flushNow) FlushQueuedMoves();
  } catch (const std::exception&) {
    // A move that cannot be queued is dropped; the next one carries the character on.
  }
}

void Character::FlushQueuedMoves() {
  // Appended behind the targets still waiting, so the order of arrival is kept; StepMovement takes
  // them from the front.
  vPointMove.insert(vPointMove.end(), queuedMoves.begin(), queuedMoves.end());
  status = StatusMoving;
  queuedMoves.clear();
}

// Releases a batch that stayed too small, once no move has come for more than HeldMoveMillis. The
// time passed in must come from the same clock as Utils::Time.
void Character::FlushStaleQueuedMoves(int64_t now) {
  if (!queuedMoves.empty() && now - lastQueuedMoveTime > HeldMoveMillis) FlushQueuedMoves();
}

// Leaves pointMove alone, so a step already under way still runs to its target.
void Character::CleanVecMove() {
  queuedMoves.clear();
  vPointMove.clear();
}

void Character::ResetMovement() {
  CleanVecMove();
  if (IsMe()) StandStill();
}

void Character::StopMove() {
  if (!IsMe()) return;
  pointMove.reset();
  CleanVecMove();
  StandStill();
  MoveSmart::Cancel();
}

void Character::CleanMove() {
  // Happens for any character, while StopMove does nothing unless it is the player's own.
  WorldState::Current().ClearSelectedTarget();
  StopMove();
}

std::shared_ptr<XYEntity> Character::FindGroundBelow(int32_t x, int32_t y) {
  const auto ground = FindGroundPointBelow(x, y);
  return ground ? XYEntity::Create(ground->x, ground->y) : nullptr;
}

// Changes the given point and returns that same object; on failure it returns null and leaves the
// point as it was. The start position itself is not tested.
std::shared_ptr<XYEntity> Character::FindWalkablePointNear(const std::shared_ptr<XYEntity>& point,
                                                           int32_t step, bool) const {
  if (!point) return nullptr;
  const int32_t x = point->cx;
  const int32_t y = point->cy;
  // Straight up and down come first, up before down at each distance, so a nearby spot in the same
  // column wins over one to the side.
  for (int32_t d = 1; d <= 120; ++d) {
    if (CanMoveTo(x, y - d)) {
      point->SetXY(x, y - d);
      return point;
    }
    if (CanMoveTo(x, y + d)) {
      point->SetXY(x, y + d);
      return point;
    }
  }
  for (int32_t n = 1; n <= 499; ++n) {
    // The ring grows by step each round: with step 1 it reaches 499 away, with step 24 it reaches
    // 11976 and tests only every 24th position.
    const int32_t r = n * step;
    const std::array<std::array<int32_t, 2>, 8> ring{{{x, y - r},
                                                      {x, y + r},
                                                      {x + r, y},
                                                      {x - r, y},
                                                      {x + r, y - r},
                                                      {x + r, y + r},
                                                      {x - r, y - r},
                                                      {x - r, y + r}}};
    for (const auto& [px, py] : ring) {
      if (CanMoveTo(px, py)) {
        point->SetXY(px, py);
        return point;
      }
    }
  }
  return nullptr;
}

}  // namespace Nuvero::Game
