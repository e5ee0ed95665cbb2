#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace Nuvero::Game {

class Item;

// One achievement with its goal and rewards.
class DataTemplateAchievement {
 public:
  // The reward item of strItem, or null.
  std::shared_ptr<Item> CreateRewardItem() const;

  int32_t id = 0;
  std::u16string name;
  int32_t requiredCount = 0;
  int32_t amountExp = 0;
  int32_t amountVangKhoa = 0;
  int32_t amountBac = 0;
  int32_t amountBacKhoa = 0;
  std::u16string strItem;
};

}  // namespace Nuvero::Game
