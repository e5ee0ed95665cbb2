#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace Nuvero::Game {

class Item;

// The placeholder items of one recipe row, one per slot (the inputs and the reward), each made
// again only when its id or amount changes.
class UguiShopsRecipeItems {
 public:
  explicit UguiShopsRecipeItems(size_t slotCount);

  const std::shared_ptr<Item>& ItemFor(int32_t slot, int32_t itemId, int32_t amount);

 private:
  std::vector<std::shared_ptr<Item>> items;
  std::vector<int32_t> itemIds;
  std::vector<int32_t> amounts;
};

}  // namespace Nuvero::Game
