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

template <typename Key, typename IndexOf>
void EntitySorter::Reorder(Entities& list, const std::vector<Key>& keys, IndexOf indexOf) {
  scratch.clear();
  scratch.reserve(list.size());
  for (const auto& key : keys) scratch.push_back(std::move(list[indexOf(key)]));
  list.swap(scratch);
  scratch.clear();
}

namespace {

constexpr int32_t PackedMin = -32768;
constexpr int32_t PackedMax = 32767;

bool Fits16(int32_t value) {
  return value >= PackedMin && value <= PackedMax;
}

// The plain part of the painting order in one number: the layer (higher first),
// y (smaller first) and x (larger first), each moved into 16 bits.
uint64_t Packed(const EntitySorter::DrawKey& key) {
  const auto field = [](int32_t value) { return static_cast<uint64_t>(value - PackedMin); };
  return field(PackedMax - key.layer + PackedMin) << 48 | field(key.cy) << 32 |
         field(PackedMax - key.cx + PackedMin) << 16;
}

int32_t PackedLayer(uint64_t packed) {
  return static_cast<int32_t>(packed >> 48);
}

int32_t PackedY(uint64_t packed) {
  return static_cast<int32_t>(packed >> 32 & 0xFFFF);
}

// The list place of a key that carries it.
constexpr auto ByIndex = [](const auto& key) { return key.index; };

// The packed order leaves its low 16 bits free for the key's place.
constexpr uint64_t PlaceMask = 0xFFFF;
constexpr size_t MaxRankedKeys = PlaceMask + 1;

}  // namespace

// The painting order is a plain order by layer, y and x with one exception: the
// player's own character and an NPC of its layer less than 3 px apart in y, where
// the character goes after the NPC. With the keys packed, the plain part is one
// comparison of numbers, and the sort asks the very same questions as with the
// comparator. Where the exception gives no answer other than the plain order's,
// the comparison is the plain order, a strict weak order, and its stable sort has
// one result: the keys by their order and the equal ones by their places, which
// any sort by the number and then the place gives (from the last tick's order,
// see RankPlainOrder). Where it does, the result is std::stable_sort's with the
// comparator.
bool EntitySorter::SortPackedDrawOrder(Entities& list) {
  packedDrawKeys.clear();
  packedDrawKeys.reserve(drawKeys.size());
  size_t own = 0;
  uint32_t ownPlace = 0;
  for (const auto& key : drawKeys) {
    if (!Fits16(key.layer) || !Fits16(key.cx) || !Fits16(key.cy)) return false;
    if (key.own) {
      ++own;
      ownPlace = static_cast<uint32_t>(packedDrawKeys.size());
    }
    packedDrawKeys.push_back({Packed(key), key.index, key.own, key.npc});
  }
  const auto exception = [](const PackedDrawKey& a, const PackedDrawKey& b) {
    return ((a.own && b.npc) || (b.own && a.npc)) && PackedLayer(a.order) == PackedLayer(b.order) &&
           std::abs(PackedY(a.order) - PackedY(b.order)) <= 2;
  };
  if (packedDrawKeys.size() <= MaxRankedKeys && (own == 0 || (own == 1 && !packedDrawKeys[ownPlace].npc))) {
    // The exception agrees with the plain order where the NPC is before the character in it.
    bool agrees = true;
    for (size_t j = 0; own == 1 && agrees && j < packedDrawKeys.size(); ++j) {
      const PackedDrawKey& me = packedDrawKeys[ownPlace];
      if (j != ownPlace && exception(me, packedDrawKeys[j]) && !(packedDrawKeys[j].order < me.order)) {
        agrees = false;
      }
    }
    if (agrees) {
      RankPlainOrder();
      Reorder(list, ranked, [this](uint64_t rank) { return packedDrawKeys[rank & PlaceMask].index; });
      return true;
    }
  }
  bool plain = own <= 4;
  // The own character is one entry or a few: each is checked against every NPC.
  for (size_t i = 0; plain && own > 0 && i < packedDrawKeys.size(); ++i) {
    if (!packedDrawKeys[i].own) continue;
    for (size_t j = 0; j < packedDrawKeys.size(); ++j) {
      if (i != j && exception(packedDrawKeys[i], packedDrawKeys[j])) {
        plain = false;
        break;
      }
    }
  }
  if (plain) {
    std::sort(packedDrawKeys.begin(), packedDrawKeys.end(),
              [](const PackedDrawKey& a, const PackedDrawKey& b) {
                return a.order < b.order || (a.order == b.order && a.index < b.index);
              });
  } else {
    std::stable_sort(packedDrawKeys.begin(), packedDrawKeys.end(),
                     [&exception](const PackedDrawKey& a, const PackedDrawKey& b) {
                       if ((a.own || a.npc) && (b.own || b.npc) && exception(a, b)) return !(a.own && b.npc);
                       return a.order < b.order;
                     });
  }
  Reorder(list, packedDrawKeys, ByIndex);
  return true;
}

void EntitySorter::RankPlainOrder() {
  const size_t count = packedDrawKeys.size();
  const auto rankOf = [this](size_t place) { return packedDrawKeys[place].order | place; };
  ranked.resize(count);
  if (lastRanking.size() == count) {
    // Entities move little from one tick to the next: the last order takes few
    // steps of an insertion sort, given up for a full sort past a budget.
    for (size_t i = 0; i < count; ++i) ranked[i] = rankOf(lastRanking[i]);
    size_t budget = 4 * count + 64;
    for (size_t i = 1; i < count && budget > 0; ++i) {
      const uint64_t value = ranked[i];
      size_t j = i;
      for (; j > 0 && ranked[j - 1] > value && --budget > 0; --j) ranked[j] = ranked[j - 1];
      ranked[j] = value;
    }
    if (budget == 0) std::sort(ranked.begin(), ranked.end());
  } else {
    for (size_t i = 0; i < count; ++i) ranked[i] = rankOf(i);
    std::sort(ranked.begin(), ranked.end());
  }
  lastRanking.resize(count);
  for (size_t i = 0; i < count; ++i) lastRanking[i] = static_cast<uint32_t>(ranked[i] & PlaceMask);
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
  if (!SortPackedDrawOrder(list)) {
    std::stable_sort(drawKeys.begin(), drawKeys.end(), [](const DrawKey& a, const DrawKey& b) {
      if (a.layer != b.layer) return b.layer < a.layer;
      if (std::abs(a.cy - b.cy) <= 2) {
        if (a.own && b.npc) return false;
        if (b.own && a.npc) return true;
      }
      if (a.cy != b.cy) return a.cy < b.cy;
      return b.cx < a.cx;
    });
    Reorder(list, drawKeys, ByIndex);
  }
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
    const Mob* mob = EntityCast<const Mob>(e);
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
  Reorder(list, distanceKeys, ByIndex);
}

}  // namespace Nuvero::Game
