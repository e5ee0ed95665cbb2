#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Nuvero::Game {

class Item;

// One step of a main quest.
class Step {
 public:
  // Step kinds 1, 2, 10, 12 and 29 need an item.
  bool RequiresItem() const;
  // For kinds 10 and 12 the item id written in STR_ITEM (idItem when that
  // does not parse, logged); idItem otherwise.
  int32_t GetRequiredItemId() const;
  int32_t GetItemId() const { return idItem; }

  // The step kind.
  int32_t id = 0;
  std::u16string name;
  int32_t idItem = 0;
  int32_t idNpc = 0;
  int32_t idMob = 0;
  int32_t idMap = 0;
  int32_t x = 0;
  int32_t y = 0;
  // The count to reach.
  int32_t require = 0;
  std::u16string STR;
  std::u16string STR_ITEM;
};

// One main quest with its giver, dialogue, rewards and steps.
class Task {
 public:
  // The game screen's current step is past the last step.
  bool IsAllStepsDone() const;
  // The reward item of strItem, or null.
  std::shared_ptr<Item> CreateRewardItem() const;

  // The game screen's current quest step; installed by the client at load and by the
  // process-wide reset (without it the step is 0, as on a fresh game screen).
  static std::function<int32_t()> currentStep;

  int32_t id = 0;
  std::u16string name;
  int32_t levelNeed = 0;
  int32_t idNpc = 0;
  int32_t idMap = 0;
  int32_t x = 0;
  int32_t y = 0;
  std::u16string STR1;
  std::u16string STR2;
  std::u16string STR3;
  int32_t amountExp = 0;
  int32_t amountVangKhoa = 0;
  int32_t amountBac = 0;
  int32_t amountBacKhoa = 0;
  std::u16string strItem;
  std::vector<std::shared_ptr<Step>> vStep;
};

}  // namespace Nuvero::Game
