#pragma once

#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>
#include <vector>

#include "world/WorldState.h"

namespace Nuvero::Game {

class Entity;
class Mob;

// Sorts lists of entities stably in the shared orders of EntityComparators.h,
// as std::stable_sort with those comparators would (where the comparison is a
// strict weak order, the one order of a stable sort, found from the last call's;
// elsewhere std::stable_sort itself on keys that answer every comparison alike),
// but reads each entity's sort key once rather than in every comparison, and
// keeps its buffers from one call to the next, so that a tick's sorts allocate
// nothing per entity.
class EntitySorter {
 public:
  using Entities = std::vector<std::shared_ptr<Entity>>;

  // The sorter of the game's tick (main thread only), its buffers grown once.
  static EntitySorter& Tick();

  // The painting order (DrawOrderComparator). An entity whose layer cannot be
  // told (its GetLayer throws) is taken out of the list, the rest is sorted, and
  // then the first such error is thrown on.
  void SortForDrawing(Entities& list);
  // Nearest to the player first (EntityDistanceComparator).
  void SortByDistance(Entities& list);

  struct DrawKey {
    int32_t layer;
    int32_t cx;
    int32_t cy;
    bool own;
    bool npc;
    uint32_t index;
  };
  struct DistanceKey {
    const Mob* mob;
    int32_t distance;
    bool entity;
    uint32_t index;
    // The world's order key of the monster, where it gives one.
    float mobScore;
    int32_t mobDx;
    int32_t mobX;
  };

  struct CompactDistanceKey {
    uint64_t mobKey;
    uint32_t distance;
    // The place, then whether it is a monster in the lowest bit.
    uint32_t tag;
  };

 private:
  // Puts the list in the order of the sorted keys, each giving its entry's place
  // by indexOf (an entry without a key is dropped).
  template <typename Key, typename IndexOf>
  void Reorder(Entities& list, const std::vector<Key>& keys, IndexOf indexOf);
  // Calls add with the key of each entity of the list whose layer can be told,
  // keeping the first error of one that cannot; false where add says stop.
  template <typename Add>
  static bool ForEachDrawKey(const Entities& list, std::exception_ptr& failure, Add add);
  // Sorts the list by packedDrawKeys (see the source), own of them the player's
  // own character, the last at ownPlace.
  void SortPackedDrawOrder(Entities& list, size_t own, uint32_t ownPlace);
  // Fills ranked with packedDrawKeys' places in the plain order (by order, then
  // place; the lifted entry's order taken as just past liftedOrder), starting
  // from the last call's ranking when the count is the same.
  void RankPlainOrder();
  // Puts ranked in the order that std::stable_sort gives packedDrawKeys with
  // drawsBefore, the own character (not an NPC) at ownPlace and no other, lastNpc
  // the highest number of the NPCs it goes after (see the source).
  template <typename Before>
  void ReplayBetweenOwnAndNpcs(uint32_t ownPlace, uint64_t lastNpc, Before drawsBefore);
  // The key's place of a rank of RankPlainOrder.
  size_t PlaceOfRank(uint64_t rank) const;
  // Sorts the values of places 0 to count - 1 (valueOf, distinct, ordered by <),
  // starting from the order of the last call, which `last` keeps (placeOf).
  template <typename Value, typename ValueOf, typename PlaceOf>
  static void SortFromLast(std::vector<Value>& sorted, std::vector<uint32_t>& last, size_t count,
                           ValueOf valueOf, PlaceOf placeOf);
  // Fills distanceOrder with distanceKeys' places in the distance order, every
  // monster keyed: by distance classes, ranks or a stable sort of compact keys;
  // false where the keys do not fit the compact ones (see the source).
  bool OrderKeyedDistance();
  // Whether every monster of mobOrder has a rank among otherOrder's distances.
  bool RanksAmongOthers() const;
  // Fills compactDistance from distanceKeys (see the source); false where a
  // distance is negative or a monster's key is NaN or does not fit 16 bits.
  bool FillCompactDistance();
  // Fills distanceOrder from compactDistance where the monsters' keys agree with
  // their distances (see the source); false where they do not.
  bool OrderByDistanceClasses();
  // Fills classReplayed with the places of classPlaces (the entries of one class
  // of a list of count, in list order) in the order that std::stable_sort gives
  // them with before, where each other entry goes before or after the whole
  // class (see the source).
  template <typename Before, typename LowerBefore>
  void ReplayClass(size_t count, Before before, LowerBefore lowerBefore);
  // Fills distanceOrder by std::stable_sort of the compact keys.
  void StableSortCompactDistance();

  std::vector<DrawKey> drawKeys;
  struct PackedDrawKey {
    uint64_t order;
    uint32_t index;
    bool own;
    bool npc;
  };
  std::vector<PackedDrawKey> packedDrawKeys;
  // The places of packedDrawKeys' NPCs.
  std::vector<uint32_t> npcPlaces;
  // The plain order's numbers with the key's place in their low 16 bits.
  std::vector<uint64_t> ranked;
  std::vector<uint32_t> lastRanking;
  // The own character ranked just after the entries of number liftedOrder, where
  // the exception puts it after NPCs that the plain order puts after it.
  static constexpr size_t NotLifted = SIZE_MAX;
  size_t liftedPlace = NotLifted;
  uint64_t liftedOrder = 0;
  std::vector<DistanceKey> distanceKeys;
  // The monsters of distanceKeys in order, and the world's keys for them.
  std::vector<const Mob*> keyedMobs;
  std::vector<WorldState::MobDistanceKey> mobKeys;
  // A monster's key and its number among the monsters (mobPlaces), which breaks ties.
  struct MobRank {
    float score;
    int32_t dx;
    int32_t x;
    uint32_t n;
    bool operator<(const MobRank& o) const {
      if (score != o.score) return score < o.score;
      if (dx != o.dx) return dx < o.dx;
      if (x != o.x) return x < o.x;
      return n < o.n;
    }
    bool SameKey(const MobRank& o) const { return score == o.score && dx == o.dx && x == o.x; }
  };
  std::vector<uint32_t> mobPlaces;
  std::vector<uint32_t> otherPlaces;
  std::vector<MobRank> mobOrder;
  std::vector<uint32_t> lastMobOrder;
  // The others' distances in the high 32 bits, their numbers among the others (otherPlaces) below.
  std::vector<uint64_t> otherOrder;
  std::vector<uint32_t> lastOtherOrder;
  std::vector<uint32_t> distanceOrder;
  std::vector<CompactDistanceKey> compactDistance;
  // The compact keys' distances in the high 32 bits, their places below.
  std::vector<uint64_t> byDistance;
  std::vector<uint32_t> lastByDistance;
  bool classesLastCall = true;
  uint32_t callsWithoutClasses = 0;
  // ReplayClass's entries, its runs (by number within a level), merges and results.
  std::vector<uint32_t> classPlaces;
  struct ClassRun {
    size_t number;
    std::vector<uint32_t> places;
  };
  std::vector<ClassRun> classRuns;
  std::vector<uint32_t> classFirstHalf;
  std::vector<uint32_t> merging;
  // ReplayBetweenOwnAndNpcs's runs: runPlaces by level from runStarts, the
  // level of each entry of the class in the plain order.
  std::vector<uint8_t> levelOfRank;
  std::vector<size_t> runStarts;
  std::vector<size_t> runFill;
  std::vector<uint32_t> runPlaces;
  std::vector<uint32_t> classReplayed;
  bool ranksLastCall = true;
  uint32_t callsWithoutRanks = 0;
  Entities scratch;
};

}  // namespace Nuvero::Game
