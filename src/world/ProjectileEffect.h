#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "world/CentredEntity.h"

namespace Nuvero::Game {

class ProjectileEffectTemplate;

// A missile that flies each tick toward a target entity (or point): a head
// sprite, a trail of sprites along its past path, and an impact effect on
// arrival. Headings are whole degrees 0..359, y growing downwards.
class ProjectileEffect : public CentredEntity {
 public:
  ProjectileEffect(int32_t effectId, int32_t x, int32_t y, std::shared_ptr<Entity> targetEntity,
                   int32_t impactEffect, int32_t anchor);

  std::shared_ptr<ProjectileEffectTemplate> GetTemplate() const;
  // One flight step.
  void Update();
  // Arrived (the impact is shown then) or lost its target.
  bool IsFinished();

  void PaintEntity(Graphics& g) override;
  int32_t GetLayer() const override { return 2; }

  // Thousandths, truncated: sinTable[d] = 1000 sin(d degrees), cosTable and
  // tanTable alike, tanTable[90] the largest 32-bit value.
  static const std::array<int32_t, 91> sinTable;
  static const std::array<int32_t, 91> cosTable;
  static const std::array<int32_t, 91> tanTable;

  // The smallest d in 0..90 with tanTable[d] >= tanScaled; 0 when none.
  static int32_t ArctanDegrees(int64_t tanScaled);
  // The direction of (dx, dy) in whole degrees; dx 0 gives 90 for dy >= 1 and
  // 270 otherwise. The slope is scaled by 1024 against the thousandths of the
  // table, as the projectiles have always computed it.
  static int32_t AngleOf(int32_t dx, int32_t dy);
  // The heading of a curved flight after one turn toward (dx, dy).
  static int32_t TurnToward(int32_t dx, int32_t dy, int32_t currentHeading);
  // Sine (sinTable, sign 1) or cosine (cosTable, sign -1) from a quarter table.
  static int32_t LookupTrig(const std::array<int32_t, 91>& table, int32_t angle, int32_t sign);
  static int32_t NormalizeAngle(int32_t angle);

  // Calls draw(pointIndex, spriteIndex) for each trail sprite: the points from
  // the newest back, `spacing` speed units apart after a head gap, until the
  // sprite lists run out.
  template <typename Draw>
  static void ForEachTrailSprite(size_t pointCount, int32_t spacing, int32_t headGap, int32_t speed,
                                 size_t spriteLists, Draw draw) {
    int32_t counter = spacing + headGap;
    size_t sprite = 0;
    for (size_t i = pointCount; i-- > 0;) {
      if (counter >= 1) {
        counter -= speed;
        continue;
      }
      if (sprite >= spriteLists) return;
      draw(i, sprite);
      counter = spacing;
      ++sprite;
    }
  }

  int16_t templateId = 0;
  int8_t headFrame = -1;
  int32_t spinAngle = 0;
  std::shared_ptr<Entity> target;
  std::shared_ptr<Entity> curveWaypoint;
  int32_t heading = 0;
  std::vector<std::pair<int32_t, int32_t>> trailPoints;
  int32_t impactEffectId = 0;
  int32_t impactAnchor = 0;
  int32_t motionType = 0;
  bool finished = false;
  bool headingToWaypoint = false;

 private:
  Entity* FlyingTo() const { return headingToWaypoint ? curveWaypoint.get() : target.get(); }
  void Move();
  // Draws one sprite centred at (x, y) pointing along `rotation`.
  void DrawSprite(Graphics& g, int32_t imageId, int32_t rotation, int32_t x, int32_t y, bool sizeFromIt);
};

}  // namespace Nuvero::Game
