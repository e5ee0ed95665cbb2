#pragma once

#include <array>
#include <cstdint>
#include <memory>

namespace Nuvero::Game {

class Entity;

// Stand-in until the projectiles are built: what an attack hands over (effect,
// start point, target, impact), the direction helper and the trig table that
// the joystick uses.
class ProjectileEffect {
 public:
  ProjectileEffect() = default;
  ProjectileEffect(int32_t effectId, int32_t startX, int32_t startY, std::shared_ptr<Entity> target,
                   int32_t impactEffectId, int32_t anchor)
      : effectId(effectId),
        startX(startX),
        startY(startY),
        target(std::move(target)),
        impactEffectId(impactEffectId),
        anchor(anchor) {}

  // One tick of the flight.
  void Update() {}
  // Arrived (or lost its target); the game screen drops it.
  bool IsFinished() const { return false; }

  int32_t effectId = 0;
  int32_t startX = 0;
  int32_t startY = 0;
  std::shared_ptr<Entity> target;
  int32_t impactEffectId = 0;
  int32_t anchor = 0;

  // Thousandths: cosTable[d] = 1000 cos(d degrees) truncated, tanTable[d] the
  // same for tan, tanTable[90] the largest 32-bit value.
  static const std::array<int32_t, 91> cosTable;
  static const std::array<int32_t, 91> tanTable;

  // The smallest d in 0..90 with tanTable[d] >= tanScaled; 0 when none.
  static int32_t ArctanDegrees(int64_t tanScaled);
  // The direction of (dx, dy) in whole degrees counter-clockwise from the x
  // axis with dy up; dx 0 gives 90 for dy >= 1 and 270 otherwise. The slope is
  // scaled by 1024 against the thousandths of the table, as the projectiles
  // have always computed it.
  static int32_t AngleOf(int32_t dx, int32_t dy);
};

}  // namespace Nuvero::Game
