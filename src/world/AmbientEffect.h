#pragma once

#include <cstdint>
#include <memory>

#include "world/AnimEffect.h"
#include "world/StandingEntity.h"

namespace Nuvero::Game {

// A scenery particle: one endless effect animation moved across a field by a
// motion rule (weather, falling leaves, scrolling layers of a map).
class AmbientEffect : public StandingEntity {
 public:
  // The scenery particle: a random place in the field, speeds from the motion rule.
  AmbientEffect(int32_t effectId, int32_t maxDx, int32_t baseDy, int32_t motion, int32_t slotIndex,
                int32_t slotCount, int32_t fieldWidth, int32_t fieldHeight);

  // Picks new speeds and a new position by the motion rule.
  void Respawn(bool initial);
  // One tick: the sprite steps and drifts; once it has left the field on the
  // left or at the bottom it respawns.
  void Update();
  // Paints the sprite, inside the clip rectangle when one is set.
  void PaintEntity(Graphics& g) override;
  void SetClipRect(int32_t rectX, int32_t rectY, int32_t rectWidth, int32_t rectHeight);
  void SetSpriteX(int32_t x) { sprite->x = x; }
  void SetSpriteY(int32_t y) { sprite->y = y; }
  int32_t SpriteX() const { return sprite->x; }
  int32_t SpriteY() const { return sprite->y; }
  bool HasClip() const { return clipWidth != 0 || clipHeight != 0; }

  std::shared_ptr<AnimEffect> sprite;
  int8_t motionType = 0;
  int8_t maxSpeedX = 0;
  int8_t baseSpeedY = 0;
  int8_t speedX = 0;
  int8_t speedY = 0;
  int32_t areaWidth = 0;
  int32_t areaHeight = 0;
  int32_t tileWidth = 0;
  int32_t tileHeight = 0;
  int32_t tileCount = 0;
  int32_t clipX = 0;
  int32_t clipY = 0;
  int32_t clipWidth = 0;
  int32_t clipHeight = 0;
};

}  // namespace Nuvero::Game
