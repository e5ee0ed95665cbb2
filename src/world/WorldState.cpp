/*
 * Holds one pointer to the installed world, shared by the whole program, and falls back to an
 * empty world while it is null.
 */
#include "world/WorldState.h"

namespace Nuvero::Game {

namespace {

class EmptyWorld final : public WorldState {
 public:
  int32_t MapMaxX() const override { return 0; }
  int32_t MapMaxY() const override { return 0; }
  const XYBlockMap* ObstacleMap() const override { return nullptr; }
  const std::vector<std::shared_ptr<BlockMap>>& PlatformSegments() const override { return none; }
  bool HasSelectedTarget() const override { return false; }
  int32_t CompareMobDistance(const Mob&, const Mob&) const override { return 0; }

 private:
  std::vector<std::shared_ptr<BlockMap>> none;
};

EmptyWorld emptyWorld;
WorldState* installed = nullptr;
// Handed out by reference from the base class defaults, so they must outlive each call.
const std::u16string noName;
const std::vector<std::shared_ptr<BlockMap>> noSegments;

}  // namespace

const std::u16string& WorldState::Npc72Name() const {
  return noName;
}

const std::vector<std::shared_ptr<BlockMap>>& WorldState::PathSegments() const {
  return noSegments;
}

WorldState& WorldState::Current() {
  // Chosen anew on each call: a reference kept across Install still names the former world.
  return installed != nullptr ? *installed : emptyWorld;
}

void WorldState::Install(WorldState* world) {
  installed = world;
}

}  // namespace Nuvero::Game
