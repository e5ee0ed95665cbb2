#pragma once

#include <memory>
#include <vector>

#include "core/XYEntity.h"

namespace Nuvero::Game {

// The player's path follower inside the current map: a list of corner points
// handed to the player's character one by one. Game thread only.
class MoveSmart {
 public:
  using Path = std::vector<std::shared_ptr<XYEntity>>;

  // Active again, path emptied.
  static void Reset();
  // Inactive, path emptied.
  static void Cancel();
  // Replaces the path with a route from the player to (x, y), found in this call.
  static void RequestPath(int32_t x, int32_t y);
  static Path& GetPath() { return path; }
  static bool HasPath() { return !path.empty(); }
  static bool IsActive() { return active; }
  // Each tick: once the player has no move point, drops the point reached and
  // hands out the next.
  static void FollowPath();
  // [from, to] when the segment is clear; else one corner, then the other; else
  // a climb over at heights 12 px apart above the higher point (down to y 20);
  // none when nothing works. The list holds `from` and `to` themselves.
  static std::shared_ptr<Path> FindSimplePath(const std::shared_ptr<XYEntity>& fromPoint,
                                              const std::shared_ptr<XYEntity>& toPoint, bool forceDirect);
  static constexpr int32_t ClimbStep = 12;
  static constexpr int32_t ClimbTries = 59;
  static constexpr int32_t ClimbMinY = 20;

 private:
  static inline Path path;
  static inline bool active = true;
};

}  // namespace Nuvero::Game
