#pragma once

#include <cstdint>

namespace Nuvero::Game {

class SizedEntity;

// Eases one coordinate or size of an entity toward a target, a quarter of the
// remaining distance per tick, carrying the fractions in sixteenths so that the
// value does arrive. The entity must outlive the tween (its owner holds both).
class ValueTween {
 public:
  static constexpr int8_t PropertyX = 0;
  static constexpr int8_t PropertyY = 1;
  static constexpr int8_t PropertyWidth = 2;
  static constexpr int8_t PropertyHeight = 3;

  ValueTween(SizedEntity* targetEntity, int8_t propertyId, int32_t initialValue);

  // One step; true exactly on the step after the value arrived.
  bool Update();
  void MoveTo(int32_t newTarget);
  bool IsRunning() const;

  SizedEntity* entity;
  int8_t property;
  int8_t state = 0;
  int32_t targetValue;
  int32_t finalValue;
  int32_t step = 0;
  int32_t accumulator = 0;

 private:
  // The animated value, or none for an unknown property.
  int16_t* Value() const;
};

}  // namespace Nuvero::Game
