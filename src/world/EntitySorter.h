#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace Nuvero::Game {

class Entity;
class Mob;

// Sorts lists of entities stably in the shared orders of EntityComparators.h,
// as std::stable_sort with those comparators would (the same comparisons, and so
// the same order even for equals), but reads each entity's sort key once rather
// than in every comparison, and keeps its buffers from one call to the next, so
// that a tick's sorts allocate nothing per entity.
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

 private:
  // Puts the list in the order of the sorted keys, each giving its entry's place
  // by indexOf (an entry without a key is dropped).
  template <typename Key, typename IndexOf>
  void Reorder(Entities& list, const std::vector<Key>& keys, IndexOf indexOf);
  // Sorts the list by drawKeys packed into numbers (see the source); false, the
  // list untouched, where a key does not fit.
  bool SortPackedDrawOrder(Entities& list);
  // Fills ranked with packedDrawKeys' places in the plain order (by order, then
  // place), starting from the last call's ranking when the count is the same.
  void RankPlainOrder();

  std::vector<DrawKey> drawKeys;
  struct PackedDrawKey {
    uint64_t order;
    uint32_t index;
    bool own;
    bool npc;
  };
  std::vector<PackedDrawKey> packedDrawKeys;
  // The plain order's numbers with the key's place in their low 16 bits.
  std::vector<uint64_t> ranked;
  std::vector<uint32_t> lastRanking;
  std::vector<DistanceKey> distanceKeys;
  Entities scratch;
};

}  // namespace Nuvero::Game
