#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace Nuvero::Game {

class Item;

// What the element-match and worn-item queries of an item read of the one wearing it: the
// items of both worn sets and the wearer's own element. The world's characters implement it.
class ItemWearer {
 public:
  virtual ~ItemWearer() = default;

  // The worn items, slot by slot: the first set, or the second with secondSet.
  virtual const std::vector<std::shared_ptr<Item>>& WornItems(bool secondSet) const = 0;
  // The wearer's element.
  virtual int32_t WearerElement() const = 0;
};

}  // namespace Nuvero::Game
