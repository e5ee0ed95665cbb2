/*
 * Moves one field of an entity toward its target, one Update per tick; `state` goes from 1 while
 * moving through 2 on arrival back to 0.
 */
#include "ui/ValueTween.h"

#include "render/SizedEntity.h"

namespace Nuvero::Game {

ValueTween::ValueTween(SizedEntity* targetEntity, int8_t propertyId, int32_t initialValue)
    : entity(targetEntity), property(propertyId), targetValue(initialValue), finalValue(initialValue) {}

int16_t* ValueTween::Value() const {
  if (entity == nullptr) return nullptr;
  switch (property) {
    case PropertyX:
      return &entity->cx;
    case PropertyY:
      return &entity->cy;
    case PropertyWidth:
      return &entity->width;
    case PropertyHeight:
      return &entity->height;
    default:
      return nullptr;
  }
}

bool ValueTween::Update() {
  int16_t* value = Value();
  if (value == nullptr) return false;
  const int32_t v = *value;
  if (v != targetValue) {
    // From 0 to 100: d is 400, so the value becomes 25 with no remainder; then d is 300, giving 43
    // with 12 carried; then 228 + 12 gives 58.
    const int32_t d = 4 * (targetValue - v);
    // Arithmetic shift: the floor of a sixteenth, also for negative distances.
    *value = static_cast<int16_t>(v + ((accumulator + d) >> 4));
    accumulator = (accumulator + d) & 15;
    step = d;
    state = 1;
  } else if ((property == PropertyX || property == PropertyY) && finalValue != 0 &&
             finalValue != targetValue) {
    // For x and y, a differing non-zero finalValue becomes the next target, so arrival isn't
    // reported yet.
    targetValue = finalValue;
  } else if (state >= 1) {
    state = 2;
  }
  if (state == 2) {
    state = 0;
    return true;
  }
  return false;
}

void ValueTween::MoveTo(int32_t newTarget) {
  step = 0;
  accumulator = 0;
  state = 0;
  targetValue = newTarget;
  finalValue = newTarget;
}

bool ValueTween::IsRunning() const {
  const int16_t* value = Value();
  if (value == nullptr) return state == 1;
  return *value != targetValue || state == 1;
}

}  // namespace Nuvero::Game
