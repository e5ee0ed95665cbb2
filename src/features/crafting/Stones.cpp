/*
 * Values upgrade stones through one points table, pointGhepDa, indexed by level. An id is first
 * turned into a level index, and an id that lands outside the table is worth 0, so the sums need
 * no special case. Totals stop at the largest int64 instead of wrapping.
 */
#include "features/crafting/Stones.h"

#include <algorithm>
#include <limits>

#include "data/DataCenter.h"
#include "data/Item.h"
#include "world/Character.h"

namespace Nuvero::Game::Stones {

namespace {

int64_t SaturatedAdd(int64_t a, int64_t b) {
  if (b > 0 && a > std::numeric_limits<int64_t>::max() - b) return std::numeric_limits<int64_t>::max();
  return a + b;
}

int64_t SaturatedTimes(int64_t points, int64_t count) {
  // Dividing the limit keeps the check itself from overflowing, and points of 0 skip the division.
  if (points > 0 && count > std::numeric_limits<int64_t>::max() / points)
    return std::numeric_limits<int64_t>::max();
  return points * count;
}

}  // namespace

bool IsLevelIndex(int64_t index) {
  return index >= 0 && static_cast<uint64_t>(index) < DataCenter::GetInstance().pointGhepDa.size();
}

int64_t PointsOf(int32_t id) {
  // Id 1005 gives index 12, while an id such as 500 gives -493 and so scores 0.
  const int32_t index = LevelIndex(id);
  return IsLevelIndex(index) ? DataCenter::GetInstance().pointGhepDa[static_cast<size_t>(index)] : 0;
}

int64_t PointsOf(const std::vector<ItemPtr>& stones) {
  int64_t total = 0;
  for (const auto& stone : stones) {
    if (stone)
      total = SaturatedAdd(total, SaturatedTimes(PointsOf(stone->id), std::max(1, stone->GetAmount())));
  }
  return total;
}

int64_t CountOf(const std::vector<ItemPtr>& stones) {
  int64_t count = 0;
  for (const auto& stone : stones) {
    if (stone) count += std::max(1, stone->GetAmount());
  }
  return count;
}

int64_t Percent(int64_t points, int64_t need) {
  if (need <= 0) return 0;
  // Multiplying only the remainder by 100 before dividing keeps the product small: 900 of 400
  // gives 2 * 100 + 100 * 100 / 400 = 225, so the result may exceed 100.
  return points / need * 100 + points % need * 100 / need;
}

int32_t FirstEmptyCell(const std::vector<ItemPtr>& cells) {
  const auto free = std::find(cells.begin(), cells.end(), nullptr);
  return free == cells.end() ? -1 : static_cast<int32_t>(free - cells.begin());
}

std::vector<ItemPtr> BagStones(const std::function<bool(const Item&)>& keep) {
  std::vector<ItemPtr> stones;
  const auto player = Character::GetInstance();
  if (!player) return stones;
  for (const auto& item : player->arrItemBag) {
    if (item && item->IsStone() && keep(*item)) stones.push_back(item);
  }
  return stones;
}

}  // namespace Nuvero::Game::Stones
