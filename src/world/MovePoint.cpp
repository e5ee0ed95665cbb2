/*
 * Creates walk and jump points and stamps each with the map that is current at that moment.
 */
#include "world/MovePoint.h"

#include "world/Character.h"
#include "world/WorldState.h"

namespace Nuvero::Game {

MovePoint::MovePoint(int16_t x, int16_t y, int16_t speedXValue, int16_t speedYValue)
    : XYEntity(x, y),
      speedX(speedXValue),
      speedY(speedYValue),
      speed(static_cast<int8_t>(Character::GetInstance()->speedMove)),
      mapId(WorldState::Current().MapId()) {}

MovePoint::MovePoint(int16_t x, int16_t y, int32_t speedValue)
    : XYEntity(x, y),
      speedX(static_cast<int16_t>(speedValue)),
      speedY(static_cast<int16_t>(speedValue)),
      speed(static_cast<int8_t>(speedValue)),
      mapId(WorldState::Current().MapId()) {}

// Clears what an earlier jump left in velocity and accumulator. The state is incremented, not set,
// so a plain point (0) becomes rising (1).
void MovePoint::StartJump(int32_t refYValue, int32_t nearRangeValue) {
  refY = refYValue;
  nearRange = nearRangeValue;
  jumpTargetY = cy;
  jumpVelocity = 0;
  jumpAccum = 0;
  ++jumpState;
}

}  // namespace Nuvero::Game
