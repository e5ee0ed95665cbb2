#include "world/EntitySorter.h"

#include <algorithm>
#include <cstdlib>
#include <exception>

#include "core/Utils.h"
#include "world/Character.h"
#include "world/Mob.h"
#include "world/WorldState.h"

namespace Nuvero::Game {

EntitySorter& EntitySorter::Tick() {
  static EntitySorter sorter;
  return sorter;
}

template <typename Key>
void EntitySorter::Reorder(Entities& list, const std::vector<Key>& keys) {
  scratch.clear();
  scratch.reserve(list.size());
  for (const auto& key : keys) scratch.push_back(std::move(list[key.index]));
  list.swap(scratch);
  scratch.clear();
}

void EntitySorter::SortForDrawing(Entities& list) {
  drawKeys.clear();
  drawKeys.reserve(list.size());
  // An entity whose layer cannot be told (an effect without its template) has no
  // place in the order: it is left out of the list, the others are still sorted,
  // and the first such error is passed on once the list is whole again.
  std::exception_ptr failure;
  for (size_t i = 0; i < list.size(); ++i) {
    const Entity& e = *list[i];
    try {
      drawKeys.push_back(
          {e.GetLayer(), e.cx, e.cy, e.IsOwnCharacter(), e.IsNonPlayerCharacter(), static_cast<uint32_t>(i)});
    } catch (const std::exception&) {
      if (!failure) failure = std::current_exception();
    }
  }
  // DrawOrderComparator::Compare(a, b) < 0, on the keys.
  std::stable_sort(drawKeys.begin(), drawKeys.end(), [](const DrawKey& a, const DrawKey& b) {
    if (a.layer != b.layer) return b.layer < a.layer;
    if (std::abs(a.cy - b.cy) <= 2) {
      if (a.own && b.npc) return false;
      if (b.own && a.npc) return true;
    }
    if (a.cy != b.cy) return a.cy < b.cy;
    return b.cx < a.cx;
  });
  Reorder(list, drawKeys);
  if (failure) std::rethrow_exception(failure);
}

void EntitySorter::SortByDistance(Entities& list) {
  const auto me = Character::GetInstance();
  const WorldState& world = WorldState::Current();
  distanceKeys.clear();
  distanceKeys.reserve(list.size());
  // Two monsters compare by the world's key when it gives every monster one.
  bool allKeyed = true;
  for (size_t i = 0; i < list.size(); ++i) {
    const Entity* e = list[i].get();
    const int32_t distance = e != nullptr ? Utils::GetRange2(me->cx, me->cy, e->cx, e->cy) : 0;
    const Mob* mob = dynamic_cast<const Mob*>(e);
    WorldState::MobDistanceKey key;
    const bool keyed = mob != nullptr && world.KeyForMobDistance(*mob, key);
    if (mob != nullptr && !keyed) allKeyed = false;
    distanceKeys.push_back({mob, distance, e != nullptr, static_cast<uint32_t>(i), key.score, key.dx, key.x});
  }
  // EntityDistanceComparator::Compare(a, b) < 0, on the keys.
  std::stable_sort(distanceKeys.begin(), distanceKeys.end(),
                   [&world, allKeyed](const DistanceKey& a, const DistanceKey& b) {
                     if (!a.entity) return false;
                     if (!b.entity) return true;
                     if (a.mob != nullptr && b.mob != nullptr) {
                       if (!allKeyed) return world.CompareMobDistance(*a.mob, *b.mob) < 0;
                       return WorldState::MobDistanceKey::Compare({a.mobScore, a.mobDx, a.mobX},
                                                                  {b.mobScore, b.mobDx, b.mobX}) < 0;
                     }
                     return a.distance < b.distance;
                   });
  Reorder(list, distanceKeys);
}

}  // namespace Nuvero::Game
