#include "world/EntitySorter.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <cstring>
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
// One place, all bits set, is left for the lifted character's rank.
constexpr size_t MaxRankedKeys = PlaceMask;
// The compact distance keys: 31 bits of place.
constexpr size_t MaxCompactDistanceKeys = size_t{1} << 31;
constexpr uint32_t RetryRanksEvery = 16;

// A float's order as an unsigned number's (not NaN; -0 as 0).
uint32_t FloatOrder(float value) {
  if (value == 0) value = 0;
  uint32_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  return (bits & 0x80000000u) != 0 ? ~bits : bits | 0x80000000u;
}

}  // namespace

// The painting order is a plain order by layer, y and x with one exception: the
// player's own character and an NPC of its layer less than 3 px apart in y, where
// the character goes after the NPC. With the keys packed, the plain part is one
// comparison of numbers, and the sort asks the very same questions as with the
// comparator. Where the comparison is a strict weak order, its stable sort has
// one result: the keys by their rank and the equal ones by their places, which
// any sort by rank and place gives (from the last tick's order, see
// RankPlainOrder). It is one with one own character (not an NPC itself) when the
// character can be given a rank that answers every comparison: its own number
// where no NPC of the exception is after it in the plain order; else a rank just
// after the last of those NPCs, which holds where no other entry has a number
// from the character's up to that NPC's. Where none fits, the result is
// std::stable_sort's with the comparator.
void EntitySorter::SortPackedDrawOrder(Entities& list, size_t own, uint32_t ownPlace) {
  const auto exception = [](const PackedDrawKey& a, const PackedDrawKey& b) {
    return ((a.own && b.npc) || (b.own && a.npc)) && PackedLayer(a.order) == PackedLayer(b.order) &&
           std::abs(PackedY(a.order) - PackedY(b.order)) <= 2;
  };
  // DrawOrderComparator::Compare(a, b) < 0, on the packed keys.
  const auto drawsBefore = [&exception](const PackedDrawKey& a, const PackedDrawKey& b) {
    if ((a.own || a.npc) && (b.own || b.npc) && exception(a, b)) return !(a.own && b.npc);
    return a.order < b.order;
  };
  const bool rankable =
      packedDrawKeys.size() <= MaxRankedKeys && (own == 0 || (own == 1 && !packedDrawKeys[ownPlace].npc));
  if (rankable) {
    const size_t count = packedDrawKeys.size();
    bool ranks = true;
    liftedPlace = NotLifted;
    // The highest number of the NPCs the character goes after (the character
    // itself no NPC, only NPCs can be an exception to it).
    uint64_t lastNpc = 0;
    if (own == 1) {
      const PackedDrawKey& me = packedDrawKeys[ownPlace];
      bool after = false;
      for (const uint32_t j : npcPlaces) {
        if (j != ownPlace && exception(me, packedDrawKeys[j]) && !(packedDrawKeys[j].order < me.order)) {
          after = true;
          lastNpc = std::max(lastNpc, packedDrawKeys[j].order);
        }
      }
      for (size_t j = 0; after && ranks && j < count; ++j) {
        const PackedDrawKey& other = packedDrawKeys[j];
        if (j != ownPlace && !exception(me, other) && other.order >= me.order && other.order <= lastNpc) {
          ranks = false;
        }
      }
      if (after && ranks) {
        liftedPlace = ownPlace;
        liftedOrder = lastNpc;
      }
    }
    if (ranks) {
      RankPlainOrder();
      Reorder(list, ranked, [this](uint64_t rank) { return packedDrawKeys[PlaceOfRank(rank)].index; });
      return;
    }
    // The one character has an NPC of the exception and others among them.
    ReplayBetweenOwnAndNpcs(ownPlace, lastNpc, drawsBefore);
    Reorder(list, ranked, [this](uint64_t rank) { return packedDrawKeys[PlaceOfRank(rank)].index; });
    return;
  }
  // Unranked here, the one character has an NPC of the exception.
  bool plain = own <= 4 && !rankable;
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
    std::stable_sort(packedDrawKeys.begin(), packedDrawKeys.end(), drawsBefore);
  }
  Reorder(list, packedDrawKeys, ByIndex);
}

