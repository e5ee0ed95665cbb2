#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace Nuvero::Game {

class CompositeEffect;
class Entity;

// One timed status effect the server put on a character or a monster.
class Effect {
 public:
  Effect(int32_t effectId, int32_t effectValue, int64_t startTime, int32_t durationMillis)
      : id(effectId), value(effectValue), timeStart(startTime), duration(durationMillis) {}

  int32_t id = 0;
  int32_t value = 0;
  // Utils::Time milliseconds.
  int64_t timeStart = 0;
  int32_t duration = 0;
  // The icon the effect shows instead of its own (the mount's look); 0 for none.
  int32_t iconOverride = 0;
  std::shared_ptr<CompositeEffect> visual;
  // Effects grouped under this one.
  std::vector<std::shared_ptr<Effect>> stackedEffects;
};

}  // namespace Nuvero::Game
