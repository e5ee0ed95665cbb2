#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace Nuvero::Game {

// One entry of the friend list.
class Friend {
 public:
  // Status descending, then online first, then names in descending ordinal order.
  struct FriendComparator {
    bool operator()(const Friend& a, const Friend& b) const;
    bool operator()(const std::shared_ptr<Friend>& a, const std::shared_ptr<Friend>& b) const {
      return (*this)(*a, *b);
    }
  };
  static const FriendComparator comparator;

  int8_t status = 0;
  std::u16string name;
  bool isOnline = false;
};

// One entry of the enemy list.
class Enemy {
 public:
  // Online first, then names in descending ordinal order.
  struct EnemyComparator {
    bool operator()(const Enemy& a, const Enemy& b) const;
    bool operator()(const std::shared_ptr<Enemy>& a, const std::shared_ptr<Enemy>& b) const {
      return (*this)(*a, *b);
    }
  };
  static const EnemyComparator comparator;

  std::u16string name;
  bool isOnline = false;
};

}  // namespace Nuvero::Game