namespace {

// The steps of libstdc++'s std::stable_sort, which every sort of the painting
// order must answer as (where its comparison is no strict weak order, the
// result is the algorithm's own): with the buffer of half the list that it
// allocates, each half is sorted by insertion in chunks of StableChunk entries,
// then by merging neighbouring runs of 7, 14, 28 ... entries from the half's
// start, and the halves are merged last, forward when they are of one length,
// else backward. Every comparison it makes asks whether an entry from later in
// the list goes before one from earlier; the runs are lists of key places.
constexpr size_t StableChunk = 7;

// A run of key places.
struct PlaceRun {
  const uint32_t* begin;
  const uint32_t* end;
  size_t size() const { return static_cast<size_t>(end - begin); }
};

PlaceRun RunOf(const std::vector<uint32_t>& places) {
  return {places.data(), places.data() + places.size()};
}

// One step of std::__insertion_sort on the entries of one class of a chunk (see
// ReplayClass): the value after the class's entries before it, sorted, where
// lowerBefore says that an entry that goes before the whole class lies earlier
// in the chunk (the step's first comparison, with the chunk's first entry, then
// answers no).
template <typename Before>
void InsertLike(std::vector<uint32_t>& sorted, uint32_t value, bool lowerBefore, Before before) {
  if (!sorted.empty() && !lowerBefore && before(value, sorted[0])) {
    sorted.insert(sorted.begin(), value);
    return;
  }
  size_t k = sorted.size();
  while (k > 0 && before(value, sorted[k - 1])) --k;
  sorted.insert(sorted.begin() + static_cast<std::ptrdiff_t>(k), value);
}

// std::__move_merge of first (the earlier run) and second into out.
template <typename Before>
void MergeLike(PlaceRun first, PlaceRun second, std::vector<uint32_t>& out, Before before) {
  out.resize(first.size() + second.size());
  uint32_t* result = out.data();
  const uint32_t* a = first.begin;
  const uint32_t* b = second.begin;
  while (a != first.end && b != second.end) {
    if (before(*b, *a)) {
      *result++ = *b++;
    } else {
      *result++ = *a++;
    }
  }
  std::copy(b, second.end, std::copy(a, first.end, result));
}

// std::__move_merge_adaptive_backward of first and second into out.
template <typename Before>
void MergeBackwardLike(PlaceRun first, PlaceRun second, std::vector<uint32_t>& out, Before before) {
  out.resize(first.size() + second.size());
  std::copy(first.begin, first.end, out.data());
  if (second.size() == 0) return;
  if (first.size() == 0) {
    std::copy(second.begin, second.end, out.data());
    return;
  }
  const uint32_t* last1 = first.end - 1;
  const uint32_t* last2 = second.end - 1;
  uint32_t* result = out.data() + out.size();
  while (true) {
    if (before(*last2, *last1)) {
      *--result = *last1;
      if (last1 == first.begin) {
        std::copy_backward(second.begin, last2 + 1, result);
        return;
      }
      --last1;
    } else {
      *--result = *last2;
      if (last2 == second.begin) return;
      --last2;
    }
  }
}

// The last step: the halves of a list of count entries merged, forward when they
// are of one length, else backward.
template <typename Before>
void MergeHalvesLike(size_t count, PlaceRun first, PlaceRun second, std::vector<uint32_t>& out,
                     Before before) {
  const size_t half = (count + 1) / 2;
  if (half <= count - half) {
    MergeLike(first, second, out, before);
  } else {
    MergeBackwardLike(first, second, out, before);
  }
}

}  // namespace

