#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace Nuvero::Game {

class BlockMap;
class Character;
struct OwnCharacterScreenState;
struct SkillListState;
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

  // The current map's id and its template type (-1 without a template).
  virtual int32_t MapId() const { return 0; }
  virtual int32_t MapTemplateType() const { return -1; }
  // The chains the in-map path search routes along.
  virtual const std::vector<std::shared_ptr<BlockMap>>& PathSegments() const;
  // Walking to map points goes by single move points instead of the path follower.
  virtual bool WalksWithSinglePoints() const { return false; }

  // ---- What the player's movement changes on the screen ------------------------
  // Drops the navigation target and the approach to the selected target.
  virtual void ClearNavigationTarget() {}
  // Also drops the selected target.
  virtual void ClearSelectedTarget() {}
  // Marks the key state as moving by hand.
  virtual void SetManualMoving() {}
  // The player asks to move to (x, y): a map exit there takes the character and
  // starts the map change (true); false when there is none or exits are closed.
  virtual bool TryTakeWayPoint(Character&, int32_t /*x*/, int32_t /*y*/) { return false; }
  // The screen's part of the player's own record, read whole.
  virtual void ApplyOwnCharacterScreenState(OwnCharacterScreenState&) {}
  // A skill list read for the player: the screen's skills and skill bar follow it.
  virtual void ApplySkillList(Character&, SkillListState&) {}
  // A landing puff at the point.
  virtual void AddLandingEffect(int32_t /*x*/, int32_t /*y*/) {}

  static WorldState& Current();
  // The installer keeps the object alive while installed; nullptr restores the empty world.
  static void Install(WorldState* world);
};

}  // namespace Nuvero::Game
