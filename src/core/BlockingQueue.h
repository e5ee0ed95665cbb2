#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <stop_token>

namespace Nuvero::Game {

// An unbounded first-in-first-out queue whose consumer blocks until an item
// arrives or its stop token is signalled.
template <typename T>
class BlockingQueue {
 public:
  void Add(T item) {
    {
      std::lock_guard lock(mutex_);
      items_.push_back(std::move(item));
    }
    ready_.notify_one();
  }

  // The oldest item; none once the token is signalled. The item counts as in
  // hand until Finished is called for it.
  std::optional<T> Take(std::stop_token token) {
    std::unique_lock lock(mutex_);
    if (!ready_.wait(lock, token, [this] { return !items_.empty(); }) || token.stop_requested()) {
      return std::nullopt;
    }
    T item = std::move(items_.front());
    items_.pop_front();
    ++inHand_;
    return item;
  }

  // The oldest item without waiting; none when the queue is empty. In hand as with Take.
  std::optional<T> TryTake() {
    std::lock_guard lock(mutex_);
    if (items_.empty()) return std::nullopt;
    T item = std::move(items_.front());
    items_.pop_front();
    ++inHand_;
    return item;
  }

  void Finished() {
    std::lock_guard lock(mutex_);
    if (inHand_ > 0) --inHand_;
  }

  // Nothing queued and nothing in hand.
  bool IsIdle() const {
    std::lock_guard lock(mutex_);
    return items_.empty() && inHand_ == 0;
  }

  void Clear() {
    std::lock_guard lock(mutex_);
    items_.clear();
    inHand_ = 0;
  }

 private:
  mutable std::mutex mutex_;
  std::condition_variable_any ready_;
  std::deque<T> items_;
  size_t inHand_ = 0;
};

}  // namespace Nuvero::Game