// Only comparisons with the own character can stray from the plain order, and
// only those with the NPCs of the exception answer against it: an entry numbered
// below the character goes before it and before every entry from its number up
// to the last NPC's, one numbered above that NPC after all of them, each answer
// alike whichever of them it meets. So the stable sort puts the entries below in
// the plain order first and those above last, and what it does with the ones
// between (the character's class) is what its steps do with them alone (see
// ReplayClass). Of those steps only the runs that hold the character can stray
// from the plain order: its chunk, then each merge with the run beside it (that
// run's entries of the class taken from the plain order), and the merge with the
// other half; they are worked through, comparison by comparison.
template <typename Before>
void EntitySorter::ReplayBetweenOwnAndNpcs(uint32_t ownPlace, uint64_t lastNpc, Before drawsBefore) {
  const size_t count = packedDrawKeys.size();
  // Two entries neither of which is the character compare by number.
  const auto before = [this, ownPlace, &drawsBefore](uint32_t a, uint32_t b) {
    if (a != ownPlace && b != ownPlace) return packedDrawKeys[a].order < packedDrawKeys[b].order;
    return drawsBefore(packedDrawKeys[a], packedDrawKeys[b]);
  };
  liftedPlace = NotLifted;
  RankPlainOrder();
  const uint64_t lowest = packedDrawKeys[ownPlace].order;
  const auto from = std::lower_bound(ranked.begin(), ranked.end(), lowest);
  const auto to = std::upper_bound(from, ranked.end(), lastNpc | PlaceMask);
  const auto inClass = [this, lowest, lastNpc](size_t place) {
    return packedDrawKeys[place].order >= lowest && packedDrawKeys[place].order <= lastNpc;
  };
  const size_t half = (count + 1) / 2;
  const bool inFirst = ownPlace < half;
  const size_t base = inFirst ? 0 : half;
  const size_t length = inFirst ? half : count - half;
  const size_t ownChunk = (ownPlace - base) / StableChunk;
  size_t levels = 0;
  while ((StableChunk << levels) < length) ++levels;
  // The class's runs by the level of the merge that meets them: 0 the
  // character's chunk, 1 to levels the run beside the character's at each level
  // (two chunks first meet at the level of their numbers' highest differing bit),
  // the other half last.
  const size_t otherHalf = levels + 1;
  const auto levelOf = [&](size_t place) -> size_t {
    if (place < base || place >= base + length) return otherHalf;
    return static_cast<size_t>(std::bit_width((place - base) / StableChunk ^ ownChunk));
  };
  const auto classSize = static_cast<size_t>(to - from);
  runStarts.assign(otherHalf + 2, 0);
  levelOfRank.resize(classSize);
  for (size_t i = 0; i < classSize; ++i) {
    levelOfRank[i] = static_cast<uint8_t>(levelOf(from[static_cast<std::ptrdiff_t>(i)] & PlaceMask));
    ++runStarts[levelOfRank[i] + 1];
  }
  for (size_t level = 0; level <= otherHalf; ++level) runStarts[level + 1] += runStarts[level];
  runPlaces.resize(classSize);
  runFill.assign(runStarts.begin(), runStarts.end() - 1);
  for (size_t i = 0; i < classSize; ++i) {
    runPlaces[runFill[levelOfRank[i]]++] =
        static_cast<uint32_t>(from[static_cast<std::ptrdiff_t>(i)] & PlaceMask);
  }
  const auto runAt = [this](size_t level) {
    return PlaceRun{runPlaces.data() + runStarts[level], runPlaces.data() + runStarts[level + 1]};
  };
  // The character's chunk, its entries of the class in list order, sorted by insertion.
  const size_t chunkStart = base + ownChunk * StableChunk;
  const size_t chunkEnd = std::min(chunkStart + StableChunk, base + length);
  bool lowerBefore = false;
  classReplayed.clear();
  for (size_t place = chunkStart; place < chunkEnd; ++place) {
    if (!inClass(place)) {
      lowerBefore = lowerBefore || packedDrawKeys[place].order < lowest;
      continue;
    }
    InsertLike(classReplayed, static_cast<uint32_t>(place), lowerBefore, before);
  }
  for (size_t level = 1; level <= levels; ++level) {
    const PlaceRun beside = runAt(level);
    if (beside.size() == 0) continue;
    classReplayed.swap(merging);
    if ((ownChunk >> (level - 1) & 1) == 0) {
      MergeLike(RunOf(merging), beside, classReplayed, before);
    } else {
      MergeLike(beside, RunOf(merging), classReplayed, before);
    }
  }
  const PlaceRun other = runAt(otherHalf);
  classReplayed.swap(merging);
  MergeHalvesLike(count, inFirst ? RunOf(merging) : other, inFirst ? other : RunOf(merging), classReplayed,
                  before);
  auto rank = from;
  for (const uint32_t place : classReplayed) *rank++ = packedDrawKeys[place].order | place;
}

