/*
 * Moves one piece of map scenery, either a loose particle or one tile of a scrolling layer, and
 * puts it back into play when it leaves the area. The constructors store the motion and its
 * limits, then call Respawn to pick speeds and, for particles, a starting place. After that each
 * Update either moves the sprite or respawns it. A positive speedX moves it left and a positive
 * speedY moves it down.
 */
#include "world/AmbientEffect.h"

#include "core/Utils.h"
#include "render/Graphics.h"
#include "world/WorldState.h"

namespace Nuvero::Game {

namespace {

constexpr int32_t MotionDrift = 0;
constexpr int32_t MotionHorizontalLayer = 1;
constexpr int32_t MotionFall = 2;
constexpr int32_t MotionVerticalLayer = 4;
constexpr int32_t MotionFlutter = 5;
constexpr int32_t MotionRain = 7;
constexpr int32_t MotionShower = 8;

}  // namespace

AmbientEffect::AmbientEffect(int32_t effectId, int32_t maxDx, int32_t baseDy, int32_t motion,
                             int32_t slotIndex, int32_t slotCount, int32_t fieldWidth, int32_t fieldHeight)
    : sprite(std::make_shared<AnimEffect>(effectId, Utils::NextInt(fieldWidth), Utils::NextInt(fieldHeight),
                                          -1)) {
  if (motion == MotionVerticalLayer) {
    // The tile size depends on the effect; an id not listed keeps the default size.
    if (effectId == 242) {
      tileWidth = 32;
      tileHeight = 146;
    }
    SetSpriteX(WorldState::Current().MapMaxX() / 2);
    // Stacks the tiles without gaps: with a height of 146, slot 2 starts at 292.
    SetSpriteY(slotIndex * tileHeight);
  } else if (motion == MotionHorizontalLayer) {
    if (effectId == 2) {
      tileWidth = 269;
      tileHeight = 150;
    } else if (effectId == 229) {
      tileWidth = 112;
      tileHeight = 10;
    }
    // Slot 0 starts half a tile to the left and the others follow one width apart: with width 269
    // they stand at -134, 135 and 404.
    SetSpriteX(slotIndex * tileWidth - tileWidth / 2);
    SetSpriteY(fieldHeight - tileHeight / 2);
  }
  // Speeds are kept in 8 bits, so the arguments must lie within -128 to 127.
  maxSpeedX = static_cast<int8_t>(maxDx);
  baseSpeedY = static_cast<int8_t>(baseDy);
  motionType = static_cast<int8_t>(motion);
  areaWidth = fieldWidth;
  areaHeight = fieldHeight;
  tileCount = slotCount;
  // Comes last because Respawn reads the motion, the speed limits and the area set above.
  Respawn(true);
}

// The unnamed arguments are ignored; motion and speeds are fixed below.
AmbientEffect::AmbientEffect(int32_t effectId, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t offsetX,
                             int32_t fieldWidth, int32_t fieldHeight)
    : sprite(std::make_shared<AnimEffect>(effectId, offsetX + Utils::NextInt(fieldWidth),
                                          Utils::NextInt(fieldHeight), -1)) {
  areaWidth = fieldWidth;
  areaHeight = fieldHeight;
  baseSpeedY = 8;
  motionType = MotionShower;
  maxSpeedX = 8;
  tileCount = 95;
  Respawn(true);
}

void AmbientEffect::Respawn(bool initial) {
  const auto speed = [](int32_t value) { return static_cast<int8_t>(value); };
  // A particle that falls in from the top edge (anywhere at first).
  const auto placeRandomly = [&] {
    SetSpriteX(Utils::NextInt(areaWidth));
    SetSpriteY(initial ? Utils::NextInt(areaHeight) : 0);
  };
  switch (motionType) {
    case MotionDrift:
      // Drifts leftwards at its own speed; comes back past the right edge.
      speedX = speed(Utils::NextInt(1, maxSpeedX));
      speedY = 0;
      // Returning 100 past the edge lets the sprite glide in instead of popping up inside the
      // area.
      SetSpriteX(initial ? Utils::NextInt(areaWidth) : areaWidth + 100);
      SetSpriteY(Utils::NextInt(areaHeight));
      return;
    case MotionHorizontalLayer:
      // A tile of a scrolling row jumps behind the last tile of the row.
      speedX = maxSpeedX;
      speedY = 0;
      // Update does not move the sprite on the tick it respawns, so the missed step is subtracted
      // here to keep the tiles evenly spaced. With 4 tiles of 112 and speed 2, a tile at -120 goes
      // to -120 + 448 - 2 = 326.
      if (!initial) SetSpriteX(SpriteX() + tileCount * tileWidth - speedX);
      return;
    case MotionVerticalLayer:
      speedX = 0;
      speedY = baseSpeedY;
      // The same wrap upwards: with 4 tiles of 146 and speed 3, a tile at 700 goes to 700 + 3 -
      // 584 = 119.
      if (!initial) SetSpriteY(SpriteY() + speedY - tileCount * tileHeight);
      return;
    case MotionFall:
      speedX = speed(Utils::NextInt(1, maxSpeedX));
      speedY = speed(Utils::NextInt(1, baseSpeedY));
      break;
    case MotionFlutter:
      speedX = speed(Utils::NextInt(1, maxSpeedX));
      speedY = speed(Utils::NextInt(1, 3) + baseSpeedY);
      break;
    case MotionRain:
      // Sets no speedX, so the sideways speed stays as it was.
      speedY = speed(Utils::NextInt(1, 15) + baseSpeedY);
      break;
    case MotionShower:
      speedX = speed(Utils::NextInt(-maxSpeedX, maxSpeedX));
      speedY = speed(Utils::NextInt(1, 5) + baseSpeedY);
      break;
    default:
      // Above the known rules nothing moves.
      if (motionType > MotionShower) return;
      speedX = speed(Utils::NextInt(1, maxSpeedX));
      speedY = speed(Utils::NextInt(1, 5) + baseSpeedY);
      break;
  }
  placeRandomly();
}

void AmbientEffect::Update() {
  sprite->Update();
  // Only the left and bottom borders count as leaving, so a sprite waiting above the top or beyond
  // the right edge is not respawned. The sprite's own bounds are tested, not the wider ones this
  // class reports for layers.
  if (sprite->GetRight() >= 0 && sprite->GetTop() <= areaHeight) {
    SetSpriteX(SpriteX() - speedX);
    SetSpriteY(SpriteY() + speedY);
  } else {
    Respawn(false);
  }
}

int32_t AmbientEffect::GetLeft() const {
  // A layer tile reports a full tile width on either side of its x: width 112 at x 100 gives -12
  // here and 212 from GetRight.
  return motionType == MotionHorizontalLayer ? SpriteX() - tileWidth : sprite->GetLeft();
}

int32_t AmbientEffect::GetRight() const {
  return motionType == MotionHorizontalLayer ? SpriteX() + tileWidth : sprite->GetRight();
}

int32_t AmbientEffect::GetTop() const {
  return motionType == MotionVerticalLayer ? SpriteY() - tileHeight : sprite->GetTop();
}

int32_t AmbientEffect::GetBottom() const {
  return motionType == MotionVerticalLayer ? SpriteY() + tileHeight : sprite->GetBottom();
}

void AmbientEffect::PaintEntity(Graphics& g) {
  // Saved before the clip is set, so the caller's offset can be put back once the clip is gone.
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
