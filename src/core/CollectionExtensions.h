#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/Errors.h"

namespace Nuvero::Game {

// Comparers return an int: negative, 0 or positive, as the windows' sort orders do.
namespace CollectionDetail {

// Stable: elements that compare equal keep their order. The ordered copy is
// made first, so a comparer that throws leaves the sequence unchanged.
template <typename T, typename Comparer>
void StableSortCopy(std::vector<T>& items, Comparer&& comparer) {
  std::vector<T> ordered(items);
  std::stable_sort(ordered.begin(), ordered.end(),
                   [&comparer](const T& a, const T& b) { return comparer(a, b) < 0; });
  items = std::move(ordered);
}

}  // namespace CollectionDetail

class ArrayExtensions {
 public:
  // A new array of length elements: the first ones copied, the rest default values.
  template <typename T>
  static std::vector<T> CopyResized(const std::vector<T>& array, int32_t length) {
    if (length < 0) throw ArgumentOutOfRangeException("length must not be negative.");
    std::vector<T> result(static_cast<size_t>(length));
    std::copy_n(array.begin(), std::min(array.size(), result.size()), result.begin());
    return result;
  }

  template <typename T, typename Comparer>
  static void StableSort(std::vector<T>& array, Comparer&& comparer) {
    CollectionDetail::StableSortCopy(array, std::forward<Comparer>(comparer));
  }
};

class ListExtensions {
 public:
  template <typename T, typename Comparer>
  static void StableSort(std::vector<T>& list, Comparer&& comparer) {
    CollectionDetail::StableSortCopy(list, std::forward<Comparer>(comparer));
  }

  // Removes the element at index (later ones move down) and returns it.
  template <typename T>
  static T TakeAt(std::vector<T>& list, int32_t index) {
    if (index < 0 || static_cast<size_t>(index) >= list.size())
      throw ArgumentOutOfRangeException("index " + std::to_string(index) + " is outside the list.");
    T value = std::move(list[static_cast<size_t>(index)]);
    list.erase(list.begin() + index);
    return value;
  }
};

class DictionaryExtensions {
 public:
  // Removes the key's entry and returns its value; the default value when missing.
  template <typename Map, typename Key>
  static typename Map::mapped_type TakeValue(Map& map, const Key& key) {
    auto it = map.find(key);
    if (it == map.end()) return typename Map::mapped_type{};
    typename Map::mapped_type value = std::move(it->second);
    map.erase(it);
    return value;
  }
};

}  // namespace Nuvero::Game
