#pragma once

#include <cstdint>

#include "core/XYEntity.h"

namespace Nuvero::Game {

// A point a character walks or jumps to; never painted.
class MovePoint : public XYEntity {
 public:
  // Per-axis steps; `speed` is the player's current step (low 8 bits).
  MovePoint(int16_t x, int16_t y, int16_t speedXValue, int16_t speedYValue);
  // One step for both axes.
  MovePoint(int16_t x, int16_t y, int32_t speedValue);

  // Stores the reference height and range, starts the jump from the point's
  // height and moves on to the next jump state.
  void StartJump(int32_t refYValue, int32_t nearRangeValue);
  bool IsRising() const { return jumpState == 1; }
  bool IsHanging() const { return jumpState == 2; }
  bool IsFalling() const { return jumpState == 3; }

  int16_t speedX = 0;
  int16_t speedY = 0;
  int8_t speed = 0;
  int32_t mapId = 0;
  // 0 plain move, 1 rising, 2 hanging at the top, 3 falling.
  int32_t jumpState = 0;
  int32_t jumpTargetY = 0;
  int32_t jumpVelocity = 0;
  int32_t jumpAccum = 0;
  int32_t refY = 0;
  int32_t nearRange = 0;
  int32_t hangFrames = 0;
  bool stopAtTop = false;
  // Taken even while auto-training steers the player (the approach's escape jump).
  bool allowInAutoTrain = false;

  // The map id new points record; the game screen installs its map.
  static inline int32_t (*currentMapId)() = nullptr;
};

}  // namespace Nuvero::Game
