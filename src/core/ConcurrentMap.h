#pragma once

#include <cstddef>
#include <mutex>
#include <optional>
#include <unordered_map>

namespace Nuvero::Game {

// A map that any thread may read and write (the text caches): every operation
// takes the map's lock.
template <typename Key, typename Value>
class ConcurrentMap {
 public:
  std::optional<Value> TryGet(const Key& key) const {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = map_.find(key);
    if (it == map_.end()) return std::nullopt;
    return it->second;
  }
  // Calls read with the stored value, under the lock and without copying it; false when the
  // key is not there.
  template <typename Read>
  bool ReadIf(const Key& key, Read&& read) const {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = map_.find(key);
    if (it == map_.end()) return false;
    read(it->second);
    return true;
  }
  void Set(const Key& key, Value value) {
    std::lock_guard<std::mutex> lock(mutex_);
    map_[key] = std::move(value);
  }
  // Empties the map when it holds more than limit entries, then stores the value.
  void SetClearingAbove(size_t limit, const Key& key, Value value) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (map_.size() > limit) map_.clear();
    map_[key] = std::move(value);
  }
  void ClearAboveLimit(size_t limit) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (map_.size() > limit) map_.clear();
  }
  size_t Count() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return map_.size();
  }
  void Clear() {
    std::lock_guard<std::mutex> lock(mutex_);
    map_.clear();
  }

 private:
  mutable std::mutex mutex_;
  std::unordered_map<Key, Value> map_;
};

}  // namespace Nuvero::Game
