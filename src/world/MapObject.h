#pragma once

#include <cstdint>
#include <memory>

#include "world/StandingEntity.h"

namespace Nuvero::Game {

class CompositeEffect;
class DataBlockMap;
class Mob;

// A placed object of the map file (a tree, a rock, a house), drawn from the map
// object image set; or an entity that stands in for a monster, a pet or an effect
// in the draw list (the companions of a character), which then paints and
// measures as that one.
class MapObject : public StandingEntity {
 public:
  // The transform value that mirrors an object left to right.
  static constexpr int8_t TransformMirror = 7;
  // The object that keeps turning around its centre.
  static constexpr int16_t SpinningTemplateId = 302;

  MapObject() = default;
  explicit MapObject(int32_t blockId);
  MapObject(int16_t templateId, int16_t x, int16_t y, int8_t transform);

  // The object's template in the current map's table; none without a table or entry.
  std::shared_ptr<DataBlockMap> GetTemplate() const;

  int32_t GetLeft() const override;
  int32_t GetRight() const override;
  int32_t GetTop() const override;
  int32_t GetBottom() const override;
  int32_t GetLayer() const override;
  void PaintEntity(Graphics& g) override;

  int8_t transform = 0;
  int16_t templateId = 0;
  // The position in the map file; `cx`/`cy` start there.
  int16_t baseX = 0;
  int16_t baseY = 0;
  std::shared_ptr<CompositeEffect> effect;
  std::shared_ptr<Mob> mob;
  std::shared_ptr<Mob> pet;
  // The template's type, 3 without template.
  int32_t layer = 3;

 private:
  // What the object stands for, first of mob, effect and pet; none for a plain object.
  const Entity* StandIn() const;
};

}  // namespace Nuvero::Game
