#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace Nuvero::Game {

// Look-ups in the game-data tables, whose index is the record id: ids come
// from the wire and from files, so every look-up is bounds-checked.
class GameTable {
 public:
  // The entry at `id`; null for an id outside the table or an empty entry.
  template <typename T>
  static std::shared_ptr<T> Find(const std::vector<std::shared_ptr<T>>& table, int64_t id) {
    if (id < 0 || static_cast<uint64_t>(id) >= table.size()) return nullptr;
    return table[static_cast<size_t>(id)];
  }
};

}  // namespace Nuvero::Game
