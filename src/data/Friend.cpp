/*
 * Orders the friend and enemy lists. Both comparators end in the same helper, and friends are
 * compared by status before it.
 */
#include "data/Friend.h"

namespace Nuvero::Game {

namespace {

// Online first, then names in descending ordinal (UTF-16 unit) order.
bool OnlineThenNameDescending(bool onlineA, const std::u16string& nameA, bool onlineB,
                              const std::u16string& nameB) {
  if (onlineA != onlineB) return onlineA;
  // The operands are swapped to get descending order, so "b" comes before "a". Equal names give
  // false both ways, as the strict ordering of std::sort requires.
  return nameB.compare(nameA) < 0;
}

}  // namespace

const Friend::FriendComparator Friend::comparator{};
const Enemy::EnemyComparator Enemy::comparator{};

bool Friend::FriendComparator::operator()(const Friend& a, const Friend& b) const {
  if (a.status != b.status) return a.status > b.status;
  return OnlineThenNameDescending(a.isOnline, a.name, b.isOnline, b.name);
}

bool Enemy::EnemyComparator::operator()(const Enemy& a, const Enemy& b) const {
  return OnlineThenNameDescending(a.isOnline, a.name, b.isOnline, b.name);
}

}  // namespace Nuvero::Game
