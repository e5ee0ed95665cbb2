#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Nuvero::Game {

class Item;

// What the enhancement and stone combine windows share about upgrade stones: a stone's level
// index, the points of held stones and the bag's stones in bag order.
namespace Stones {

using ItemPtr = std::shared_ptr<Item>;

// Stone ids 0 to 11 are their own level index; the higher levels start again at 1005 (index 12).
constexpr int32_t HighIdOffset = 993;
constexpr int32_t LowIdLimit = 11;

// The level index of a stone id (the level shown to the player is one more).
constexpr int32_t LevelIndex(int32_t id) {
  return id <= LowIdLimit ? id : id - HighIdOffset;
}
// True when `index` has an entry in the points table.
bool IsLevelIndex(int64_t index);
// Points of one stone of that id; 0 outside the table.
int64_t PointsOf(int32_t id);
// Points of the held stones, each cell counting max(1, amount) stones; saturates instead of
// overflowing.
int64_t PointsOf(const std::vector<ItemPtr>& stones);
// Stones held in the cells, each cell counting max(1, amount).
int64_t CountOf(const std::vector<ItemPtr>& stones);
// points × 100 / need in integer division, without overflowing; 0 for a need of 0 or less.
int64_t Percent(int64_t points, int64_t need);
// The first empty cell; -1 when every cell is taken.
int32_t FirstEmptyCell(const std::vector<ItemPtr>& cells);
// The bag's stones that `keep` accepts, in bag order.
std::vector<ItemPtr> BagStones(const std::function<bool(const Item&)>& keep);

}  // namespace Stones

}  // namespace Nuvero::Game
