#pragma once

#include <cstdint>
#include <memory>

#include "world/AnimEffect.h"
#include "world/Entity.h"

namespace Nuvero::Game {

// A scenery particle: one endless effect animation moved across a field by a
// motion rule (weather, falling leaves, scrolling layers of a map).
class AmbientEffect final : public Entity {
 public:
  // The scenery particle: a random place in the field, speeds from the motion rule.
  AmbientEffect(int32_t effectId, int32_t maxDx, int32_t baseDy, int32_t motion, int32_t slotIndex,
                int32_t slotCount, int32_t fieldWidth, int32_t fieldHeight);

  // The shower particle: the five middle values are not used; the first respawn
  // places it anywhere in the field.
  AmbientEffect(int32_t effectId, int32_t unused1, int32_t unused2, int32_t unused3, int32_t unused4,
                int32_t unused5, int32_t offsetX, int32_t fieldWidth, int32_t fieldHeight);

  // Picks new speeds and a new position by the motion rule.
  void Respawn(bool initial);
  // One tick: the sprite steps and drifts; once it has left the field on the
  // left or at the bottom it respawns.
  void Update();
  // Paints the sprite, inside the clip rectangle when one is set.
  void PaintEntity(Graphics& g) override;
  int32_t GetLeft() const override;
  int32_t GetRight() const override;
  int32_t GetTop() const override;
  int32_t GetBottom() const override;
  void PaintInfo(Graphics&) override {}
  int32_t GetLayer() const override { return sprite->GetLayer(); }
  std::optional<std::u16string> GetDisplayName() const override { return std::nullopt; }
  std::optional<std::u16string> GetHpText() const override { return std::nullopt; }
  std::optional<std::u16string> GetSubText() const override { return std::nullopt; }
  void SetClipRect(int32_t rectX, int32_t rectY, int32_t rectWidth, int32_t rectHeight);
  void SetSpriteX(int32_t x) { sprite->cx = static_cast<int16_t>(x); }
  void SetSpriteY(int32_t y) { sprite->cy = static_cast<int16_t>(y); }
  int32_t SpriteX() const { return sprite->cx; }
  int32_t SpriteY() const { return sprite->cy; }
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
