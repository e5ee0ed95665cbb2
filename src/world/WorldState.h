#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace Nuvero::Game {

class BlockMap;
class Mob;
class XYBlockMap;

// What world entities read of the current map and of the screen that plays it.
// The game screen installs itself; until then (and in tests that install none)
// an empty world answers: a 0 x 0 map without obstacles, platforms or target.
class WorldState {
 public:
  virtual ~WorldState() = default;

  virtual int32_t MapMaxX() const = 0;
  virtual int32_t MapMaxY() const = 0;
  // None when the map has no obstacle set.
  virtual const XYBlockMap* ObstacleMap() const = 0;
  virtual const std::vector<std::shared_ptr<BlockMap>>& PlatformSegments() const = 0;
  virtual bool HasSelectedTarget() const = 0;
  // The automation's order of two monsters (nearest first).
  virtual int32_t CompareMobDistance(const Mob& m1, const Mob& m2) const = 0;

  static const WorldState& Current();
  // The installer keeps the object alive while installed; nullptr restores the empty world.
  static void Install(const WorldState* world);
};

}  // namespace Nuvero::Game
