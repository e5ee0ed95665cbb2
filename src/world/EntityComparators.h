#pragma once

#include <cstdint>

#include "world/Entity.h"

namespace Nuvero::Game {

// Each Compare is negative when o1 goes first, 0 when equal and positive when
// o2 goes first; the lists are sorted stably, so equals keep their order.

// The painting order of the draw list: higher layer first; within 2 px of an
// NPC's foot line the player after it (painted over it); then top first and,
// on one line, right first.
class DrawOrderComparator {
 public:
  int32_t Compare(const Entity& o1, const Entity& o2) const;
  template <typename Ptr>
  bool operator()(const Ptr& o1, const Ptr& o2) const {
    return Compare(*o1, *o2) < 0;
  }
};

// Nearest to the player first (straight-line distance, truncated); two monsters
// in the automation's order. Anything that is not an entity goes last.
class EntityDistanceComparator {
 public:
  int32_t Compare(const XYEntity* o1, const XYEntity* o2) const;
  // By straight-line distance from the player alone.
  static int32_t CompareByDistance(const XYEntity& o1, const XYEntity& o2);
  template <typename Ptr>
  bool operator()(const Ptr& o1, const Ptr& o2) const {
    // An empty pointer is compared as no entity (last), never dereferenced.
    return Compare(o1 ? &*o1 : nullptr, o2 ? &*o2 : nullptr) < 0;
  }
};

}  // namespace Nuvero::Game
