#pragma once

#include <cstdint>
#include <memory>

#include "world/FlatEntity.h"

namespace Nuvero::Game {

// The shadow under a character, monster or NPC, made afresh every tick at the
// owner's shadow point and dropped onto the ground below it when painted.
class EntityShadow final : public FlatEntity {
 public:
  static constexpr Kind EntityKind = Kind::Shadow;

  // How a shadow looks: a client icon, its scale and a shift from the ground point.
  struct Look {
    int32_t iconId = 21;
    int32_t scalePercent = 100;
    int32_t offsetY = 0;
    // False for owners that cast none (invisible other players, mounted characters).
    bool casts = true;
  };

  // The mirrored flag changes nothing on a shadow.
  EntityShadow(bool mirrored, int32_t x, int32_t y, std::shared_ptr<Entity> ownerEntity);

  // The look for the owner: by the monster's template and boss kind, the large
  // round shadow for anything else.
  Look ChooseLook() const;
  // Moves the shadow down onto the ground when its point is in the air.
  void DropToGround();

  void PaintEntity(Graphics& g) override;

  std::shared_ptr<Entity> owner;
};

}  // namespace Nuvero::Game
