#include "world/AmbientEffect.h"

#include "core/Utils.h"
#include "world/WorldState.h"

namespace Nuvero::Game {

namespace {

constexpr int32_t MotionHorizontalLayer = 1;
constexpr int32_t MotionVerticalLayer = 4;

}  // namespace

AmbientEffect::AmbientEffect(int32_t effectId, int32_t maxDx, int32_t baseDy, int32_t motion,
                             int32_t slotIndex, int32_t slotCount, int32_t fieldWidth, int32_t fieldHeight)
    : sprite(std::make_shared<AnimEffect>(effectId, Utils::NextInt(fieldWidth), Utils::NextInt(fieldHeight),
                                          -1)) {
  if (motion == MotionVerticalLayer) {
    if (effectId == 242) {
      tileWidth = 32;
      tileHeight = 146;
    }
    sprite->x = WorldState::Current().MapMaxX() / 2;
    sprite->y = slotIndex * tileHeight;
  } else if (motion == MotionHorizontalLayer) {
    if (effectId == 2) {
      tileWidth = 269;
      tileHeight = 150;
    } else if (effectId == 229) {
      tileWidth = 112;
      tileHeight = 10;
    }
    sprite->x = slotIndex * tileWidth - tileWidth / 2;
    sprite->y = fieldHeight - tileHeight / 2;
  }
  maxSpeedX = static_cast<int8_t>(maxDx);
  baseSpeedY = static_cast<int8_t>(baseDy);
  motionType = static_cast<int8_t>(motion);
  areaWidth = fieldWidth;
  areaHeight = fieldHeight;
  tileCount = slotCount;
  Respawn(true);
}

void AmbientEffect::Respawn(bool) {
  // The motion rules come with the effect painter; until then a particle keeps
  // its place and stands still.
  speedX = 0;
  speedY = 0;
}

void AmbientEffect::SetClipRect(int32_t rectX, int32_t rectY, int32_t rectWidth, int32_t rectHeight) {
  clipX = rectX;
  clipY = rectY;
  clipWidth = rectWidth;
  clipHeight = rectHeight;
}

}  // namespace Nuvero::Game