size_t EntitySorter::PlaceOfRank(uint64_t rank) const {
  const size_t place = rank & PlaceMask;
  return place == PlaceMask ? liftedPlace : place;
}

template <typename Value, typename ValueOf, typename PlaceOf>
void EntitySorter::SortFromLast(std::vector<Value>& sorted, std::vector<uint32_t>& last, size_t count,
                                ValueOf valueOf, PlaceOf placeOf) {
  sorted.resize(count);
  if (last.size() == count) {
    // Entities move little from one tick to the next: the last order takes few
    // steps of an insertion sort, given up for a full sort past a budget.
    for (size_t i = 0; i < count; ++i) sorted[i] = valueOf(last[i]);
    size_t budget = 4 * count + 64;
    for (size_t i = 1; i < count && budget > 0; ++i) {
      const Value value = sorted[i];
      size_t j = i;
      for (; j > 0 && value < sorted[j - 1] && --budget > 0; --j) sorted[j] = sorted[j - 1];
      sorted[j] = value;
    }
    if (budget == 0) std::sort(sorted.begin(), sorted.end());
  } else {
    for (size_t i = 0; i < count; ++i) sorted[i] = valueOf(i);
    std::sort(sorted.begin(), sorted.end());
  }
  last.resize(count);
  for (size_t i = 0; i < count; ++i) last[i] = static_cast<uint32_t>(placeOf(sorted[i]));
}

void EntitySorter::RankPlainOrder() {
  // The lifted character's rank is above every place of the NPC's number: the
  // place bits all set, which no key has (there are fewer keys than that).
  SortFromLast(
      ranked, lastRanking, packedDrawKeys.size(),
      [this](size_t place) {
        return place == liftedPlace ? liftedOrder | PlaceMask : packedDrawKeys[place].order | place;
      },
      [this](uint64_t rank) { return PlaceOfRank(rank); });
}

template <typename Add>
bool EntitySorter::ForEachDrawKey(const Entities& list, std::exception_ptr& failure, Add add) {
  // An entity whose layer cannot be told (an effect without its template) has no
  // place in the order: it is left out of the list, the others are still sorted,
  // and the first such error is passed on once the list is whole again.
  for (size_t i = 0; i < list.size(); ++i) {
    const Entity& e = *list[i];
    try {
      // Only characters can be the own one, and only NPCs (a final class) say
      // they are NPCs: the other kinds are not asked.
      const bool own = e.GetKind() == Entity::Kind::Character && e.IsOwnCharacter();
      const bool npc = e.GetKind() == Entity::Kind::Npc;
      if (!add(DrawKey{e.GetLayer(), e.cx, e.cy, own, npc, static_cast<uint32_t>(i)})) {
        return false;
      }
    } catch (const std::exception&) {
      if (!failure) failure = std::current_exception();
    }
  }
  return true;
}

