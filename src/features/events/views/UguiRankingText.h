#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Nuvero::Game {

// The texts the ranking-style views share.
class UguiRankingText {
 public:
  // The rank of list item `index`: index + 1.
  static std::u16string Rank(int32_t index);
  // The name of that character class; empty for an index outside the class table or a missing entry.
  static std::u16string ClassName(int32_t classIndex);
  // The entry at `index`, or null when the list is missing or the index is out of range.
  template <typename T>
  static const T* EntryAt(const std::vector<T>* entries, int32_t index) {
    if (entries == nullptr || index < 0 || static_cast<size_t>(index) >= entries->size()) return nullptr;
    return &(*entries)[static_cast<size_t>(index)];
  }
};

}  // namespace Nuvero::Game
