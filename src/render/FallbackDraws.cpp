/*
 * Keeps a running count and a capped, sorted set of names behind one mutex, so both change
 * together when several threads report draws.
 */
#include "render/FallbackDraws.h"

#include <mutex>
#include <set>

namespace Nuvero::Game {

namespace {
std::mutex lock;
int64_t count = 0;
std::set<std::string> names;
}  // namespace

void FallbackDraws::Note(const std::string& what) {
  std::lock_guard guard(lock);
  ++count;
  // Once full, new names are dropped while the count goes on.
  if (names.size() < MaxNames) names.insert(what);
}

int64_t FallbackDraws::Count() {
  std::lock_guard guard(lock);
  return count;
}

std::vector<std::string> FallbackDraws::Missing() {
  std::lock_guard guard(lock);
  return {names.begin(), names.end()};
}

void FallbackDraws::Reset() {
  std::lock_guard guard(lock);
  count = 0;
  names.clear();
}

}  // namespace Nuvero::Game
