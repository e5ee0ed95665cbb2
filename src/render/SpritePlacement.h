/*
 * Bundles a shared sprite with the geometry needed to draw it, so both can be passed around as one
 * value. There are no setters: a placement is changed by assigning a new one. Copies share the
 * same sprite, and a default-built placement has a null one, so readers must check it before use.
 */
#pragma once

#include <memory>

#include "platform/RetainedElements.h"
#include "platform/Vector.h"

namespace Nuvero::Game {

// Where and how one sprite is drawn: centre and size in pixels, clockwise turn, flips.
class SpritePlacement {
 public:
  using SpritePtr = std::shared_ptr<Engine::Platform::RetainedSprite>;
  using Vector2 = Engine::Platform::Vector2;

  SpritePlacement() = default;
  SpritePlacement(SpritePtr sprite, Vector2 center, Vector2 size, float clockwiseDegrees, bool flipX,
                  bool flipY)
      : sprite_(std::move(sprite)),
        center_(center),
        size_(size),
        clockwiseDegrees_(clockwiseDegrees),
        flipX_(flipX),
        flipY_(flipY) {}

  // Returns a reference into this placement; copy the pointer to keep the sprite longer than the
  // placement.
  const SpritePtr& Sprite() const { return sprite_; }
  Vector2 Center() const { return center_; }
  Vector2 Size() const { return size_; }
  float ClockwiseDegrees() const { return clockwiseDegrees_; }
  bool FlipX() const { return flipX_; }
  bool FlipY() const { return flipY_; }

 private:
  SpritePtr sprite_;
  Vector2 center_;
  Vector2 size_;
  float clockwiseDegrees_ = 0;
  bool flipX_ = false;
  bool flipY_ = false;
};

}  // namespace Nuvero::Game
