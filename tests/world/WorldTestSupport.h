/*
 * Lets a test stand in for the current WorldState: building a FakeWorld swaps it in, and its
 * destructor puts back the one that was there. The overrides answer straight from public fields,
 * so a test sets up a case by assigning them and reads back what the tested code did from
 * navigationClears and manualMoving. Poly and Obstacles build the maps that those fields hold.
 */
#pragma once

#include <memory>
#include <vector>

#include "world/BlockMap.h"
#include "world/WorldState.h"
#include "world/XYBlockMap.h"

namespace Nuvero::Game::Testing {

// A map for world tests, installed for the life of the object.
class FakeWorld : public WorldState {
 public:
  // The initializer list reads Current() before the body installs this object, so previous holds
  // the world being replaced. Nested fakes must therefore be destroyed in reverse order of
  // creation.
  FakeWorld(int32_t width, int32_t height) : maxX(width), maxY(height), previous(&WorldState::Current()) {
    WorldState::Install(this);
  }
  ~FakeWorld() override { WorldState::Install(previous); }

  int32_t MapMaxX() const override { return maxX; }
  int32_t MapMaxY() const override { return maxY; }
  // Null until a test assigns obstacles.
  const XYBlockMap* ObstacleMap() const override { return obstacles.get(); }
  const std::vector<std::shared_ptr<BlockMap>>& PlatformSegments() const override { return platforms; }
  bool HasSelectedTarget() const override { return hasTarget; }
  int32_t CompareMobDistance(const Mob&, const Mob&) const override { return mobOrder; }
  int32_t MapId() const override { return mapId; }
  const std::vector<std::shared_ptr<BlockMap>>& PathSegments() const override { return paths; }
  void ClearNavigationTarget() override { ++navigationClears; }
  void SetManualMoving() override { manualMoving = true; }

  int32_t maxX;
  int32_t maxY;
  std::shared_ptr<XYBlockMap> obstacles;
  std::vector<std::shared_ptr<BlockMap>> platforms;
  bool hasTarget = false;
  int32_t mobOrder = 0;
  int32_t mapId = 0;
  std::vector<std::shared_ptr<BlockMap>> paths;
  int32_t navigationClears = 0;
  bool manualMoving = false;

 private:
  WorldState* previous;
};

// A point list from (x, y) pairs.
inline std::shared_ptr<BlockMap> Poly(std::initializer_list<std::pair<int32_t, int32_t>> points) {
  auto block = std::make_shared<BlockMap>();
  for (const auto& [x, y] : points) block->arrayXY.push_back(XYEntity::Create(x, y));
  return block;
}

// Takes the list by value and moves it on, so a caller's temporary is not copied again.
inline std::shared_ptr<XYBlockMap> Obstacles(std::vector<std::shared_ptr<BlockMap>> blocks) {
  return std::make_shared<XYBlockMap>(std::make_shared<XYBlockMap::BlockArray>(std::move(blocks)));
}

}  // namespace Nuvero::Game::Testing