void EntitySorter::SortForDrawing(Entities& list) {
  std::exception_ptr failure;
  packedDrawKeys.clear();
  packedDrawKeys.reserve(list.size());
  npcPlaces.clear();
  size_t own = 0;
  uint32_t ownPlace = 0;
  const bool packed = ForEachDrawKey(list, failure, [&](const DrawKey& key) {
    if (!Fits16(key.layer) || !Fits16(key.cx) || !Fits16(key.cy)) return false;
    if (key.own) {
      ++own;
      ownPlace = static_cast<uint32_t>(packedDrawKeys.size());
    }
    if (key.npc) npcPlaces.push_back(static_cast<uint32_t>(packedDrawKeys.size()));
    packedDrawKeys.push_back({Packed(key), key.index, key.own, key.npc});
    return true;
  });
  if (packed) {
    SortPackedDrawOrder(list, own, ownPlace);
  } else {
    // A key that does not fit the packed numbers: all are read again, in full.
    failure = nullptr;
    drawKeys.clear();
    drawKeys.reserve(list.size());
    ForEachDrawKey(list, failure, [this](const DrawKey& key) {
      drawKeys.push_back(key);
      return true;
    });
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
    Reorder(list, drawKeys, ByIndex);
  }
  if (failure) std::rethrow_exception(failure);
}

