#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "world/StandingEntity.h"

namespace Nuvero::Game {

class Item;

// An item lying on the ground, flying from a dead monster to the ground, or
// from the ground to whoever picks it up. Its 25 x 17 box stands on `cy`.
class ItemMap final : public StandingEntity {
 public:
  // The item whose icon sparkles.
  static constexpr int32_t SparklingItemId = 224;

  static constexpr Kind EntityKind = Kind::ItemMap;

  ItemMap();

  // Flies from (fromX, fromY) to (toX, toY) in about six ticks.
  void FlyTo(int32_t toX, int32_t toY, int32_t fromX, int32_t fromY);
  // One tick: the delayed removal, the flight and the sparkle.
  void Update();
  void PaintEntity(Graphics& g) override;
  // The name and the target marker while the item is the selected target.
  void PaintInfo(Graphics& g) override;
  std::optional<std::u16string> GetDisplayName() const override;

  std::shared_ptr<Item> item;
  int16_t targetX = 0;
  int16_t targetY = 0;
  int16_t stepX = 1;
  int16_t stepY = 1;
  bool isPickedUp = false;
  int8_t scalePercent = 70;
  std::array<int32_t, 3> sparkleIcons{41, 42, 43};
  int32_t sparkleFrame = 0;
  // Delayed removal: the item goes on the update that takes it from 2 to 1; 0 = none.
  int32_t removeTicks = 0;
  int32_t idChar = 0;

 private:
  int32_t ItemId() const;
};

}  // namespace Nuvero::Game
