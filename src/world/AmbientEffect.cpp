#include "world/AmbientEffect.h"

#include "core/Utils.h"
#include "render/Graphics.h"
#include "world/WorldState.h"

namespace Nuvero::Game {

namespace {

constexpr int32_t MotionDrift = 0;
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

void AmbientEffect::Respawn(bool initial) {
  switch (motionType) {
    case MotionDrift:
      // Drifts leftwards at its own speed; comes back past the right edge.
      speedX = static_cast<int8_t>(Utils::NextInt(1, maxSpeedX));
      speedY = 0;
      sprite->x = initial ? Utils::NextInt(areaWidth) : areaWidth + 100;
      sprite->y = Utils::NextInt(areaHeight);
      break;
    case MotionHorizontalLayer:
      // A tile of a scrolling row jumps behind the last tile of the row.
      speedX = maxSpeedX;
      speedY = 0;
      if (!initial) sprite->x += tileCount * tileWidth - speedX;
      break;
    default:
      // The other motion rules come with the map's weather; until then such a
      // particle keeps its place and stands still.
      speedX = 0;
      speedY = 0;
      break;
  }
}

void AmbientEffect::Update() {
  sprite->Update();
  // The sprite's right and top edges (the stand-in sprite has no size yet).
  if (sprite->x >= 0 && sprite->y <= areaHeight) {
    sprite->x -= speedX;
    sprite->y += speedY;
  } else {
    Respawn(false);
  }
}

void AmbientEffect::PaintEntity(Graphics& g) {
  const int32_t translateX = g.translateX;
  const int32_t translateY = g.translateY;
  const bool clipped = HasClip();
  if (clipped) g.SetClip(clipX, clipY, clipWidth, clipHeight);
  sprite->PaintAt(g, 0, 0);
  if (clipped) {
    g.Clean();
    g.ResetClip();
    g.Translate(translateX, translateY);
  }
}

void AmbientEffect::SetClipRect(int32_t rectX, int32_t rectY, int32_t rectWidth, int32_t rectHeight) {
  clipX = rectX;
  clipY = rectY;
  clipWidth = rectWidth;
  clipHeight = rectHeight;
}

}  // namespace Nuvero::Game