void EntitySorter::SortByDistance(Entities& list) {
  const auto me = Character::GetInstance();
  const WorldState& world = WorldState::Current();
  distanceKeys.clear();
  distanceKeys.reserve(list.size());
  keyedMobs.clear();
  for (size_t i = 0; i < list.size(); ++i) {
    const Entity* e = list[i].get();
    const int32_t distance = e != nullptr ? Utils::GetRange2(me->cx, me->cy, e->cx, e->cy) : 0;
    const Mob* mob = EntityCast<const Mob>(e);
    if (mob != nullptr) keyedMobs.push_back(mob);
    distanceKeys.push_back({mob, distance, e != nullptr, static_cast<uint32_t>(i), 0, 0, 0});
  }
  // Two monsters compare by the world's key when it gives every monster one.
  mobKeys.assign(keyedMobs.size(), WorldState::MobDistanceKey{});
  const bool allKeyed = world.KeysForMobDistance(keyedMobs.data(), keyedMobs.size(), mobKeys.data());
  for (size_t i = 0, n = 0; n < mobKeys.size(); ++i) {
    DistanceKey& key = distanceKeys[i];
    if (key.mob == nullptr) continue;
    const WorldState::MobDistanceKey& mobKey = mobKeys[n++];
    key.mobScore = mobKey.score;
    key.mobDx = mobKey.dx;
    key.mobX = mobKey.x;
  }
  if (allKeyed && OrderKeyedDistance()) {
    Reorder(list, distanceOrder, [](uint32_t place) { return place; });
    return;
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

// With keyed monsters the comparison is: anything before a missing entity, two
// monsters by their keys, any other two by distance. Where the keys agree with
// the distances, the order comes by distance classes (OrderByDistanceClasses);
// else, where the ranks below answer, by them. The comparison is a strict weak order
// when every monster can be given a rank among the other entities' distances
// that answers its comparisons with them (its own distance's) in the monsters'
// order: their distances' slots among the others' (equal to one of them, or in
// a gap between two) rise with the keys, a slot equal to a distance holding
// only monsters of one key. Then its stable sort has one result, the entries by
// rank and the equal ones by place: the two orders, each sorted by its key and
// place, merged by distance and place, and the missing entities last.
bool EntitySorter::OrderKeyedDistance() {
  const size_t count = distanceKeys.size();
  if (count > MaxCompactDistanceKeys || !FillCompactDistance()) return false;
  // Each way that did not answer the last call is tried again every few calls.
  if (classesLastCall || ++callsWithoutClasses % RetryRanksEvery == 0) {
    classesLastCall = OrderByDistanceClasses();
    if (classesLastCall) return true;
  }
  // Where the last call found no ranks, most likely this one would not either:
  // they are looked for again every few calls.
  if (!ranksLastCall && ++callsWithoutRanks % RetryRanksEvery != 0) {
    StableSortCompactDistance();
    return true;
  }
  mobPlaces.clear();
  otherPlaces.clear();
  size_t missing = 0;
  for (size_t i = 0; i < count; ++i) {
    const DistanceKey& key = distanceKeys[i];
    if (!key.entity) {
      ++missing;
    } else {
      (key.mob != nullptr ? mobPlaces : otherPlaces).push_back(static_cast<uint32_t>(i));
    }
  }
  SortFromLast(
      mobOrder, lastMobOrder, mobPlaces.size(),
      [this](size_t n) {
        const DistanceKey& key = distanceKeys[mobPlaces[n]];
        return MobRank{key.mobScore, key.mobDx, key.mobX, static_cast<uint32_t>(n)};
      },
      [](const MobRank& rank) { return rank.n; });
  // Distances are never negative: their 32 bits above the place order them.
  SortFromLast(
      otherOrder, lastOtherOrder, otherPlaces.size(),
      [this](size_t n) {
        return static_cast<uint64_t>(static_cast<uint32_t>(distanceKeys[otherPlaces[n]].distance)) << 32 | n;
      },
      [](uint64_t rank) { return static_cast<uint32_t>(rank); });
  const size_t others = otherOrder.size();
  ranksLastCall = RanksAmongOthers();
  if (!ranksLastCall) {
    StableSortCompactDistance();
    return true;
  }
  distanceOrder.clear();
  size_t i = 0, j = 0;
  while (i < mobOrder.size() || j < others) {
    const uint32_t mob = i < mobOrder.size() ? mobPlaces[mobOrder[i].n] : 0;
    const uint32_t other = j < others ? otherPlaces[static_cast<uint32_t>(otherOrder[j])] : 0;
    const bool takeMob =
        j == others || (i < mobOrder.size() &&
                        (distanceKeys[mob].distance < distanceKeys[other].distance ||
                         (distanceKeys[mob].distance == distanceKeys[other].distance && mob < other)));
    if (takeMob) {
      distanceOrder.push_back(mob);
      ++i;
    } else {
      distanceOrder.push_back(other);
      ++j;
    }
  }
  for (size_t k = 0; missing > 0 && k < count; ++k) {
    if (!distanceKeys[k].entity) distanceOrder.push_back(static_cast<uint32_t>(k));
  }
  return true;
}

bool EntitySorter::RanksAmongOthers() const {
  const auto otherAt = [this](size_t j) -> const DistanceKey& {
    return distanceKeys[otherPlaces[static_cast<uint32_t>(otherOrder[j])]];
  };
  const size_t others = otherOrder.size();
  if (others == 0) return true;
  size_t p = 0;
  size_t lastSlot = 0;
  for (size_t i = 0; i < mobOrder.size(); ++i) {
    const int32_t distance = distanceKeys[mobPlaces[mobOrder[i].n]].distance;
    while (p < others && otherAt(p).distance < distance) ++p;
    if (p > 0 && !(otherAt(p - 1).distance < distance)) return false;
    const bool equal = p < others && otherAt(p).distance == distance;
    const size_t slot = 2 * p + (equal ? 1 : 0);
    if (i > 0) {
      const bool sameKey = mobOrder[i - 1].SameKey(mobOrder[i]);
      if (sameKey ? slot != lastSlot : slot < lastSlot || (slot == lastSlot && equal)) return false;
    }
    lastSlot = slot;
  }
  return true;
}

// Keys that answer every comparison as the comparator does on the full ones and
// take fewer steps to do so: a missing entity's distance above all, and the
// monster's key packed into one number in the same order.
bool EntitySorter::FillCompactDistance() {
  const size_t count = distanceKeys.size();
  compactDistance.resize(count);
  for (size_t i = 0; i < count; ++i) {
    const DistanceKey& key = distanceKeys[i];
    if (key.entity &&
        (key.distance < 0 ||
         (key.mob != nullptr && (key.mobScore != key.mobScore || !Fits16(key.mobDx) || !Fits16(key.mobX))))) {
      return false;
    }
    CompactDistanceKey& compact = compactDistance[i];
    compact.distance = key.entity ? static_cast<uint32_t>(key.distance) : UINT32_MAX;
    compact.tag = static_cast<uint32_t>(i << 1 | (key.mob != nullptr ? 1 : 0));
    compact.mobKey = key.mob != nullptr ? uint64_t{FloatOrder(key.mobScore)} << 32 |
                                              static_cast<uint64_t>(key.mobDx - PackedMin) << 16 |
                                              static_cast<uint64_t>(key.mobX - PackedMin)
                                        : 0;
  }
  return true;
}

namespace {

// EntityDistanceComparator::Compare(a, b) < 0, on the compact keys.
bool CompactBefore(const EntitySorter::CompactDistanceKey& a, const EntitySorter::CompactDistanceKey& b) {
  if (a.tag & b.tag & 1) return a.mobKey < b.mobKey;
  return a.distance < b.distance;
}

}  // namespace

// Where the monsters' keys never put a farther monster before a nearer one
// (those of a distance all come after those of any smaller one), every
// comparison of two entries of different distances answers by distance, so that
// each step of std::stable_sort (an insertion, a merge) keeps its runs in the
// order of distance: its result is the entries by distance, and within one
// distance what its steps make of the entries of that distance alone. Those are
// alike, one to another, save two monsters of different keys: where the
// distance holds no other entity they come by key, then place; where it holds
// no two keys, by place. Only a distance with both is worked through step by
// step (ReplayClass).
bool EntitySorter::OrderByDistanceClasses() {
  const size_t count = compactDistance.size();
  // By distance and place, the tag (place and monster bit) in the low 32 bits.
  SortFromLast(
      byDistance, lastByDistance, count,
      [this](size_t place) {
        const CompactDistanceKey& key = compactDistance[place];
        return uint64_t{key.distance} << 32 | key.tag;
      },
      [](uint64_t entry) { return static_cast<uint32_t>(entry) >> 1; });
  distanceOrder.resize(count);
  bool mobBefore = false;
  uint64_t highestMobKey = 0;
  for (size_t from = 0; from < count;) {
    const uint64_t distance = byDistance[from] >> 32;
    size_t to = from;
    size_t mobs = 0;
    uint64_t lowest = UINT64_MAX, highest = 0;
    for (; to < count && byDistance[to] >> 32 == distance; ++to) {
      const auto tag = static_cast<uint32_t>(byDistance[to]);
      distanceOrder[to] = tag >> 1;
      if ((tag & 1) == 0) continue;
      ++mobs;
      const uint64_t mobKey = compactDistance[tag >> 1].mobKey;
      lowest = std::min(lowest, mobKey);
      highest = std::max(highest, mobKey);
    }
    if (mobs > 0) {
      if (mobBefore && lowest <= highestMobKey) return false;
      mobBefore = true;
      highestMobKey = highest;
    }
    if (mobs >= 2 && lowest != highest) {
      const auto first = distanceOrder.begin() + static_cast<std::ptrdiff_t>(from);
      const auto last = distanceOrder.begin() + static_cast<std::ptrdiff_t>(to);
      if (mobs == to - from) {
        // Monsters alone, by key and place (their places rise already).
        for (auto it = first + 1; it < last; ++it) {
          const uint32_t place = *it;
          auto at = it;
          for (; at > first && compactDistance[place].mobKey < compactDistance[*(at - 1)].mobKey; --at) {
            *at = *(at - 1);
          }
          *at = place;
        }
      } else {
        classPlaces.assign(first, last);
        const uint32_t classDistance = compactDistance[*first].distance;
        ReplayClass(
            count,
            [this](uint32_t a, uint32_t b) { return CompactBefore(compactDistance[a], compactDistance[b]); },
            [this, classDistance](size_t chunkStart, uint32_t place) {
              for (size_t p = chunkStart; p < place; ++p) {
                if (compactDistance[p].distance < classDistance) return true;
              }
              return false;
            });
        std::copy(classReplayed.begin(), classReplayed.end(), first);
      }
    }
    from = to;
  }
  return true;
}

// The steps of std::stable_sort (see StableChunk) on the entries of one class,
// classPlaces in list order, where every other entry goes before all of the
// class or after all of it: each chunk's insertion sort, the merges of each
// half's runs and the merge of the halves, each on those of its runs' entries
// that are of the class (the others lie before or after them). An insertion
// that starts by comparing with the chunk's first entry compares with the
// class's first there, unless an entry that goes before the class lies earlier
// in the chunk (lowerBefore(chunkStart, place)).
template <typename Before, typename LowerBefore>
void EntitySorter::ReplayClass(size_t count, Before before, LowerBefore lowerBefore) {
  const size_t half = (count + 1) / 2;
  PlaceRun halves[2];
  size_t at = 0;
  for (size_t h = 0; h < 2; ++h) {
    const size_t base = h == 0 ? 0 : half;
    const size_t end = h == 0 ? half : count;
    // The chunks' insertion sorts.
    size_t runs = 0;
    while (at < classPlaces.size() && classPlaces[at] < end) {
      const size_t chunk = (classPlaces[at] - base) / StableChunk;
      const size_t chunkStart = base + chunk * StableChunk;
      const size_t chunkEnd = std::min(chunkStart + StableChunk, end);
      if (classRuns.size() <= runs) classRuns.resize(runs + 1);
      ClassRun& run = classRuns[runs++];
      run.number = chunk;
      std::vector<uint32_t>& sorted = run.places;
      sorted.clear();
      for (; at < classPlaces.size() && classPlaces[at] < chunkEnd; ++at) {
        const uint32_t value = classPlaces[at];
        InsertLike(sorted, value, lowerBefore(chunkStart, value), before);
      }
    }
    // The runs of 7, 14, 28 ... places merged pairwise: run k of a level holds
    // chunks k << level to ((k + 1) << level) - 1 (with an empty one a run is copied).
    while (runs > 1) {
      size_t out = 0;
      for (size_t r = 0; r < runs; ++out) {
        const size_t pair = classRuns[r].number >> 1;
        if (r + 1 < runs && classRuns[r + 1].number >> 1 == pair) {
          MergeLike(RunOf(classRuns[r].places), RunOf(classRuns[r + 1].places), merging, before);
          classRuns[out].places.swap(merging);
          r += 2;
        } else {
          classRuns[out].places.swap(classRuns[r].places);
          r += 1;
        }
        classRuns[out].number = pair;
      }
      runs = out;
    }
    // The first half's run is kept apart from the runs that the second half reuses.
    std::vector<uint32_t>& result = h == 0 ? classFirstHalf : classRuns[0].places;
    if (runs == 0) {
      result.clear();
    } else if (h == 0) {
      result.swap(classRuns[0].places);
    }
    halves[h] = RunOf(result);
  }
  MergeHalvesLike(count, halves[0], halves[1], classReplayed, before);
}

// Where neither the classes nor the ranks answer (or are not looked for),
// std::stable_sort does, on the compact keys.
void EntitySorter::StableSortCompactDistance() {
  const size_t count = compactDistance.size();
  std::stable_sort(compactDistance.begin(), compactDistance.end(), CompactBefore);
  distanceOrder.resize(count);
  for (size_t i = 0; i < count; ++i) distanceOrder[i] = compactDistance[i].tag >> 1;
}

}  // namespace Nuvero::Game
