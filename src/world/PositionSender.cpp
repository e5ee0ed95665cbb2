/*
 * Compares the player's position with the last reported pair, picks the frame form that can carry
 * the difference, and moves the pair forward after the send call returns.
 */
#include "world/PositionSender.h"

#include <exception>

#include "core/Utils.h"
#include "net/GameService.h"
#include "world/Character.h"
#include "world/WorldState.h"

namespace Nuvero::Game {

namespace {
bool FitsInByte(int32_t delta) {
  return delta >= -128 && delta <= 127;
}
}  // namespace

void PositionSender::Update() {
  try {
    const auto player = Character::GetInstance();
    if (!player) return;
    // Clamped before the comparison, so the reported y is the corrected one.
    if (player->cy < MinimumY) player->cy = MinimumY;
    const WorldState& world = WorldState::Current();
    if (world.IsWalkingOffMap() || world.IsWaitingForMap()) return;
    const int32_t dx = int32_t{player->cx} - syncedX;
    const int32_t dy = int32_t{player->cy} - syncedY;
    if (dx == 0 && dy == 0) return;
    const bool walking = player->status == WalkingStatus || player->status == JumpingStatus;
    // Exactly one axis changed: from (100, 200) to (105, 200) the delta 5 goes out, while a
    // diagonal step to (105, 203) or a jump of 128 needs absolute coordinates.
    if (FitsInByte(dx) && FitsInByte(dy) && (dx == 0) != (dy == 0)) {
      if (dx != 0) {
        walking ? GameService::WalkByX(dx) : GameService::MoveByX(dx);
      } else {
        walking ? GameService::WalkByY(dy) : GameService::MoveByY(dy);
      }
    } else {
      walking ? GameService::WalkTo(player->cx, player->cy) : GameService::MoveTo(player->cx, player->cy);
    }
    // Only once the frame is queued: a failed send leaves the whole change for the next call.
    syncedX = player->cx;
    syncedY = player->cy;
  } catch (const std::exception& error) {
    Utils::Println(error, "PositionSender.Update");
  }
}

}  // namespace Nuvero::Game
