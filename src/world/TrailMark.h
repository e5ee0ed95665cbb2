#pragma once

#include <cstdint>

#include "world/Entity.h"

namespace Nuvero::Game {

// A fading after-image left behind a slowed entity, at the place it stood when
// the mark was made. It lives in its owner's `trails` until it has faded.
class TrailMark : public Entity {
 public:
  // The character image of the mark.
  static constexpr int32_t MarkImage = 553;

  explicit TrailMark(Entity& owner);

  // Fades by 2 % on calls that fall on an odd clock millisecond; a mark faded
  // below 1 % takes itself out of its owner's list (the caller must not touch it
  // afterwards through an iterator of that list).
  void Update();

  int32_t GetLeft() const override { return 0; }
  int32_t GetRight() const override { return 0; }
  int32_t GetTop() const override { return 0; }
  int32_t GetBottom() const override { return 0; }
  void PaintEntity(Graphics& g) override;
  void PaintInfo(Graphics&) override {}
  int32_t GetLayer() const override { return 4; }
  std::optional<std::u16string> GetDisplayName() const override { return std::nullopt; }
  std::optional<std::u16string> GetHpText() const override { return std::nullopt; }
  std::optional<std::u16string> GetSubText() const override { return std::nullopt; }

  int32_t alphaPercent = 100;
  int32_t iconId = MarkImage;

 private:
  // The entity that left the mark; it owns the list the mark is in.
  Entity* owner;
};

}  // namespace Nuvero::Game
