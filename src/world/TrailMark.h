#pragma once

#include <cstdint>

#include "world/FlatEntity.h"

namespace Nuvero::Game {

// A fading after-image left behind a slowed entity, at the place it stood when
// the mark was made. It lives in its owner's `trails` until it has faded.
class TrailMark : public FlatEntity {
 public:
  // The character image of the mark.
  static constexpr int32_t MarkImage = 553;

  explicit TrailMark(Entity& owner);

  // Fades by 2 % on calls that fall on an odd clock millisecond; a mark faded
  // below 1 % takes itself out of its owner's list (the caller must not touch it
  // afterwards through an iterator of that list).
  void Update();

  void PaintEntity(Graphics& g) override;

  int32_t alphaPercent = 100;
  int32_t iconId = MarkImage;

 private:
  // The entity that left the mark; it owns the list the mark is in.
  Entity* owner;
};

}  // namespace Nuvero::Game
