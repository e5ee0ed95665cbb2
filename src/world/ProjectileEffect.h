#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/AngleTables.h"
#include "world/CentredEntity.h"

namespace Nuvero::Game {

class ProjectileEffectTemplate;

// A missile that flies each tick toward a target entity (or point): a head
// sprite, a trail of sprites along its past path, and an impact effect on
// arrival. Headings are whole degrees 0..359, y growing downwards; the angle tables and
// their maths come from AngleTables.
class ProjectileEffect : public CentredEntity, public AngleTables {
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
